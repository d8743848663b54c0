#pragma once

#include "basedata/UnitSlot.h"
#include "core/Value.h"
#include "support/BattleBoard.h"
#include "support/UnitRecord.h"

namespace game::test {

// The board the heroes' decisions are tried on, and units with the slots those
// decisions read.
struct HeroUnits {
    // The core at the bottom (row 19, column 8), open ground above it. Past the queue no
    // chance roll succeeds, no coin flip comes up, and a pick takes the last entry.
    static BattleBoard::Field field() { return {.coreTile = 331, .bossTile = 356, .pastTheQueue = 0.99}; }

    // An awake hero with attack, range, points now and at most, and the seize flag.
    static core::Value heroRecord(int attack, int range, int points, int most, bool seizes = true) {
        core::Value hero = unitRecord("hero000", {{UnitSlot::hp, 4},
                                                  {UnitSlot::maxHp, 4},
                                                  {UnitSlot::attack, attack},
                                                  {UnitSlot::range, range},
                                                  {UnitSlot::actionPoints, points},
                                                  {UnitSlot::maxActionPoints, most},
                                                  {UnitSlot::actionsPerTurn, 2}});
        if (seizes) hero.set(UnitSlot::canMove, true);
        return hero;
    }
    static core::Value monster(double hp) {
        return unitRecord("mob003", {{UnitSlot::hp, hp}, {UnitSlot::maxHp, 6}, {UnitSlot::worth, 2}});
    }
    static core::Value ruin() { return unitRecord("build009", {{UnitSlot::hp, 4}, {UnitSlot::maxHp, 4}}); }
};

}  // namespace game::test
