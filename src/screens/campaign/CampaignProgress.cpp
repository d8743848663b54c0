/*
 * Reads single numbers from the player data and derives which floors and tiers can be played. The
 * star and tier readers go through entry(), each with its own sub-array and fallback, and the two
 * tier checks pass their results to tierOpen. Nothing is cached here.
 */
#include "screens/campaign/CampaignProgress.h"

#include "basedata/BaseDataMap.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "tables/Sysinfo.h"

namespace game {

using L = PlayerDataLayout;

int CampaignProgress::entry(const Sysinfo& sysinfo, int subArray, int index, int missing) {
    const core::Value value = sysinfo.playerData.get(subArray).get(index);
    return value.isNumber() ? static_cast<int>(value.toInteger()) : missing;
}

// Floors outside 0 to 29 count as locked whatever the data holds.
int CampaignProgress::storyStars(const Sysinfo& sysinfo, int floor) {
    if (floor < 0 || floor >= kStoryFloors) return kLocked;
    return entry(sysinfo, L::storyStates, floor, kLocked);
}

int CampaignProgress::storyTier(const Sysinfo& sysinfo, int floor) { return entry(sysinfo, L::storyTiers, floor, 0); }

int CampaignProgress::encounterStars(const Sysinfo& sysinfo, int level) {
    return entry(sysinfo, L::encounterStars, level, 0);
}

int CampaignProgress::encounterTier(const Sysinfo& sysinfo, int level) {
    return entry(sysinfo, L::encounterTiers, level, 0);
}

bool CampaignProgress::floorOpen(const Sysinfo& sysinfo, int floor) { return storyStars(sysinfo, floor) != kLocked; }

// A story floor with 2 stars and cleared tier 0 opens tiers 0 and 1. A locked floor passes wins as
// -1, which shuts tier 1 but not tier 0, so floorOpen has to be asked separately.
bool CampaignProgress::tierOpen(int tier, int wins, int higherWins) {
    switch (tier) {
        case 0: return true;
        case 1: return wins > 0;
        case 2: return higherWins > 0;
        default: return false;
    }
}

bool CampaignProgress::storyTierOpen(const Sysinfo& sysinfo, int floor, int tier) {
    return tierOpen(tier, storyStars(sysinfo, floor), storyTier(sysinfo, floor));
}

bool CampaignProgress::encounterTierOpen(const Sysinfo& sysinfo, int level, int tier) {
    return tierOpen(tier, encounterStars(sysinfo, level), encounterTier(sysinfo, level));
}

int CampaignProgress::encounterLevels(const Sysinfo& sysinfo) {
    return static_cast<int>(sysinfo.data->basedatamap->encounterMaps.length());
}

}  // namespace game
