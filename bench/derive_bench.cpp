// deriveAll runs after every purchase, skill level, reset and relic raise, so it has to
// stay well inside one frame: the aim is under 2 ms for a player who owns everything.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "basedata/RuleConstants.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "support/RegistryRig.h"
#include "tables/Sysinfo.h"

namespace {

using core::Value;
using L = game::PlayerDataLayout;

struct Game {
    Game() {
        game::DataManager& data = *sysinfo.data;
        data.loadBaseData(sysinfo);
        Value playdata = data.newPlayerData();
        // Every unit owned at its highest levels and every relic complete: the most work.
        for (std::size_t m = 0; m < data.mobSkillMax.length(); ++m) {
            playdata.get(L::monsters).set(m, data.deepCopy(data.mobSkillMax.get(m)));
        }
        for (std::size_t b = 0; b < data.bossSkillMax.length(); ++b) {
            playdata.get(L::bosses).set(b, data.deepCopy(data.bossSkillMax.get(b)));
        }
        for (int r = 0; r < game::rule::relicCount; ++r) {
            playdata.get(L::relicLevels).set(r, sysinfo.codec->TakeButton(game::rule::relicMaxLevels[r]));
        }
        sysinfo.system->store->data()["playdata"] = playdata;
        sysinfo.playerData = data.deepCopy(playdata);
        data.deriveAll(sysinfo, true);
    }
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
