/*
 * Connects the board's touches and the battle bar when the battle screen opens, and takes them
 * away when it closes.
 */
#include "turns/BattleScreen.h"

#include "tables/BattleFlow.h"
#include "tables/Sysinfo.h"
#include "turns/BattleBar.h"
#include "turns/BattleParts.h"
#include "turns/BoardTouch.h"

namespace game {

void BattleScreen::bind(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    sysinfo_ = &sysinfo;
    BattleFlow& flow = *sysinfo.battleFlow;
    flow.soundThrough(sysinfo.system);
    flow.boardTouch->attach(sparr, sysinfo, img);
    flow.battleBar->bind(sparr, sysinfo, img);
}

void BattleScreen::unbind() {
    // Null until the first bind, so an unbind before any battle does nothing.
    if (sysinfo_) stop(*sysinfo_);
}

void BattleScreen::stop(Sysinfo& sysinfo) {
    BattleFlow& flow = *sysinfo.battleFlow;
    // Comes first, so that deferred steps are void before the parts are taken down.
    flow.endBattle();
    flow.boardTouch->detach();
    flow.battleBar->unbind();
    BattleParts::closePanels(flow);
}

}  // namespace game
