#pragma once

#include "basedata/RuleConstants.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/store/Store.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game::test {

// The base tables loaded and a player who owns every unit at its highest levels with
// every relic complete, in both copies of the player data, derived: the most work the
// run-time tables can be given. The system object's store must be set.
inline void ownEverything(Sysinfo& sysinfo) {
    using L = PlayerDataLayout;
    DataManager& data = *sysinfo.data;
    data.loadBaseData(sysinfo);
    core::Value playdata = data.newPlayerData();
    for (std::size_t m = 0; m < data.mobSkillMax.length(); ++m) {
        playdata.get(L::monsters).set(m, data.deepCopy(data.mobSkillMax.get(m)));
    }
    for (std::size_t b = 0; b < data.bossSkillMax.length(); ++b) {
        playdata.get(L::bosses).set(b, data.deepCopy(data.bossSkillMax.get(b)));
    }
    for (int r = 0; r < rule::relicCount; ++r) {
        playdata.get(L::relicLevels).set(r, sysinfo.codec->TakeButton(rule::relicMaxLevels[r]));
    }
    sysinfo.system->store->data()["playdata"] = playdata;
    sysinfo.playerData = data.deepCopy(playdata);
    data.deriveAll(sysinfo, true);
}

}  // namespace game::test
