#pragma once

namespace game {

struct Sysinfo;

// What the player has won so far, read from the player data for the floor and
// difficulty screens, and which battles it opens. An entry that is missing or no
// number reads as nothing won, and a story floor without a number as locked.
class CampaignProgress {
public:
    static constexpr int kStoryFloors = 30;
    static constexpr int kLocked = -1;

    // -1 locked, 0 open without stars, 1 to 3 the best stars on tier 0.
    static int storyStars(const Sysinfo& sysinfo, int floor);
    // 0 none, 1 tier 1 cleared, 2 tier 2 cleared.
    static int storyTier(const Sysinfo& sysinfo, int floor);
    static int encounterStars(const Sysinfo& sysinfo, int level);
    static int encounterTier(const Sysinfo& sysinfo, int level);

    static bool floorOpen(const Sysinfo& sysinfo, int floor);
    // Tier 0 is always there; tier 1 once the level has been won, tier 2 once it has
    // been won above tier 0. The tier labels of the difficulty screens show the same.
    static bool storyTierOpen(const Sysinfo& sysinfo, int floor, int tier);
    static bool encounterTierOpen(const Sysinfo& sysinfo, int level, int tier);
    // The encounter levels that have a map.
    static int encounterLevels(const Sysinfo& sysinfo);

private:
    static int entry(const Sysinfo& sysinfo, int subArray, int index, int missing);
    static bool tierOpen(int tier, int wins, int higherWins);
};

}  // namespace game
