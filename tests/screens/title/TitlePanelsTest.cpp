/*
 * Checks the rank titles as a plain function, then taps through the rank and get-app panels in a
 * booted game. Saved values are seeded before the boot, so that the game starts with them.
 */
#include <gtest/gtest.h>

#include "screens/campaign/CampaignFixture.h"
#include "screens/title/TitlePanels.h"

namespace game::test {
namespace {

using core::Value;

TEST(RankTitle, EachRankStartsAtItsKillTotal) {
    // The cases sit on both sides of the steps at 10, 50 and 1000: 9 is still info401 and 10
    // already info402. From 5000 on the title stays info406, however large the total.
    const std::pair<double, const char*> cases[] = {{0, "info401"},   {9, "info401"},    {10, "info402"},
                                                    {49, "info402"},  {50, "info403"},   {200, "info404"},
                                                    {999, "info404"}, {1000, "info405"}, {5000, "info406"},
                                                    {1e9, "info406"}};
    for (const auto& [kills, title] : cases) EXPECT_EQ(TitlePanels::rankTitle(kills), title) << kills;
}

class TitlePanelsTest : public CampaignFixture {};

TEST_F(TitlePanelsTest, TheRankButtonShowsTheKillTotalAndItsRankAndOffersTheLeaderboard) {
    seed(kMain, "addnum", 57);
    boot();
    tapAndSettle("rank");
    ASSERT_TRUE(layerShows("rankstage"));
    EXPECT_EQ(number("rankstagenum"), "57");
    EXPECT_TRUE(shows("rankstagerank", "info403"));
    tapAndSettle("rankstageyes");
    EXPECT_EQ(onDisk(kMain, "showleader"), Value(true)) << "the platform services show the leaderboard";
    EXPECT_FALSE(layerShows("rankstage"));
    EXPECT_TRUE(sysinfo().system->screens().isOnTop(spArr(), "startstage"));
}

TEST_F(TitlePanelsTest, TheCornerButtonOpensTheGetAppPanelWhichItsButtonAndTheBackKeyClose) {
    boot();
    tapAndSettle("rate");
    ASSERT_TRUE(layerShows("getappstage"));
    // With the panel open, both title buttons are pressed beneath it. The start button would
    // otherwise bring up floorstage.
    tap("rate");
    tapAndSettle("start");
    EXPECT_FALSE(layerShows("floorstage")) << "the title's buttons wait while a panel covers it";
    tapAndSettle("getappstageclose");
    EXPECT_FALSE(layerShows("getappstage"));
    tapAndSettle("rate");
    // The back key does not go through tapAndSettle(), so the frames of the slide are run by hand.
    backKey();
    frames(kSlideFrames);
    EXPECT_FALSE(layerShows("getappstage"));
}

}  // namespace
}  // namespace game::test
