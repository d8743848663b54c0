#pragma once

#include <string>
#include <vector>

#include "board/CombatFixture.h"
#include "heroes/HeroAI.h"
#include "heroes/HeroCommander.h"
#include "heroes/HeroMover.h"

namespace game::test {


// A battle board for the heroes' side: the player's core at the bottom (tile 331),
// open ground elsewhere, and helpers to set units down with the slots the heroes'
// decisions read.
class HeroFixture : public CombatFixture {
protected:
    static constexpr int kCoreTile = 331;  // row 19, column 8

    void SetUp() override {
        CombatFixture::SetUp();
        core::Random::install(&queued);
        sysinfo.battleFlow->heroAI = std::make_shared<HeroAI>();
        coreIndex = put(kBuildings, kCoreTile, record("build015", {{UnitSlot::hp, 16}, {UnitSlot::maxHp, 16},
                                                                   {UnitSlot::income, 3}}));
        sysinfo.runState.get(kRecord).set(5, core::Value::array({false, coreIndex}));
    }

    HeroAI& ai() { return *sysinfo.battleFlow->heroAI; }

    // An awake hero with attack, range, points now and at most, and the seize flag.
    core::Value heroRecord(int attack, int range, int points, int most, bool seizes = true) const {
        core::Value hero = record("hero000", {{UnitSlot::hp, 4},
                                              {UnitSlot::maxHp, 4},
                                              {UnitSlot::attack, attack},
                                              {UnitSlot::range, range},
                                              {UnitSlot::actionPoints, points},
                                              {UnitSlot::maxActionPoints, most},
                                              {UnitSlot::actionsPerTurn, 2}});
        if (seizes) hero.set(UnitSlot::canMove, true);
        return hero;
    }
    core::Value monster(double hp) const {
        return record("mob003", {{UnitSlot::hp, hp}, {UnitSlot::maxHp, 6}, {UnitSlot::worth, 2}});
    }
    core::Value ruin() const { return record("build009", {{UnitSlot::hp, 4}, {UnitSlot::maxHp, 4}}); }
    void rock(int tile) { sysinfo.runState.get(kTiles).set(tile, 500); }
    double points(int kind, int index) const { return decode(unitAt(kind, index).get(UnitSlot::actionPoints)); }
    bool done(int kind, int index) const { return unitAt(kind, index).get(UnitSlot::done).isTruthy(); }
    int siteOf(int kind, int index) const {
        return static_cast<int>(unitAt(kind, index).get(UnitKey::site).toNumber());
    }

    // Past the queue no chance roll succeeds, no coin flip comes up, and a pick takes the last entry.
    QueuedRandom queued{0.99};
    int coreIndex = 0;
};

}  // namespace game::test
