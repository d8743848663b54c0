// deriveAll runs after every purchase, skill level, reset and relic raise, so it has to
// stay well inside one frame: the aim is under 2 ms for a player who owns everything.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/DataManager.h"
#include "support/EverythingOwned.h"
#include "support/RegistryRig.h"
#include "tables/Sysinfo.h"

namespace {

struct Game {
    // Every unit owned at its highest levels and every relic complete: the most work.
    Game() { game::test::ownEverything(sysinfo); }
    ~Game() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "umbrafold-derive-bench";
    game::test::RegistryRig rig{folder};
    game::Sysinfo& sysinfo = rig.sysinfo;
};

void BM_DeriveAll(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.sysinfo.data->deriveAll(game.sysinfo);
        benchmark::DoNotOptimize(game.sysinfo.data->mobs);
    }
}
BENCHMARK(BM_DeriveAll)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
