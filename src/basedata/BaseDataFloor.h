#pragma once

#include <vector>

namespace game {

struct Sysinfo;

// The 30 story floors: first-clear prizes, the relic bonus base, and the per-floor
// lists the floors are built from. Floor index = the story floor's level code, 0-29.
class BaseDataFloor {
public:
    static constexpr int floors = 30;

    // Sets the data manager's `floorReward`, `bonusBase`, `bonusTotal`, `floorUnits`,
    // `floorBuildings`, `floorPick` and `floorCounts`.
    void loadTables(Sysinfo& sysinfo);

    // The hero ids standing on the floor when its battle starts, in the tile order of
    // the floor's layout (the floor's `floorUnits` list).
    static const std::vector<int>& startHeroes(int floor);
    // The hero buildings standing on the floor besides the camps, as unit ids
    // (100 + building index); 108 is the heroes' stronghold (`floorBuildings`).
    static const std::vector<int>& heroBuildings(int floor);
};

}  // namespace game
