#include "turns/BattleFlow.h"

#include "board/AttackResolver.h"
#include "board/InfoPanel.h"
#include "screens/progress/ResultScreen.h"
#include "turns/BattlePanel.h"
#include "turns/PanelInput.h"
#include "turns/UnitAnimator.h"
#include "turns/UnitHooks.h"

namespace game {

BattleFlow::BattleFlow()
    : resultScreen(std::make_shared<ResultScreen>()),
      attackResolver(std::make_shared<AttackResolver>()),
      infoPanel(std::make_shared<InfoPanel>()),
      unitHooks(std::make_shared<UnitHooks>()),
      unitAnimator(std::make_shared<UnitAnimator>()),
      panelInput(std::make_shared<PanelInput>()),
      extraPanel2(std::make_shared<BattlePanel>()) {}

BattleFlow::~BattleFlow() = default;

}  // namespace game
