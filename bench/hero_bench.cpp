// One heroes' phase on a full board: 24 to 45 heroes and 8 hero buildings against 16
// monsters, 6 of the player's buildings and 8 ruins, on the whole 17 x 21 field with
// rock outcrops; late floors hold 27 to 45 heroes. The phase makes every decision in
// one call and only puts the pictures on the clock; those are dropped between rounds
// (a new battle makes them stale), so this measures the decisions alone. The heroes'
// phase runs inside one frame of the end turn. Aim: at most 1 ms for 45 heroes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "basedata/UnitSlot.h"
#include "core/Random.h"
#include "heroes/HeroAI.h"
#include "support/BattleFieldRig.h"

namespace {

using core::Value;
using game::UnitSlot;

constexpr int kColumns = 17;

// Beyond the first 24 heroes, the rest stand in the top rows between the hero buildings.
int extraHeroTile(int i) {
    constexpr int kRowZero[] = {0, 1, 3, 5};
    return i < kColumns ? kColumns + i : kRowZero[i - kColumns];
}
constexpr int kHeroesInRows = 24;

struct FullBoard : game::test::BattleFieldRig {
    explicit FullBoard(int heroes) : BattleFieldRig(true, true) { layout = battle(heroes); }

    Value battle(int heroes) const {
        Value state = Value::array(13);
        for (int kind : {0, 1, 3, 4, 5, 9}) state.set(kind, Value::array());
        Value tiles = Value::array();
        for (int t = 0; t < 357; ++t) tiles.push(t / kColumns < 10 ? 400 : 200);
        for (int t : {86, 87, 103, 104, 190, 191, 192, 207, 208, 260, 261}) tiles.set(t, 500);
        state.set(6, tiles);
        // The core at the bottom, five more buildings around it.
        for (int t : {348, 330, 333, 296, 300, 280}) {
            state.get(3).push(unit(t, "build015", {{UnitSlot::hp, 16}, {UnitSlot::maxHp, 16}}));
        }
        state.set(2, Value::array({12, 0, encode(10), {}, encode(0), Value::array({true, 0})}));
        for (int i = 0; i < 16; ++i) {
            state.get(0).push(unit(221 + i * 2 % 34 + (i / 17) * 17, "mob003",
                                   {{UnitSlot::hp, 8}, {UnitSlot::maxHp, 8}, {UnitSlot::worth, 2}}));
        }
        for (int i = 0; i < 8; ++i) {
            state.get(5).push(unit(136 + i * 2, "build009", {{UnitSlot::hp, 4}, {UnitSlot::maxHp, 4}}));
        }
        for (int i = 0; i < 8; ++i) {
            Value building = unit(2 + i * 2, "build014",
                                  {{UnitSlot::hp, 12}, {UnitSlot::maxHp, 12}, {UnitSlot::attack, 2},
                                   {UnitSlot::actionPoints, 2}, {UnitSlot::maxActionPoints, 2}});
            building.set(UnitSlot::range, 3);
            state.get(4).push(building);
        }
        for (int i = 0; i < heroes; ++i) {
            const int tile = i < kHeroesInRows ? 34 + (i % 12) * 1 + (i / 12) * 34 + (i % 2) * 17
                                               : extraHeroTile(i - kHeroesInRows);
            Value hero = unit(tile, "hero000",
                              {{UnitSlot::hp, 6}, {UnitSlot::maxHp, 6}, {UnitSlot::attack, 2},
                               {UnitSlot::actionPoints, 4}, {UnitSlot::maxActionPoints, 4}});
            hero.set(UnitSlot::range, 1 + i % 3);
            hero.set(UnitSlot::canMove, true);
            state.get(1).push(hero);
        }
        return state;
    }

    Value layout;
};

void BM_OneHeroesPhase(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    core::Random random(7);
    core::Random::install(&random);
    game::BattleFlow& flow = *board.sysinfo.battleFlow;
    for (auto _ : state) {
        state.PauseTiming();
        board.sysinfo.battleFlow->beginBattle();  // the last round's pictures are stale now
        board.stage->juggler().advanceTime(10);
        board.sysinfo.runState = board.sysinfo.data->deepCopy(board.layout);
        board.sysinfo.board->rebuildSites(board.sparr, board.sysinfo, board.img);
        state.ResumeTiming();
        flow.heroAI->playHeroTurn(board.sparr, board.sysinfo, board.img);
    }
    core::Random::install(nullptr);
    if (flow.heroAI->phaseLength < 1) state.SkipWithError("the heroes did next to nothing");
}
BENCHMARK(BM_OneHeroesPhase)->ArgName("heroes")->Arg(24)->Arg(40)->Arg(45)->Unit(benchmark::kMicrosecond);

}  // namespace
