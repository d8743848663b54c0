#include "board/BattleTimer.h"

#include <memory>

#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "platform/display/Stage.h"
#include "tables/BattleFlow.h"

namespace game {

void BattleTimer::after(SpArr& sparr, Sysinfo& sysinfo, double seconds, std::function<void()> step) {
    platform::Stage* stage = sparr.at("stage").stage();
    if (!stage) throw core::GameError("the layer 'stage' is not on the stage");
    if (!sysinfo.battleFlow) throw core::GameError("no battle flow to time a battle step by");
    std::weak_ptr<BattleFlow> flow = sysinfo.battleFlow;
    const std::uint64_t generation = sysinfo.battleFlow->battleGeneration;
    stage->juggler().delayedCall(seconds, [flow, generation, step = std::move(step)] {
        auto current = flow.lock();
        if (!current || current->battleGeneration != generation) return;
        step();
    });
}

}  // namespace game
