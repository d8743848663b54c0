#include "turns/BattleFlow.h"

#include "screens/progress/ResultScreen.h"

namespace game {

BattleFlow::BattleFlow() : resultScreen(std::make_shared<ResultScreen>()) {}

BattleFlow::~BattleFlow() = default;

void BattleFlow::beginBattle(double killedWorth) {
    battleOver = false;
    enemyTurn = false;
    ++generation;
    prizeBasis = killedWorth;
}

}  // namespace game
