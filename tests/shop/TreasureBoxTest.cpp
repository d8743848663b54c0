/*
 * Plays the treasure box in a booted game through its real buttons, checking both what is shown
 * and the gems in memory and on disk. A currency gift is credited by the opening call, and the tap
 * on the box only reveals it. A prize opened while another is on show waits until that one is
 * closed.
 */
#include "shop/TreasureBox.h"

#include <gtest/gtest.h>

#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "support/RunningGame.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

class TreasureBoxTest : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        boot();
    }
    TreasureBox& box() { return *sysinfo().treasureBox; }
    void open(const core::Value& kind, const core::Value& value) { box().open(img(), sysinfo(), sparr(), kind, value); }
    // The amount is stored encoded, so the codec decodes it. Taking the record as an argument lets
    // one helper read both the live data and the saved copy.
    double gems(const core::Value& playerData) {
        return sysinfo().codec->ButtontoUse(
            playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency));
    }
    bool shows(const char* name, const char* texture) {
        return sysinfo().images->showsPicture(img(), sysinfo(), name, texture);
    }
    bool closeEnabled() { return img().as<platform::Button>("boxstageclose").enabled(); }
};

TEST_F(TreasureBoxTest, ACurrencyGiftIsSavedBeforeTheBoxIsSeenAndRevealedByTheTap) {
    const double before = gems(sysinfo().playerData);
    open(TreasureBox::kCurrencyTag, 25);
    EXPECT_EQ(gems(sysinfo().playerData), before + 25);
    EXPECT_EQ(gems(onDisk(kMain, "playdata")), before + 25) << "credited and flushed at the opening";
    EXPECT_FALSE(sparr().at("Boxgetzuan").visible());

    tap("Boxbox");  // during the slide nothing is bound yet
    EXPECT_TRUE(box().isClosed(img(), sysinfo()));
    EXPECT_FALSE(closeEnabled());
    settle();
    EXPECT_FALSE(closeEnabled()) << "the screen cannot be left before the box is opened";

    // The same tap as before works now because the slide has ended.
    tap("Boxbox");
    EXPECT_FALSE(box().isClosed(img(), sysinfo()));
    EXPECT_TRUE(shows("Boxboxbuttonup", "image064"));
    EXPECT_TRUE(shows("Boxboxname", "info396"));
    EXPECT_TRUE(sparr().at("Boxgetzuan").visible());
    EXPECT_TRUE(img().at("Boxbox").visible()) << "the opened box stays in view for a gift";
    EXPECT_TRUE(closeEnabled());

    tap("boxstageclose");
    settle();
    EXPECT_FALSE(sparr().at("boxstage").visible());
    // Read again after reveal and close: a second credit at either step would give 50 more instead
    // of 25.
    EXPECT_EQ(gems(sysinfo().playerData), before + 25) << "nothing is credited twice";
}

TEST_F(TreasureBoxTest, GoodsAndUnitsAreShownUnderTheirOwnNamePicture) {
    struct Case {
        const char* kind;
        const char* nameShown;
        const char* nameHidden;
    };
    // Both cases run in one game, so the second also proves that the name picture left visible by
    // the first, Boxget2, is hidden again.
    for (const Case c : {Case{"image169", "Boxget2", "Boxget"}, Case{"mob018", "Boxget", "Boxget2"}}) {
        const double before = gems(sysinfo().playerData);
        // For a good or unit the kind is also its texture name, and that name with an "n" added is
        // its name picture: "mob018" gives "mob018n".
        open(c.kind, c.kind);
        settle();
        tap("Boxbox");
        EXPECT_FALSE(img().at("Boxbox").visible()) << c.kind;
        EXPECT_FALSE(img().at("Boxboxname").visible()) << c.kind;
        EXPECT_TRUE(img().at(c.nameShown).visible()) << c.kind;
        EXPECT_FALSE(img().at(c.nameHidden).visible()) << c.kind;
        EXPECT_TRUE(shows("Boxgettype", c.kind)) << c.kind;
        EXPECT_TRUE(shows(c.nameShown, (std::string(c.kind) + "n").c_str())) << c.kind;
        EXPECT_EQ(gems(sysinfo().playerData), before) << "the box credits no good or unit itself";
        tap("boxstageclose");
        settle();
    }
}

TEST_F(TreasureBoxTest, NoValueDoesNothingAndALaterTapOnTheOpenedBoxChangesNothing) {
    const double before = gems(sysinfo().playerData);
    open(TreasureBox::kCurrencyTag, -1);
    // Gives a box that was wrongly opened time to appear before the layer is checked.
    frames(5);
    EXPECT_FALSE(sparr().at("boxstage").visible());
    EXPECT_EQ(gems(sysinfo().playerData), before);

    open(TreasureBox::kCurrencyTag, 3);
    settle();
    tap("Boxbox");
    frames(1);  // a burst starts on the next frame
    const int particles = sysinfo().effects->snum();
    EXPECT_GT(particles, 0);
    tap("Boxbox");
    // One frame is enough for a second burst to start and raise the count.
    frames(1);
    EXPECT_EQ(sysinfo().effects->snum(), particles) << "no second sparkle";
    // Three more, not two: the opening with -1 took nothing away.
    EXPECT_EQ(gems(sysinfo().playerData), before + 3);
}

TEST_F(TreasureBoxTest, APrizeThatComesWhileTheBoxShowsIsCreditedAtOnceAndWaitsItsTurn) {
    const double before = gems(sysinfo().playerData);
    // The first prize is a good, which credits no gems, so the 7 found below can only come from
    // the waiting gift.
    open("image168", "image168");
    settle();
    open(TreasureBox::kCurrencyTag, 7);
    EXPECT_EQ(gems(onDisk(kMain, "playdata")), before + 7) << "saved before it is drawn";
    EXPECT_TRUE(shows("Boxgettype", "image168")) << "the box on screen keeps its prize";
    tap("Boxbox");
    EXPECT_TRUE(img().at("Boxget2").visible());
    tap("boxstageclose");
    // Covers the closing of the first box and the arrival of the next.
    settle();
    ASSERT_TRUE(sparr().at("boxstage").visible()) << "the waiting gift opens next";
    EXPECT_TRUE(box().isClosed(img(), sysinfo()));
    tap("Boxbox");
    EXPECT_TRUE(shows("Boxboxname", "info396"));
    tap("boxstageclose");
    settle();
    EXPECT_FALSE(sparr().at("boxstage").visible());
    // Still 7 after waiting, reveal and close: showing the queued gift does not credit it again.
    EXPECT_EQ(gems(sysinfo().playerData), before + 7);
}

}  // namespace
}  // namespace game::test
