// An idle frame as the window runs it: the game's frame, then its drawing into a
// renderer that, like the window's, keeps the last frame and draws nothing when the
// new one looks the same. Two games booted headless side by side: one resting on
// its title, one resting in a battle of 100 units on the whole board, none of them
// under a status. Their frames run in turn, pair by pair, so that both see the same
// machine; `battle_over_title` is what a resting battle costs against the title.
// Aim: at most 1.2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "../tests/board/BoardSample.h"
#include "board/BoardUnits.h"
#include "platform/render/FrameHistory.h"
#include "support/BootedGame.h"
#include "tables/BattleFlow.h"
#include "ui/ImageFactory.h"

namespace {

namespace fs = std::filesystem;

// Long enough for the drop of every unit, its dust and the title's own openings.
constexpr int kSettleFrames = 600;
constexpr int kStatusFree = 2;  // the stun and bind marks of a unit under neither

// What the window's renderer does with a frame before SDL sees it.
class KeepingRenderer : public platform::Renderer {
public:
    void beginFrame(int width, int height) override { history_.begin(width, height); }
    void submit(const platform::Quad& quad) override { history_.add(quad); }
    void endFrame() override { drawn_ += history_.changed() ? 1 : 0; }
    int drawn() const { return drawn_; }
    bool lostFrame() const { return !history_.holdsFrame(); }

private:
    platform::FrameHistory history_;
    int drawn_ = 0;
};

// 100 units: hero buildings, heroes, ruins, graves, monsters and the player's buildings.
game::test::SampleLayout hundredUnits() {
    return {17, 8, 13, 11, {{4, 0, 6}, {1, 1, 30}, {5, 9, 6}, {9, 12, 4}, {0, 14, 40}, {3, 19, 14}}};
}

struct RestingGame : game::test::BootedGame {
    explicit RestingGame(const fs::path& folder) : BootedGame(folder) {}

    void settle() {
        host->frames(kSettleFrames);
        frame();
    }
    void frame() {
        host->app().frame();
        host->app().renderChanges(renderer, renderer.lostFrame());
    }

    KeepingRenderer renderer;
};

void enterBattle(RestingGame& game) {
    game::GameRoot& root = game.root();
    core::Value layout = game::test::sampleRunState(root.sysinfo, hundredUnits());
    const core::Value mobs = layout.get(0);
    for (std::size_t i = 0; i < mobs.length(); ++i) {
        mobs.get(i).set("state", core::Value::array({kStatusFree, core::Value(), core::Value(), kStatusFree}));
    }
    root.sysinfo.images->startBattle(root.sparr, root.img, root.sysinfo, 0, 0, 0);
    game.host->frames(kSettleFrames);
    root.sysinfo.battleFlow->beginBattle();
    root.sysinfo.runState = root.sysinfo.data->deepCopy(layout);
    root.sysinfo.board->buildBoard(root.sparr, root.sysinfo, root.img);
}

int unitsOnBoard(const game::Sysinfo& sysinfo) {
    int units = 0;
    for (int kind : {0, 1, 3, 4, 5, 9}) units += static_cast<int>(sysinfo.runState.get(kind).length());
    return units;
}

double secondsOf(const auto& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Timed: the battle's frame. Beside it, in the same iteration, the title's.
void BM_IdleBattleAgainstTitle(benchmark::State& state) {
    RestingGame title(fs::temp_directory_path() / "umbrafold-idle-bench-title");
    RestingGame battle(fs::temp_directory_path() / "umbrafold-idle-bench-battle");
    enterBattle(battle);
    title.settle();
    battle.settle();
    const int titleDrawn = title.renderer.drawn(), battleDrawn = battle.renderer.drawn();
    double titleSeconds = 0, battleSeconds = 0;
    for (auto _ : state) {
        titleSeconds += secondsOf([&] { title.frame(); });
        const double battleFrame = secondsOf([&] { battle.frame(); });
        battleSeconds += battleFrame;
        state.SetIterationTime(battleFrame);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["title_us"] = 1e6 * titleSeconds / iterations;
    state.counters["battle_over_title"] = battleSeconds / titleSeconds;
    state.counters["units"] = static_cast<double>(unitsOnBoard(battle.root().sysinfo));
    state.counters["redrawn"] = (battle.renderer.drawn() - battleDrawn + title.renderer.drawn() - titleDrawn) /
                                iterations;
}
BENCHMARK(BM_IdleBattleAgainstTitle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
