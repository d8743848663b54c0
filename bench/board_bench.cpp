// The board of a battle on the game's own path: a headless game booted to its ready
// stage, then a full battle of 60 units (the sample of the board-units tests) built
// on the 357 tiles with every picture painted, and the highlights of a selected
// monster. Aims: buildBoard under 5 ms, showTiles under 50 us.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/board/BoardSample.h"
#include "board/BoardUnits.h"
#include "support/BootedGame.h"

namespace {

namespace fs = std::filesystem;

// One booted game for every benchmark of the program, on the sample battle.
struct BoardGame : game::test::BootedGame {
    BoardGame() : BootedGame(fs::temp_directory_path() / "umbrafold-board-bench") {
        root().sysinfo.runState = game::test::sampleRunState(root().sysinfo, game::test::SampleLayout::fullBoard());
    }
    void build() const { root().sysinfo.board->buildBoard(root().sparr, root().sysinfo, root().img); }
    // The drop-ins and their dust wait on the clock; each build starts from a quiet one.
    void quietClock() const { clock().purge(); }
};

BoardGame& game() {
    static BoardGame booted;
    return booted;
}

void BM_buildBoard(benchmark::State& state) {
    const BoardGame& booted = game();
    for (auto _ : state) {
        booted.build();
        state.PauseTiming();
        booted.quietClock();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_buildBoard)->Unit(benchmark::kMillisecond);

// Monster 5 stands in the middle of the player's band with free tiles around it.
void BM_showTilesMove(benchmark::State& state) {
    const BoardGame& booted = game();
    booted.build();
    booted.quietClock();
    game::GameRoot& root = booted.root();
    for (auto _ : state) root.sysinfo.board->showTiles(root.sparr, root.sysinfo, root.img, 5, "showmob");
}
BENCHMARK(BM_showTilesMove)->Unit(benchmark::kMicrosecond);

// One attack with its hooks belongs beside the attack resolver: BM_attack goes here,
// on the same booted game and board.

}  // namespace
