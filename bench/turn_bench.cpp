// One end of turn on the game's own path: a headless game booted to its ready stage
// with a full battle of 60 units on the board, and the end-turn button's sequence run
// whole with the tween clock advanced at once: the save of the board to the store,
// both sides' upkeep with their income pop-ups and pip redraws, and the player's turn
// handed back. Aim: under 5 ms. The save syncs its file and folder to the disk, so the
// wall time depends on the disk: the same end of turn is timed with the data folder on
// the temporary folder's disk and on a memory disk, where syncing costs next to nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "../tests/board/BoardSample.h"
#include "board/BoardUnits.h"
#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "platform/app/HeadlessHost.h"
#include "platform/display/Stage.h"
#include "turns/BattleFlow.h"
#include "turns/TurnCycle.h"

namespace {

namespace fs = std::filesystem;

// A game booted once for the program, on the full board.
struct BattleInPlay {
    explicit BattleInPlay(fs::path dataFolder) : folder(std::move(dataFolder)) {
        fs::remove_all(folder);
        settings.dataFolder = folder.string();
        host = std::make_unique<platform::HeadlessHost>(settings);
        host->app().hostDocument([this](platform::AppHost& runtime) {
            document = std::make_shared<game::GameDocument>(runtime, 0);
            return document;
        });
        for (int frame = 0; frame < 600 && !ready(); ++frame) host->frames(1);
        game::GameRoot& game = root();
        game.sysinfo.runState = game::test::sampleRunState(game.sysinfo, game::test::SampleLayout::fullBoard());
        game.sysinfo.battleFlow->beginBattle();
        game.sysinfo.board->buildBoard(game.sparr, game.sysinfo, game.img);
        clock().purge();
    }
    ~BattleInPlay() {
        document.reset();
        host.reset();
        fs::remove_all(folder);
    }
    bool ready() const {
        return document->root() && document->root()->bootStage() == game::GameRoot::BootStage::Running;
    }
    game::GameRoot& root() const { return *document->root(); }
    platform::Juggler& clock() const { return root().sparr.at("stage").stage()->juggler(); }

    const fs::path folder;
    platform::HostSettings settings;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<game::GameDocument> document;
};

void endOfTurns(benchmark::State& state, BattleInPlay& battle) {
    game::GameRoot& game = battle.root();
    const game::BattleFlow& flow = *game.sysinfo.battleFlow;
    for (auto _ : state) {
        game::TurnCycle().runTurn(game.sparr, game.sysinfo, game.img);
        // Each step starts the next one's delay; a whole phase per advance runs them all.
        for (int advance = 0; advance < 10 && flow.enemyTurn; ++advance) {
            battle.clock().advanceTime(game::TurnCycle::kShortestPhase);
        }
        if (flow.enemyTurn) state.SkipWithError("the player never got the board back");
    }
}

void BM_endOfTurn(benchmark::State& state) {
    static BattleInPlay battle(fs::temp_directory_path() / "umbrafold-turn-bench");
    endOfTurns(state, battle);
}
BENCHMARK(BM_endOfTurn)->Unit(benchmark::kMillisecond);

void BM_endOfTurnOnAMemoryDisk(benchmark::State& state) {
    if (!fs::is_directory("/dev/shm")) return state.SkipWithError("no memory disk at /dev/shm");
    static BattleInPlay battle("/dev/shm/umbrafold-turn-bench");
    endOfTurns(state, battle);
}
BENCHMARK(BM_endOfTurnOnAMemoryDisk)->Unit(benchmark::kMillisecond);

}  // namespace
