/*
 * Builds the parts a battle shares and takes a battle through its start, its touch wiring and its
 * end. The start resets the flags and the prize basis, takeTouches ties the board and the bar to
 * the tables it is given, and the start and the end each move battleGeneration on.
 */
#include "turns/BattleFlow.h"

#include "board/AttackResolver.h"
#include "board/InfoPanel.h"
#include "heroes/HeroAI.h"
#include "screens/progress/ResultScreen.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "turns/BattleBar.h"
#include "turns/BattleHooks.h"
#include "turns/BattlePanel.h"
#include "turns/BoardTouch.h"
#include "turns/PanelInput.h"
#include "turns/SidePanel.h"
#include "turns/SkillView.h"
#include "turns/UnitAnimator.h"
#include "turns/UnitHooks.h"

namespace game {

BattleFlow::BattleFlow()
    : infoPanel(std::make_shared<InfoPanel>()),
      extraPanel1(std::make_shared<SidePanel>("UIsellstage", "sellyes")),
      extraPanel2(std::make_shared<SidePanel>("UIhuifustage", "huifuyes")),
      skillView(std::make_shared<SkillView>()),
      heroAI(std::make_shared<HeroAI>()),
      unitHooks(std::make_shared<BattleHooks>()),
      unitAnimator(std::make_shared<UnitAnimator>()),
      resultScreen(std::make_shared<ResultScreen>()),
      attackResolver(std::make_shared<AttackResolver>()),
      panelInput(std::make_shared<PanelInput>()),
      boardTouch(std::make_shared<BoardTouch>()),
      battleBar(std::make_shared<BattleBar>()) {}

BattleFlow::~BattleFlow() = default;

void BattleFlow::beginBattle(double killedWorth) {
    battleOver = false;
    enemyTurn = false;
    // Raised rather than set back to 0: after a reset, a step deferred in an earlier battle could
    // meet its own value again and run in this one.
    ++battleGeneration;
    prizeBasis = killedWorth;
}

void BattleFlow::takeTouches(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    system_ = sysinfo.system;
    boardTouch->attach(sparr, sysinfo, img);
    battleBar->bind(sparr, sysinfo, img);
}

void BattleFlow::endBattle() {
    ++battleGeneration;
    boardTouch->detach();
    battleBar->unbind();
    for (const auto& panel : {extraPanel1, extraPanel2}) std::static_pointer_cast<SidePanel>(panel)->close();
}

void BattleFlow::PlaySound(SpArr& sparr, const std::string& sound) {
    // When the system is gone, or takeTouches has not set it yet, the lock gives nothing and the
    // sound is dropped without an error.
    if (const auto system = system_.lock()) system->playSound(sparr, sound);
}

}  // namespace game
