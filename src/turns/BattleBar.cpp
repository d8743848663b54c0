/*
 * Hooks the three bar buttons to the turn orders and the settings, with handlers that keep
 * references to the tables they were bound with.
 */
#include "turns/BattleBar.h"

#include "services/SettingsScreen.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "turns/OrderCalls.h"

namespace game {

void BattleBar::bind(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    // Lets `bind` be called again without an `unbind` between.
    bindings_.clear();
    bindings_.bind(img, "uiend", [&sparr, &sysinfo, &img] {
        // Read at each press, so the test sees the turn as it stands then.
        const BattleFlow& flow = *sysinfo.battleFlow;
        if (flow.enemyTurn || flow.battleOver) return;
        OrderCalls(img, sysinfo, sparr).runTurn();
    });
    bindings_.bind(img, "uisetting", [&sparr, &sysinfo, &img] {
        if (sysinfo.settings) sysinfo.settings->openSettings(sparr, sysinfo, img);
    });
    bindings_.bind(img, "uishop", [&sparr, &sysinfo, &img] { OrderCalls(img, sysinfo, sparr).openShop(); });
}

}  // namespace game
