// The boot as a player waits for it: from the 45th frame, when the store is set up
// and the scene starts, to the root's ready stage (base tables, player data and its
// upgrade, derivation, prices, loading, the whole scene build and whatever frames the
// loading screen holds the boot), with the game's own text and picture loaders.
//
// The figure is the wait at 60 Hz: each frame lasts at least 1/60 s, longer when its
// work takes longer, so it is the sum over the frames of max(1/60 s, frame time).
// Aim: within 6 frames, 100 ms. `largest_ms` is the longest frame, `frames` how
// many there were and `work_ms` the time the frames took as fast as the machine runs.
// The placeholders are painted on threads of their own while the frames run on;
// `painted_ms` is how long after ready the last of them is done, the most a window's
// first drawn frame can wait for its pictures.
// A first start also makes and saves a new game; a later start reads one back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "platform/app/HeadlessHost.h"
#include "platform/app/HostSettings.h"
#include "platform/display/ErrorReporter.h"

#ifdef UMBRAFOLD_HAS_SDL
#include "platform/sdl/SdlMedia.h"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::temp_directory_path() / "umbrafold-boot-bench";

constexpr int kFrameLimit = 600;
constexpr double kFrameSeconds = 1.0 / 60;

struct Boot {
    bool ready = false;
    int frames = 0;
    double waitSeconds = 0;     // at 60 Hz
    double workSeconds = 0;     // as fast as the machine runs
    double largestSeconds = 0;  // the longest frame
    double paintedSeconds = 0;  // from ready until every placeholder is painted
};

platform::HeadlessHost::Media gameMedia(const platform::HostSettings& settings) {
#ifdef UMBRAFOLD_HAS_SDL
    return platform::SdlMedia::headless(settings, platform::ErrorReporter::report);
#else
    (void)settings;
    return {};
#endif
}

Boot timeOneBoot() {
    platform::HostSettings settings;
    settings.dataFolder = kFolder.string();
    platform::HeadlessHost host(settings, gameMedia(settings));
    std::shared_ptr<game::GameDocument> document;
    host.app().hostDocument([&](platform::AppHost& runtime) {
        document = std::make_shared<game::GameDocument>(runtime, 0);
        return document;
    });
    host.frames(game::GameDocument::kFramesBeforeStart - 1);
    Boot boot;
    while (boot.frames < kFrameLimit && !boot.ready) {
        const auto begin = std::chrono::steady_clock::now();
        host.frames(1);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++boot.frames;
        boot.workSeconds += seconds;
        boot.waitSeconds += std::max(kFrameSeconds, seconds);
        boot.largestSeconds = std::max(boot.largestSeconds, seconds);
        const game::GameRoot* root = document->root();
        boot.ready = root && root->bootStage() == game::GameRoot::BootStage::Running;
    }
    if (boot.ready) {
        const auto begin = std::chrono::steady_clock::now();
        document->root()->sysinfo.textures->finishPainting();
        boot.paintedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    return boot;
}

// One boot per iteration; the counters are the means over the iterations of a run.
void timeBoots(benchmark::State& state, bool firstStart) {
    fs::remove_all(kFolder);
    if (!firstStart) timeOneBoot();
    double frames = 0, work = 0, largest = 0, painted = 0;
    for (auto _ : state) {
        if (firstStart) fs::remove_all(kFolder);
        const Boot boot = timeOneBoot();
        if (!boot.ready) {
            state.SkipWithError("the boot did not reach its ready stage");
            break;
        }
        state.SetIterationTime(boot.waitSeconds);
        frames += boot.frames;
        work += boot.workSeconds;
        largest += boot.largestSeconds;
        painted += boot.paintedSeconds;
    }
    fs::remove_all(kFolder);
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["work_ms"] = 1000 * work / runs;
    state.counters["largest_ms"] = 1000 * largest / runs;
    state.counters["painted_ms"] = 1000 * painted / runs;
}

void FirstStart(benchmark::State& state) { timeBoots(state, true); }
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(3);

void LaterStart(benchmark::State& state) { timeBoots(state, false); }
BENCHMARK(LaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(3);

}  // namespace
