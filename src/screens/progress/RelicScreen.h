#pragma once

#include <vector>

#include "core/Value.h"

namespace game {

struct Sysinfo;

// The fifteen relics: their table, their levels in the player data (sub-array 6) and
// the bonuses that the owned ones add to the run-time tables at every derivation.
class RelicScreen {
public:
    RelicScreen();

    int selectedSlot = -1;  // the relic whose details show, -1 for none
    // Picture p of each relic; p + "n" is its name, p + "b" its description.
    core::Value relicPictures;
    core::Value relicMaxLevels;  // encoded maximum level of each relic
    core::Value relicFactor;     // encoded bonus per level of each relic

    // Adds one step to a relic's level and saves it, uncapped; with `rederive` the
    // tables are derived again, which caps the level and saves the cap.
    void raiseRelic(Sysinfo& sysinfo, int pick, bool rederive = true);
    // The relics still below their maximum, in ascending order.
    std::vector<int> relicsBelowMax(Sysinfo& sysinfo) const;
    // Caps every level at its maximum (saving each cap) and adds the bonus of every
    // owned relic to the freshly derived records. Only deriveAll calls it, straight
    // after the records were rebuilt, so no bonus is ever counted twice.
    void applyRelics(Sysinfo& sysinfo);
};

}  // namespace game
