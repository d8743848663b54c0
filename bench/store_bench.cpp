// Saves must never stall a frame. Every figure here works on one store: a player who
// owns everything, and the run state of the largest battle the layouts allow, saved
// as "gamedata". BM_EndTurnSave is what each end of a turn does with that battle on
// the game's thread: a deep copy of the run state into the store, then a flush in the
// background. Aim: under 2 ms together.
//
// The largest battle: the layout with the most units of every story, encounter and
// challenge level, played 100 turns in which the heroes get one reinforcement a turn
// and the player summons one monster a turn, and nothing falls. A unit list never
// shrinks, and a fallen unit's entry is taken again by the next unit of its kind, so
// no battle of 100 turns holds longer lists than this one. Every record is a copy of
// the game's own run-time record of that unit, with its "site" and "state".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "basedata/BaseDataMap.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "support/EverythingOwned.h"
#include "platform/store/StoreRegistry.h"
#include "screens/progress/MenuFlow.h"

namespace {

using core::Value;

constexpr int kTurns = 100;
constexpr int kHeroesPerTurn = 1;     // one reinforcement each heroes' turn
constexpr int kSummonsPerTurn = 1;    // one summon each turn of the player
constexpr int kTiles = 357;
constexpr int kRock = 500;
constexpr int kMonsterTypes = 20;
constexpr int kBuildingTypes = 20;
constexpr int kCoreBuilding = 15;
constexpr int kRuinBuilding = 9;
constexpr int kWatchtowerBuilding = 0;

// What the battle start puts on one layout.
struct LayoutUnits {
    std::vector<int> heroes;          // hero ids, by tile order
    std::vector<int> heroBosses;      // hero boss indices
    std::vector<int> heroBuildings;   // building indices
    std::vector<int> neutrals;        // building indices
    std::vector<int> heroSites, heroBossSites, heroBuildingSites, neutralSites;
    int coreSite = -1, bossSite = -1;
    int walkable = 0;
    Value tiles = Value::array();

