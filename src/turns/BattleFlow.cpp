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

std::function<void()> BattleFlow::guarded(std::function<void()> step) const {
    return [this, step = std::move(step), madeIn = generation] {
        if (generation == madeIn) step();
    };
}

}  // namespace game
