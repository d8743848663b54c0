/*
 * Puts a battle step on the stage's juggler and ties it to the battle that scheduled it: the
 * callback carries the generation number read at scheduling and compares it with the live one when
 * it fires. Delays and clock readings both go through the layer "stage", so they share one clock.
 */
#include "board/BattleTimer.h"

#include <memory>

#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "platform/display/Stage.h"
#include "tables/BattleFlow.h"

namespace game {

namespace {

platform::Stage& stageOf(SpArr& sparr) {
    platform::Stage* stage = sparr.at("stage").stage();
    if (!stage) throw core::GameError("the layer 'stage' is not on the stage");
    return *stage;
}

}  // namespace

void BattleTimer::after(SpArr& sparr, Sysinfo& sysinfo, double seconds, std::function<void()> step) {
    platform::Stage* stage = &stageOf(sparr);
    if (!sysinfo.battleFlow) throw core::GameError("no battle flow to time a battle step by");
    // Held weakly, so a waiting step does not keep the flow alive.
    std::weak_ptr<BattleFlow> flow = sysinfo.battleFlow;
    const std::uint64_t generation = sysinfo.battleFlow->battleGeneration;
    stage->juggler().delayedCall(seconds, [flow, generation, step = std::move(step)] {
        auto current = flow.lock();
        if (!current || current->battleGeneration != generation) return;
        step();
    });
}

double BattleTimer::now(SpArr& sparr) { return stageOf(sparr).juggler().elapsedTime(); }

}  // namespace game