    std::size_t units() const {
        return heroes.size() + heroBosses.size() + heroBuildings.size() + neutrals.size() + 2;
    }
};

LayoutUnits readLayout(const Value& layout) {
    LayoutUnits units;
    for (int tile = 0; tile < kTiles; ++tile) {
        const Value& cell = layout.get(tile);
        int ground = 300;
        if (cell.isNumber()) {
            ground = static_cast<int>(cell.toNumber());
        } else {
            const std::string marker = cell.toText();
            const int number = marker.size() > 1 ? std::stoi(marker.substr(1)) : 0;
            switch (marker[0]) {
                case 'w': units.coreSite = tile; ground = 200; break;
                case 'y': units.bossSite = tile; ground = 200; break;
                case 'a': units.neutrals.push_back(kRuinBuilding); units.neutralSites.push_back(tile); break;
                case 'b': units.neutrals.push_back(kWatchtowerBuilding); units.neutralSites.push_back(tile); break;
                case 'c': break;
                case 'f': units.heroBuildings.push_back(8); units.heroBuildingSites.push_back(tile); ground = 400; break;
                case 'd': units.heroBuildings.push_back(number); units.heroBuildingSites.push_back(tile); ground = 400; break;
                case 'x': units.heroes.push_back(number); units.heroSites.push_back(tile); ground = 400; break;
                case 'z': units.heroBosses.push_back(number); units.heroBossSites.push_back(tile); ground = 400; break;
                default: break;
            }
        }
        if (ground < kRock) ++units.walkable;
        units.tiles.push(ground + (ground < kRock ? tile % 5 : 0));
    }
    return units;
}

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
        run = largestBattle();
        sysinfo.system->store->data()["gamedata"] = data.deepCopy(run);
    }
    ~Game() {
        stores.reset();
        std::filesystem::remove_all(folder);
    }

    platform::Store& store() { return *sysinfo.system->store; }

    LayoutUnits largestLayout() const {
        const game::BaseDataMap& maps = *sysinfo.data->basedatamap;
        LayoutUnits largest;
        for (const Value* table : {&maps.storyMaps, &maps.encounterMaps, &maps.challengeMaps}) {
            for (std::size_t i = 0; i < table->length(); ++i) {
                LayoutUnits units = readLayout(table->get(i));
                if (units.units() > largest.units()) largest = std::move(units);
            }
        }
        return largest;
    }

    Value record(const Value& table, int type, int site) const {
        Value unit = sysinfo.data->deepCopy(table.get(type));
        unit.set("site", site);
        return unit;
    }

    Value largestBattle() {
        const game::DataManager& data = *sysinfo.data;
        const LayoutUnits layout = largestLayout();
        layoutUnits = static_cast<int>(layout.units());
        Value state = Value::array(13);
        for (int kind : {0, 1, 3, 4, 5, 9}) state[kind] = Value::array();
        // Reinforcements and summons stand on free ground, one a tile.
        std::vector<int> free;
        for (int tile = 0; tile < kTiles; ++tile) {
            if (layout.tiles.get(tile).toNumber() < kRock) free.push_back(tile);
        }
        auto nextFree = [&free, i = std::size_t{0}]() mutable { return free[i++ % free.size()]; };

        Value boss = record(data.bosses, 0, layout.bossSite);
        boss.set("state", Value::array({2, Value(), Value(), 2}));
        state[0].push(boss);
        for (int turn = 0; turn < kTurns * kSummonsPerTurn; ++turn) {
            Value monster = record(data.mobs, turn % kMonsterTypes, nextFree());
            monster.set("state", Value::array({2, Value(), Value(), 2}));
            state[0].push(monster);
        }
        const Value& heroes = data.basedatahero->heroes;
        for (std::size_t i = 0; i < layout.heroes.size(); ++i) {
            state[1].push(record(heroes, layout.heroes[i], layout.heroSites[i]));
        }
        for (std::size_t i = 0; i < layout.heroBosses.size(); ++i) {
            state[1].push(record(data.basedataheroboss->heroBosses, layout.heroBosses[i], layout.heroBossSites[i]));
        }
        for (int turn = 0; turn < kTurns * kHeroesPerTurn; ++turn) {
            state[1].push(record(heroes, turn % game::BaseDataHero::count, nextFree()));
        }
        state[3].push(record(data.builds, kCoreBuilding, layout.coreSite));
        for (std::size_t i = 0; i < layout.heroBuildings.size(); ++i) {
            state[4].push(record(data.buildBase, layout.heroBuildings[i] % kBuildingTypes, layout.heroBuildingSites[i]));
        }
        for (std::size_t i = 0; i < layout.neutrals.size(); ++i) {
            state[5].push(record(data.buildBase, layout.neutrals[i], layout.neutralSites[i]));
        }
        state[6] = layout.tiles;
        state[2] = battleRecord(static_cast<int>(state[4].length()) - 1);
        records = 0;
        for (int kind : {0, 1, 3, 4, 5, 9}) records += static_cast<int>(state[kind].length());
        return state;
    }

    Value battleRecord(int watchedBuilding) const {
        const game::BigInt& codec = *sysinfo.codec;
        Value battle = Value::array(20);
        battle[0] = 2001;
        battle[1] = 2;
        battle[2] = codec.TakeButton(480);
        battle[4] = codec.TakeButton(950);
        battle[5] = Value::array({true, 0});
        battle[6] = 0;
        for (int entry : {7, 8, 9, 12, 15}) battle[entry] = codec.TakeButton(1200 + entry);
        battle[10] = 0;
        battle[13] = Value::array({false, watchedBuilding});
        battle[14] = kTurns;
        battle[16] = Value::array({0, 1, 2, 3});
        return battle;
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::StoreRegistry> stores;
    game::Sysinfo sysinfo;
    Value run;
    int records = 0;
    int layoutUnits = 0;
};

void describe(benchmark::State& state, Game& game) {
    state.counters["records"] = game.records;
    state.counters["layout_units"] = game.layoutUnits;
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

// What the player's thread waits at the end of a turn: the deep copy of the run state,
// handed to the store, which copies its other keys and gives the write to its own
// thread. Between two turns the write lands and the next frame releases what it
// replaced; the thread spins meanwhile instead of sleeping, as a thread that slept
// finds its caches cold and copies several times slower, before the writes moved off
// it and after.
void BM_EndTurnSave(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.store().flushInBackground("gamedata", game.sysinfo.data->deepCopy(game.run));
        state.PauseTiming();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(10);
        while (std::chrono::steady_clock::now() < until) {
        }
        game.store().close();
        state.ResumeTiming();
    }
    describe(state, game);
}
BENCHMARK(BM_EndTurnSave)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(5)->ReportAggregatesOnly(true);

// The write that follows on the store's thread, from the handing over to the file on
// the disk: saved form, write, sync, rename, folder sync. Its CPU time is the game's
// thread's: the release of the battle the write replaced, in a later frame.
void BM_EndTurnSaveBehind(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        game.store().flushInBackground("gamedata", game.sysinfo.data->deepCopy(game.run));
        state.ResumeTiming();
        game.store().close();
    }
    describe(state, game);
}
BENCHMARK(BM_EndTurnSaveBehind)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
