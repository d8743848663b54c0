#include "turns/BattleFlow.h"

#include "board/AttackResolver.h"
#include "board/InfoPanel.h"
#include "heroes/HeroAI.h"
#include "screens/progress/ResultScreen.h"
#include "turns/BattlePanel.h"
#include "turns/PanelInput.h"
#include "turns/SkillView.h"
#include "turns/UnitAnimator.h"
#include "turns/UnitHooks.h"

namespace game {

BattleFlow::BattleFlow()
    : infoPanel(std::make_shared<InfoPanel>()),
      extraPanel1(std::make_shared<BattlePanel>()),
      extraPanel2(std::make_shared<BattlePanel>()),
      skillView(std::make_shared<SkillView>()),
      heroAI(std::make_shared<HeroAI>()),
      unitHooks(std::make_shared<UnitHooks>()),
      unitAnimator(std::make_shared<UnitAnimator>()),
      resultScreen(std::make_shared<ResultScreen>()),
      attackResolver(std::make_shared<AttackResolver>()),
      panelInput(std::make_shared<PanelInput>()) {}

BattleFlow::~BattleFlow() = default;

void BattleFlow::beginBattle(double killedWorth) {
    battleOver = false;
    enemyTurn = false;
    ++battleGeneration;
    prizeBasis = killedWorth;
}

}  // namespace game
