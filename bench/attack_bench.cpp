// One attack, the way the player's order and the heroes' phase make it: a monster of
// range 2 hits a hero two tiles away, with the battle flow's hooks, and the shot lands
// on the next advance of the clock with the animator's call and both pip redraws. The
// heroes' phase settles a dozen of these in one frame, so one should stay well under
// 20 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "basedata/UnitSlot.h"
#include "board/AttackResolver.h"
#include "support/BattleFieldRig.h"
#include "ui/BuildContext.h"
#include "ui/ImageFactory.h"

namespace {

using core::Value;
using game::UnitSlot;

constexpr int kAttackerTile = 178;
constexpr int kHeroTile = 180;
constexpr int kHpPips = 20;

struct Battle : game::test::BattleFieldRig {
    Battle() : BattleFieldRig(false, false) {
        sysinfo.runState = Value::array(10);
        for (int kind : {0, 1, 3, 4, 5, 9}) sysinfo.runState.set(kind, Value::array());
        sysinfo.runState.set(2, Value::array({5, 0, encode(100)}));
        Value tiles = Value::array();
        for (int t = 0; t < 357; ++t) tiles.push(200);
        sysinfo.runState.set(6, tiles);
        sysinfo.runState.get(0).push(unit(kAttackerTile, "mob001", {{UnitSlot::attack, 4}, {UnitSlot::critChance, 10},
                                                                    {UnitSlot::bonusHitChance, 20}}));
        sysinfo.runState.get(0).get(0).set(UnitSlot::range, 2);
        hero = unit(kHeroTile, "mob001", {{UnitSlot::hp, 1e9}, {UnitSlot::maxHp, kHpPips}, {UnitSlot::defence, 1},
                                          {UnitSlot::guardType2, 1}});
        sysinfo.runState.get(1).push(hero);
        sysinfo.board->rebuildSites(sparr, sysinfo, img);
        heroBar();
    }

    // The hero's info bar with its pips, as its placement makes them.
    void heroBar() {
        const game::BuildContext context(img, sysinfo, sparr);
        context.addLayer("heroinfostage0", "HPstage");
        for (int p = 0; p < kHpPips; ++p) {
            sysinfo.images->createImage(sparr, img, sysinfo, "herohp0num" + std::to_string(p), "icon017",
                                        "heroinfostage0");
        }
        for (int b = 0; b < 12; ++b) {
            sysinfo.images->createImage(sparr, img, sysinfo, "heroblock0num" + std::to_string(b), "icon022",
                                        "heroinfostage0");
        }
    }

    Value hero;
};

void BM_AttackWithItsHooks(benchmark::State& state) {
    Battle battle;
    game::AttackResolver& resolver = *battle.sysinfo.battleFlow->attackResolver;
    const double before = battle.sysinfo.codec->ButtontoUse(battle.hero.get(UnitSlot::hp));
    for (auto _ : state) {
        resolver.attack(battle.sparr, battle.sysinfo, battle.img, 0, kHeroTile, 0);
        battle.stage->juggler().advanceTime(game::AttackResolver::kShortestFlight);
        // What the animator leaves playing belongs to the pictures, not to the attack.
        state.PauseTiming();
        battle.stage->juggler().purge();
        state.ResumeTiming();
    }
    const Value hero = battle.sysinfo.runState.get(1).get(0);
    if (battle.sysinfo.codec->ButtontoUse(hero.get(UnitSlot::hp)) >= before) state.SkipWithError("no hit landed");
}
BENCHMARK(BM_AttackWithItsHooks);

}  // namespace
