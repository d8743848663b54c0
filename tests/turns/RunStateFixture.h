#pragma once

#include "basedata/BaseDataFixture.h"
#include "basedata/BaseDataMap.h"
#include "tables/RunStateLayout.h"
#include "turns/LevelLayouts.h"

namespace game::test {

// The game's tables for a new player with the run-time records derived, as a battle
// start reads them: what a run state is built and checked from, and what a save
// written for the built game to play is made of.
class RunStateFixture : public BaseDataFixture {
protected:
    using RS = RunStateLayout;
    using BR = BattleRecord;

    void SetUp() override {
        BaseDataFixture::SetUp();
        data().deriveAll(sysinfo);
    }

    void useStoryLayout(int floor, const Value& tiles) { data().basedatamap->storyMaps.set(floor, tiles); }
};

}  // namespace game::test
