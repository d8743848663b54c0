#pragma once

namespace game {

struct Sysinfo;

// The 20 building types. Buildings have no skill tracks: their run-time records are
// plain copies of the base records, to which the relic bonuses are added afterwards.
class BaseDataBuild {
public:
    // Fills the data manager's `buildNames` and `buildBase`.
    void loadTables(Sysinfo& sysinfo);

    // Every building (index -1) or one: `builds`[b] becomes a deep copy of `buildBase`[b].
    void deriveBuilds(Sysinfo& sysinfo, int index = -1);
};

}  // namespace game
