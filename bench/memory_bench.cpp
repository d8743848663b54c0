// Resident memory of the game headless, as `umbrafold --headless` runs it (TrueType
// text, the PNG loader): booted to its title in one language, every picture painted,
// then story floor 30 started through the floor screens' own call, its pictures
// painted and a few turns ended. Reports the title's resident size and the peak the
// process reached, in MiB. Aim: a peak of at most 64 MiB. The peak of a process never
// falls, so each language is measured in a process of its own
// (--benchmark_filter=/eng or /chn).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "screens/campaign/CampaignScreens.h"
#include "screens/progress/MenuFlow.h"
#include "support/BootedGame.h"
#include "platform/texture/TextureSource.h"
#include "tables/BattleFlow.h"
#include "tables/Sysinfo.h"
#include "turns/TurnCycle.h"

#ifdef UMBRAFOLD_HAS_SDL
#include "platform/sdl/SdlMedia.h"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kLastFloor = 29;  // floor 30's level code
constexpr int kTitleFrames = 120;
constexpr int kBattleFrames = 120;
constexpr int kTurns = 3;
constexpr int kAdvance = 30;  // frames between looks at whose turn it is
constexpr int kMostAdvances = 200;

// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == field + ":" && status >> kb) return kb / 1024;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

platform::HeadlessHost::Media gameMedia([[maybe_unused]] const platform::HostSettings& settings) {
#ifdef UMBRAFOLD_HAS_SDL
    return platform::SdlMedia::headless(settings, [](const std::string&) {});
#else
    return {};
#endif
}

void floorThirtyPeak(benchmark::State& state, const std::string& deviceLanguage) {
    static bool measured = false;
    if (std::exchange(measured, true)) {
        state.SkipWithError("a second battle in this process: run one language a process");
        return;
    }
    for (auto _ : state) {
        platform::HostSettings settings;
        settings.language = deviceLanguage;
        game::test::BootedGame booted(fs::temp_directory_path() / "umbrafold-memory-bench", settings,
                                      gameMedia(settings));
        game::GameRoot& game = booted.root();
        // The pictures are painted on threads of their own while the frames run on.
        booted.host->frames(kTitleFrames);
        game.sysinfo.textures->finishPainting();
        state.counters["title_MiB"] = statusMiB("VmRSS");
        state.counters["title_peak_MiB"] = statusMiB("VmHWM");
        game.sysinfo.menuFlow->campaign->startBattle(game.sparr, game.sysinfo, game.img, kLastFloor, 0, 0);
        booted.host->frames(kBattleFrames);
        game.sysinfo.textures->finishPainting();
        if (!game.sparr.at("totgamestage").isShowing()) state.SkipWithError("floor 30 did not start");
        const game::BattleFlow& flow = *game.sysinfo.battleFlow;
        int turns = 0;
        for (; turns < kTurns && !flow.battleOver; ++turns) {
            game::TurnCycle().runTurn(game.sparr, game.sysinfo, game.img);
            for (int advance = 0; advance < kMostAdvances && flow.enemyTurn; ++advance) booted.host->frames(kAdvance);
        }
        state.counters["turns"] = turns;
        state.counters["battle_MiB"] = statusMiB("VmRSS");
        state.counters["peak_MiB"] = statusMiB("VmHWM");
    }
}
BENCHMARK_CAPTURE(floorThirtyPeak, eng, "en")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floorThirtyPeak, chn, "zh-CN")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
