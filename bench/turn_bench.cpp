// One end of turn on the game's own path: a headless game booted to its ready stage
// with a full battle of 60 units on the board, and the end-turn button's sequence run
// whole with the tween clock advanced at once: the save of the board to the store,
// both sides' upkeep with their income pop-ups and pip redraws, the heroes' phase, and
// the player's turn handed back. Every round starts the battle afresh, so none plays on
// a battle that the rounds before have ended. Aim: under 5 ms. The save's file steps
// run on the store's own thread; the same end of turn is also timed with the data
// folder on a memory disk, where syncing costs next to nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

#include "../tests/board/BoardSample.h"
#include "board/BoardUnits.h"
#include "support/BootedGame.h"
#include "tables/BattleFlow.h"
#include "turns/TurnCycle.h"

namespace {

namespace fs = std::filesystem;

// A game booted once for the program, on the full board.
struct BattleInPlay : game::test::BootedGame {
    explicit BattleInPlay(fs::path dataFolder) : BootedGame(std::move(dataFolder)) {
        layout = game::test::sampleRunState(root().sysinfo, game::test::SampleLayout::fullBoard());
        freshBattle();
    }
    // The full board as it stood at the start: each end of turn is the first of its
    // battle, so no round plays on a battle the rounds before have won or lost.
    void freshBattle() const {
        game::GameRoot& game = root();
        game.sysinfo.battleFlow->beginBattle();
        game.sysinfo.runState = game.sysinfo.data->deepCopy(layout);
        game.sysinfo.board->buildBoard(game.sparr, game.sysinfo, game.img);
        clock().purge();
    }

    core::Value layout;
};

// Far more seconds than the longest heroes' phase on the full board takes.
constexpr int kMostAdvances = 200;

void endOfTurns(benchmark::State& state, BattleInPlay& battle) {
    game::GameRoot& game = battle.root();
    const game::BattleFlow& flow = *game.sysinfo.battleFlow;
    if (flow.battleOver) state.SkipWithError("the battle ended before its first turn");
    for (auto _ : state) {
        state.PauseTiming();
        battle.freshBattle();
        state.ResumeTiming();
        game::TurnCycle().runTurn(game.sparr, game.sysinfo, game.img);
        // Each step starts the next one's delay, and the heroes' phase shows one step
        // every half second, so the clock is advanced until the board comes back.
        for (int advance = 0; advance < kMostAdvances && flow.enemyTurn; ++advance) {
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
