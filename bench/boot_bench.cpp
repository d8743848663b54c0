// The boot as a player waits for it: from the 45th frame, when the store is set up
// and the scene starts, to the root's ready stage (base tables, player data and its
// upgrade, derivation, prices, loading, the whole scene build and the loading
// screen's fade, pumped as fast as the machine runs them). Aim: well under 200 ms.
// A first start also makes and saves a new game; a later start reads one back.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "platform/app/HeadlessHost.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::temp_directory_path() / "umbrafold-boot-bench";

constexpr int kFrameLimit = 600;

// The seconds from the 45th frame to the ready stage of one start; negative when
// the boot never got there.
double timeOneBoot() {
    platform::HostSettings settings;
    settings.dataFolder = kFolder.string();
    platform::HeadlessHost host(settings);
    std::shared_ptr<game::GameDocument> document;
    host.app().hostDocument([&](platform::AppHost& runtime) {
        document = std::make_shared<game::GameDocument>(runtime, 0);
        return document;
    });
    host.frames(game::GameDocument::kFramesBeforeStart - 1);
    const auto begin = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        host.frames(1);
        const game::GameRoot* root = document->root();
        if (root && root->bootStage() == game::GameRoot::BootStage::Running) {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
    }
    return -1;
}

void recordBoot(benchmark::State& state) {
    const double seconds = timeOneBoot();
    if (seconds < 0) state.SkipWithError("the boot did not reach its ready stage");
    else state.SetIterationTime(seconds);
}

void FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        fs::remove_all(kFolder);
        recordBoot(state);
    }
    fs::remove_all(kFolder);
}
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(3);

void LaterStart(benchmark::State& state) {
    fs::remove_all(kFolder);
    timeOneBoot();
    for (auto _ : state) recordBoot(state);
    fs::remove_all(kFolder);
}
BENCHMARK(LaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(9)->Iterations(3);

}  // namespace
