/*
 * Checks what the relic screen shows and how it answers taps in a booted game. Relic levels are
 * given first, then the screen is opened and left to settle, and the pictures, number widgets,
 * visibility and selected slot are read back. A tap on an owned relic fills the detail widgets and
 * moves the marker onto its tile, while a tap on a locked one changes nothing. Closing and
 * reopening drops the selection.
 */
#include "screens/progress/RelicScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "basedata/RuleConstants.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/ProgressGame.h"

namespace game::test {
namespace {

class RelicScreenLooksTest : public ProgressGame {
protected:
    RelicScreen& relics() { return *sysinfo().menuFlow->relicScreen; }
    void openRelics() {
        relics().open(sparr(), sysinfo(), img());
        settle();
    }
    void expectDetailsHidden() {
        for (const char* detail : {"shengwustagechoose", "shengwutype", "shengwuname", "shengwuinfo"}) {
            EXPECT_FALSE(visible(detail)) << detail;
        }
    }
};

TEST_F(RelicScreenLooksTest, ALockedRelicShowsItsLockAndAnOwnedOneItsLevelAndMaximum) {
    give(L::relicLevels, 1, encode(2));
    give(L::relicLevels, 13, encode(rule::relicMaxLevels[13]));
    openRelics();
    // Relic 1 stands at level 2 and relic 13 at its maximum; the others are locked, so they show
    // the shared picture image116 and no numbers.
    for (int relic = 0; relic < rule::relicCount; ++relic) {
        const std::string r = std::to_string(relic);
        const bool owned = relic == 1 || relic == 13;
        EXPECT_TRUE(shows("shengwu" + r, owned ? relics().relicPictures.get(relic).toText() : "image116")) << r;
        EXPECT_TRUE(shows("shengwubg" + r, owned ? "image054" : "image053")) << r;
        EXPECT_EQ(sparr().at("shengwunum" + r).visible(), owned) << r;
        EXPECT_EQ(sparr().at("shengwutotnum" + r).visible(), owned) << r;
    }
    EXPECT_EQ(number("shengwunum1"), "2");
    EXPECT_EQ(number("shengwutotnum1"), std::to_string(rule::relicMaxLevels[1]));
    EXPECT_EQ(number("shengwunum13"), number("shengwutotnum13")) << "a complete relic";
    expectDetailsHidden();
}

TEST_F(RelicScreenLooksTest, ATapOnAnOwnedRelicShowsItsDetailsAndTheNextOpeningStartsWithNone) {
    give(L::relicLevels, 7, encode(1));
    give(L::relicLevels, 3, encode(1));
    openRelics();
    tap("shengwu0");  // locked: nothing
    expectDetailsHidden();

    tap("shengwu7");
    EXPECT_EQ(relics().selectedSlot, 7);
    EXPECT_TRUE(visible("shengwustagechoose"));
    EXPECT_EQ(img().at("shengwustagechoose").x(), img().at("shengwu7").x());
    EXPECT_EQ(img().at("shengwustagechoose").y(), img().at("shengwu7").y());
    EXPECT_TRUE(shows("shengwutype", "image113"));
    EXPECT_TRUE(shows("shengwuname", "image113n"));
    EXPECT_TRUE(shows("shengwuinfo", "image113b"));

    tap("shengwu3");
    // The same marker moves from tile 7 to tile 3, with no closing in between.
    EXPECT_EQ(img().at("shengwustagechoose").x(), img().at("shengwu3").x());
    EXPECT_TRUE(shows("shengwutype", "image111"));

    tap("shengwustageclose");
    settle();
    EXPECT_FALSE(sparr().at(RelicScreen::kLayer).visible());
    openRelics();
    EXPECT_EQ(relics().selectedSlot, -1);
    expectDetailsHidden();
}

TEST_F(RelicScreenLooksTest, TheCloseButtonWaitsForTheSlideIn) {
    // Opened without openRelics, whose settle would finish the slide before the first tap.
    relics().open(sparr(), sysinfo(), img());
    tap("shengwustageclose");
    settle();
    // Still visible after settling, so the early tap was dropped, not kept for later.
    EXPECT_TRUE(sparr().at(RelicScreen::kLayer).visible());
    tap("shengwustageclose");
    settle();
    EXPECT_FALSE(sparr().at(RelicScreen::kLayer).visible());
}

}  // namespace
}  // namespace game::test
