#pragma once

#include <string>

#include "basedata/UnitSlot.h"
#include "core/Value.h"
#include "support/BattleBoard.h"
#include "support/UnitRecord.h"

namespace game::test {

// The board a turn is played on, and the units its tests put there.
struct TurnUnits {
    // The core at tile 100. Past the queue, the middle of the range: the board's dust and
    // ruins draw too, and a turn's tests care only for the draws they queue.
    static BattleBoard::Field field() { return {.coreTile = 100, .bossTile = 356, .pastTheQueue = 0.5}; }

    static core::Value unit(const std::string& picture, const UnitSlots& slots) { return unitRecord(picture, slots); }
    // A monster of 5 of 8 HP and 1 of 3 action points, regaining 1 a turn.
    static core::Value monster(const UnitSlots& extra = {}) {
        UnitSlots all{{UnitSlot::hp, 5},         {UnitSlot::maxHp, 8},           {UnitSlot::attack, 3},
                  {UnitSlot::range, 1},      {UnitSlot::canMove, true},      {UnitSlot::actionPoints, 1},
                  {UnitSlot::maxActionPoints, 3}, {UnitSlot::actionsPerTurn, 1}, {UnitSlot::critChance, 0}};
        all.insert(all.end(), extra.begin(), extra.end());
        return unit("mob001", all);
    }
};

}  // namespace game::test
