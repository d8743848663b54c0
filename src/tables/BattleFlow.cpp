/*
 * Resets the shared state when a battle begins, and plays sounds only while the system object
 * still exists.
 */
#include "tables/BattleFlow.h"

#include "tables/SystemCore.h"

namespace game {

void BattleFlow::beginBattle(double killedWorth) {
    battleOver = false;
    enemyTurn = false;
    ++battleGeneration;
    prizeBasis = killedWorth;
}

void BattleFlow::PlaySound(SpArr& sparr, const std::string& sound) {
    if (const auto system = system_.lock()) system->playSound(sparr, sound);
}

}  // namespace game
