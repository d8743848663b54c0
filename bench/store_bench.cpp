// Saves must never stall a frame. Every figure here works on one store: a player who
// owns everything, and the run state of the largest battle the board allows, saved
// as "gamedata". BM_EndTurnSave is what each end of a turn costs the game's thread
// with that battle: the store's copy of the run state, made in the battle it saved a
// turn before, then the flush given to the store's thread, and in a later frame the
// report of the write, with the release of whatever the save let go of. Aim: under
// 2 ms together.
//
// The largest battle is that of tests/support/LargestBattle.h: every tile of the board
// held, every unit list at its longest, turn 200 of 200. Between two saves a turn
// changes it as much as a turn can: every unit on the board moves, is hit and has its
// statuses counted on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "basedata/UnitSlot.h"
#include "tables/RunStateLayout.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "turns/UnitEffects.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "support/EverythingOwned.h"
#include "support/LargestBattle.h"
#include "platform/store/StoreRegistry.h"
#include "screens/progress/MenuFlow.h"

namespace {

using core::Value;

struct Game {
    Game() : folder(std::filesystem::temp_directory_path() / "umbrafold-store-bench") {
        std::filesystem::remove_all(folder);
        stores = std::make_unique<platform::StoreRegistry>(folder.string(), [](const std::string&) {});
        sysinfo.system = std::make_shared<game::SystemCore>();
        sysinfo.system->store = &stores->open("Umbrafoldsysinfo");
        sysinfo.codec = std::make_shared<game::BigInt>();
        sysinfo.data = std::make_shared<game::DataManager>();
        sysinfo.menuFlow = std::make_shared<game::MenuFlow>();
        game::test::ownEverything(sysinfo);
        game::DataManager& data = *sysinfo.data;
        run = game::test::LargestBattle::build(sysinfo);
        sysinfo.system->store->data()["gamedata"] = data.deepCopy(run);
    }
    ~Game() {
        stores.reset();
        std::filesystem::remove_all(folder);
    }

    platform::Store& store() { return *sysinfo.system->store; }

    std::filesystem::path folder;
    std::unique_ptr<platform::StoreRegistry> stores;
    game::Sysinfo sysinfo;
    Value run;
};

void describe(benchmark::State& state, Game& game) {
    state.counters["records"] = static_cast<double>(game::test::LargestBattle::records(game.run));
    state.counters["entries"] = static_cast<double>(game::test::LargestBattle::savedEntries(game.run));
    state.counters["json_kB"] = static_cast<double>(core::ValueJson::write(game.store().data()).text.size()) / 1024;
}

void BM_StoreFlush(benchmark::State& state) {
    Game game;
    for (auto _ : state) benchmark::DoNotOptimize(game.store().flush());
    describe(state, game);
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The part of a flush spent on the game's thread before any file is touched.
void BM_WriteSavedForm(benchmark::State& state) {
    Game game;
    for (auto _ : state) benchmark::DoNotOptimize(core::ValueJson::write(game.store().data()));
    describe(state, game);
}
BENCHMARK(BM_WriteSavedForm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreLoad(benchmark::State& state) {
    Game game;
    game.store().flush();
    for (auto _ : state) {
        platform::StoreRegistry stores(game.folder.string(), [](const std::string&) {});
        benchmark::DoNotOptimize(stores.open("Umbrafoldsysinfo").data());
    }
    describe(state, game);
}
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The copy with its release, as a save that replaces the previous "gamedata" pays both.
void BM_DeepCopyRunState(benchmark::State& state) {
    Game game;
    for (auto _ : state) benchmark::DoNotOptimize(game.sysinfo.data->deepCopy(game.run));
    describe(state, game);
}
BENCHMARK(BM_DeepCopyRunState)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What one turn of the largest battle changes at the most.
void playTurn(Game& game, int turn) {
    using game::UnitKey;
    const game::BigInt& codec = *game.sysinfo.codec;
    for (int list : game::UnitKind::boardOrder) {
        for (const Value& unit : game.run.get(list).items()) {
            if (!unit.isArray()) continue;
            unit.set(UnitKey::site, (unit.get(UnitKey::site).toInteger() + 1) % game::RunStateLayout::tileCount);
            unit.set(game::UnitSlot::hp, codec.TakeButton(Value(turn)));
            unit.set(UnitKey::state, Value::array({turn % 2, 3, 3, 1}));
            for (int mark : {game::UnitEffects::EffectSlot::weakened, game::UnitEffects::EffectSlot::cursed}) {
                unit.set(mark, Value::array({2, turn % 3}));
            }
        }
    }
    game.run.get(game::RunStateLayout::record).set(game::BattleRecord::turn, turn);
}

// Between two turns the write lands (50 ms, more than a write takes at load 60), and
// the next frame's report releases what it replaced; the thread spins meanwhile instead of sleeping, as a thread that slept
// finds its caches cold and copies several times slower, before the writes moved off
// it and after.
void BM_EndTurnSave(benchmark::State& state) {
    Game game;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        playTurn(game, ++turn);
        state.ResumeTiming();
        game.store().flushInBackground("gamedata", game.run);
        state.PauseTiming();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        while (std::chrono::steady_clock::now() < until) {
        }
        state.ResumeTiming();
        game.store().reportWrites();
        state.PauseTiming();
        game.store().close();
        state.ResumeTiming();
    }
    describe(state, game);
}
BENCHMARK(BM_EndTurnSave)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(5)->ReportAggregatesOnly(true);

// The write that follows on the store's thread, from the handing over to the file on
// the disk: saved form, write, sync, rename, folder sync. Its CPU time is the game's
// thread's, which waits, then releases what the write replaced.
void BM_EndTurnSaveBehind(benchmark::State& state) {
    Game game;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        playTurn(game, ++turn);
        game.store().flushInBackground("gamedata", game.run);
        state.ResumeTiming();
        game.store().close();
    }
    describe(state, game);
}
BENCHMARK(BM_EndTurnSaveBehind)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
