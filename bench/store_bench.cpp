// Saves must never stall a frame: a flush and a load of a full-sized store, and the
// deep copy that every save of a battle makes of its run state.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/ValueJson.h"
#include "platform/store/StoreRegistry.h"

using core::Value;

namespace {

// A unit record: 200 slots, mostly small numbers and a few encoded ones, plus "site" and "state".
Value unitRecord(int seed) {
    Value record = Value::array(200);
    for (int slot = 0; slot < 200; ++slot) {
        if (slot % 7 == 3) record[slot] = Value::array({"a1", "b2", "c3", "d4", "e5", "f6", "g7", "h8"});
        else if (slot % 5 != 4) record[slot] = seed * 3 + slot;
    }
    record.set("site", seed % 357);
    record.set("state", Value::array({0, 0, 0, 0}));
    return record;
}

Value runState(int records) {
    Value state = Value::array(10);
    for (int kind : {0, 1, 3, 4, 5, 9}) state[kind] = Value::array();
    for (int i = 0; i < records; ++i) state[i % 2 ? 1 : 0].push(unitRecord(i));
    Value tiles = Value::array();
    for (int i = 0; i < 357; ++i) tiles.push(200 + i % 5);
    state[6] = tiles;
    state[2] = Value::array({3, 0, 120, 1, 0, 0, 178});
    return state;
}

Value playerData() {
    Value data = Value::array();
    for (int sub = 0; sub < 12; ++sub) {
        Value entries = Value::array();
        for (int i = 0; i < 40; ++i) entries.push(Value::array({"a1", "b2", "c3", "d4", "e5", "f6", "g7", "h8"}));
        data.push(entries);
    }
    return data;
}

// About 100 KB of JSON: the player data and a saved battle of 24 records.
void fillStore(platform::Store& store) {
    store.data()["playdata"] = playerData();
    store.data()["gamedata"] = runState(24);
}

std::string benchFolder() { return (std::filesystem::temp_directory_path() / "umbrafold-store-bench").string(); }

void BM_StoreFlush(benchmark::State& state) {
    platform::StoreRegistry stores(benchFolder(), [](const std::string&) {});
    auto& store = stores.open("bench");
    fillStore(store);
    state.counters["json_bytes"] = static_cast<double>(core::ValueJson::write(store.data()).text.size());
    for (auto _ : state) benchmark::DoNotOptimize(store.flush());
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreLoad(benchmark::State& state) {
    {
        platform::StoreRegistry stores(benchFolder(), [](const std::string&) {});
        auto& store = stores.open("bench");
        fillStore(store);
        store.flush();
    }
    for (auto _ : state) {
        platform::StoreRegistry stores(benchFolder(), [](const std::string&) {});
        benchmark::DoNotOptimize(stores.open("bench").data());
    }
}
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DeepCopyRunState(benchmark::State& state) {
    Value run = runState(200);
    for (auto _ : state) benchmark::DoNotOptimize(run.deepCopy());
}
BENCHMARK(BM_DeepCopyRunState)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
