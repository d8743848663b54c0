/*
 * Records the disk states a kill could leave while a won battle is settled, restarts from each and
 * compares it with the states before and after. Data and saved battle must change together: either
 * the old data with the battle still saved, or the new data without it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "basedata/RuleConstants.h"
#include "screens/progress/ProgressGame.h"
#include "support/KillPoints.h"

namespace game::test {
namespace {

// The game on a disk that notes every state a kill could leave it in.
class SettlementKillTest : public ProgressGame {
protected:
    void SetUp() override {
        // The recording files have to be in place before the base SetUp, so that the game opens
        // its stores through them.
        media.files = points;
        ProgressGame::SetUp();
    }
    void TearDown() override {
        ProgressGame::TearDown();
        std::filesystem::remove_all(scratch);
    }

    const std::shared_ptr<KillPoints> points = std::make_shared<KillPoints>(folder, kMain);
    const std::filesystem::path scratch = folder.string() + "-restart";
};

TEST_F(SettlementKillTest, AKillAtAnyStepLeavesAWonBattleUnpaidAndResumableOrPaidAndGone) {
    struct Case {
        const char* what;
        int levelCode;
        int tier;
        std::function<void()> prepare;
        // Only the score prize case needs more than the default: its turns lie 5 above the
        // threshold.
        double turns = 5;
    };
    const Case cases[] = {
        {"the first floor's first win: the skill gift, the next floor, the box", 0, 0,
         [&] { store().data().set("songskill", true); }},
        {"a tier-1 win: the crystals and the item box", 9, 1, [&] { give(L::storyStates, 9, 1); }},
        {"a tier-2 win: the gems and the relic box", 9, 2, [&] { give(L::storyTiers, 9, 1); }},
        {"an encounter's first tier-1 win", 1003, 1, [] {}},
        {"a challenge's score prize", 2004, 0, [] {}, rule::scorePrizeThreshold + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        battle(c.levelCode, c.tier, 10, 10, 3, static_cast<int>(c.turns));
        store().flush();
        // The flush puts the battle on disk, and the last state taken is the starting point that
        // an unpaid kill must lead back to.
        const core::Value before = points->restart(points->take().back(), scratch);
        ASSERT_TRUE(before.get("gamedata").isArray()) << "the battle is saved before it ends";
        end();
        const std::vector<KillPoints::Disk> disks = points->take();
        const core::Value after = points->restart(disks.back(), scratch);
        // If before and after were equal, the paid test in the loop would hold for both and prove
        // nothing.
        ASSERT_NE(after.get("playdata"), before.get("playdata")) << "the win pays";
        ASSERT_FALSE(after.get("gamedata").isDefined()) << "and its battle is gone";
        for (std::size_t kill = 0; kill < disks.size(); ++kill) {
            SCOPED_TRACE("killed before step " + std::to_string(kill + 1) + " of " + std::to_string(disks.size()));
            const core::Value found = points->restart(disks[kill], scratch);
            const bool paid = found.get("playdata") == after.get("playdata");
            EXPECT_TRUE(paid || found.get("playdata") == before.get("playdata")) << "the data of before or of after";
            EXPECT_EQ(found.get("gamedata").isDefined(), !paid) << "paid and gone, or unpaid and resumable";
        }
    }
}

}  // namespace
}  // namespace game::test
