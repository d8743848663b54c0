/*
 * Drives the shop's advert checks through two store keys: "ready", where 0 means an advert can be
 * shown and 1 that none can, and "OOo", which holds an advert's outcome. The first four tests set
 * the keys by hand and call the checks directly; the last three let whole frames run, two of them
 * from a tap on the use button to the credited gift. A gift varies within a range, so it is
 * measured as the change in second currency and then compared with the saved copy.
 */
#include "shop/AdvertChecks.h"

#include <gtest/gtest.h>

#include "basedata/RuleConstants.h"
#include "services/PlatformServices.h"
#include "shop/ShopFixture.h"
#include "shop/TreasureBox.h"

namespace game::test {
namespace {

class AdvertChecksTest : public ShopFixture {
protected:
    void reward() { shop().checkAdvertReward(img(), sysinfo(), sparr()); }
    void button() { shop().checkAdvertButton(img(), sysinfo(), sparr()); }
    bool advertLook() { return shows("uishopbuttonup", AdvertChecks::kAdvertLook); }
    // Counts the layer's direct children that are the hint or hold it at some depth. A child adds
    // at most 1, however many hint pictures it nests.
    int hints(const std::string& layer) {
        int found = 0;
        for (const auto& child : sparr().at(layer).children()) {
            const auto* picture = dynamic_cast<const platform::Image*>(child.get());
            const auto* body = dynamic_cast<const platform::Container*>(child.get());
            found += (picture && picture->textureName() == "info382") || (body && holdsPicture(*body, "info382"));
        }
        return found;
    }
};

TEST_F(AdvertChecksTest, AnAdvertOutcomeOpensOneBoxOfSecondCurrencyByItsKind) {
    boot();
    struct Case {
        core::Value outcome;
        double least, most;  // the gift; 0, 0 for none
    };
    // Outcomes K1 and K2 pay, each in its own range. K3, a missing outcome and the text "0" pay
    // nothing.
    for (const Case& c : {Case{rule::K1, rule::K4, rule::K4 + rule::K3}, Case{rule::K2, rule::K3, rule::K2},
                          Case{rule::K3, 0, 0}, Case{core::Value(), 0, 0}, Case{"0", 0, 0}}) {
        settle();
        setKey("OOo", c.outcome);
        // Read afresh in each round, since earlier rounds have already credited their gifts to the
        // same player.
        const double before = second(working());
        reward();
        const double gift = second(working()) - before;
        EXPECT_GE(gift, c.least) << c.outcome.toText();
        EXPECT_LE(gift, c.most) << c.outcome.toText();
        EXPECT_EQ(second(onDisk(kMain, "playdata")), second(working())) << "credited on disk at once";
        // A case without a gift ends here, after its balance was compared with the one on disk.
        if (c.most == 0) continue;
        EXPECT_TRUE(key("OOo").strictEquals(core::Value(rule::K3)));
        EXPECT_TRUE(onDisk(kMain, "OOo").strictEquals(core::Value(rule::K3))) << "the handled outcome is saved";
        // The outcome now reads K3, so a second check must add nothing. Without that mark the
        // check would pay again each time it runs.
        reward();
        EXPECT_EQ(second(working()) - before, gift) << "handled once";
        EXPECT_TRUE(sparr().at("boxstage").visible());
    }
}

TEST_F(AdvertChecksTest, TheShopButtonsWearTheAdvertLookWhileAnAdvertIsReady) {
    boot();
    sparr().at("menustage").setVisible(true);
    sparr().at("upgradestage").setVisible(true);
    sparr().at("floorstage").setVisible(true);
    setKey("ready", rule::K1);
    // Five checks at the same readiness make one switch, so one hint is expected below, not five.
    for (int frame = 0; frame < 5; ++frame) button();
    for (const char* face : {"uishopbuttonup", "shop2buttonup", "shopbuttonup", "upgradestageshopbuttonup"}) {
        EXPECT_TRUE(shows(face, AdvertChecks::kAdvertLook)) << face;
    }
    EXPECT_EQ(hints("upgradestage"), 1) << "one hint per switch, on the screen in view";
    EXPECT_EQ(hints("floorstage"), 0);

    // The old hint has to be gone before the look turns plain; otherwise the last count could not
    // tell it from a new one.
    frames(150);  // the hint has gone
    EXPECT_EQ(hints("upgradestage"), 0);
    setKey("ready", 1);
    button();
    EXPECT_TRUE(shows("shopbuttonup", AdvertChecks::kPlainLook));
    EXPECT_EQ(hints("upgradestage"), 0) << "no hint when the look turns plain";
}

TEST_F(AdvertChecksTest, InABattleTheHintGoesToTheBattleBar) {
    boot();
    battleOnScreen();
    setKey("ready", rule::K1);
    button();
    EXPECT_EQ(hints("uistage"), 1);
}

TEST_F(AdvertChecksTest, AnOpenShopRedrawsItsAdvertItemsUseButtonAtEachSwitch) {
    boot();
    // No battle is started here: unlike the battle items, the advert item is usable from the menu.
    // Nothing is selected again after a switch either, so the check itself must redraw the button.
    openShop();
    EXPECT_FALSE(enabled("shopstageuse"));
    setKey("ready", rule::K1);
    button();
    EXPECT_TRUE(enabled("shopstageuse"));
    setKey("ready", 1);
    button();
    EXPECT_FALSE(enabled("shopstageuse"));
}

TEST_F(AdvertChecksTest, TheWebBuildIgnoresEveryFlag) {
    boot(2);
    // Both keys get values that act on the other builds, and whole frames run, so the frame loop
    // has to leave them alone.
    setKey("ready", rule::K1);
    setKey("OOo", rule::K1);
    const double before = second(working());
    frames(3);
    EXPECT_FALSE(advertLook());
    EXPECT_EQ(second(working()), before);
    EXPECT_FALSE(sparr().at("boxstage").visible());
}

// The whole round trip with the platform's stand-in services: the advert item asks,
// the services show an advert and report its outcome, and the box credits it once.
TEST_F(AdvertChecksTest, ARewardedVideoReachesTheBoxOnce) {
    boot(1);
    frames(2);  // the rewarded-video service tests readiness on its first frame
    ASSERT_TRUE(key("ready").strictEquals(core::Value(0)));
    EXPECT_TRUE(advertLook());
    openShop();
    EXPECT_TRUE(enabled("shopstageuse"));
    const double before = second(working());
    tap("shopstageuse");
    // The button is already off before the two frames below, in which the services pick up the
    // request.
    EXPECT_FALSE(enabled("shopstageuse"));
    frames(2);
    EXPECT_FALSE(advertLook()) << "the services took the request: no advert ready";
    EXPECT_EQ(second(working()), before) << "no reward before the video has run";
    frames(PlatformServices::kAdvertFrames + 2);
    const double gift = second(working()) - before;
    // The same range as outcome K1 in the table test above.
    EXPECT_GE(gift, rule::K4);
    EXPECT_LE(gift, rule::K4 + rule::K3);
    EXPECT_EQ(second(onDisk(kMain, "playdata")), before + gift);
    settle();
    tap("Boxbox");
    EXPECT_TRUE(shows("Boxboxname", "info396"));
    EXPECT_EQ(number("shopstagezunum"), number("uizunum")) << "both counters show the new amount";
    frames(300);
    EXPECT_EQ(second(working()), before + gift) << "one reward per video";
}

TEST_F(AdvertChecksTest, AnInterstitialGivesTheChanceRewardOnce) {
    boot(0);
    frames(PlatformServices::kReadinessFrames + 2);
    ASSERT_TRUE(key("ready").strictEquals(core::Value(0)));
    openShop();
    const double before = second(working());
    tap("shopstageuse");
    frames(2);
    // The gift is there two frames after the tap, while a rewarded video pays after it has run.
    // Its range is that of outcome K2.
    const double gift = second(working()) - before;
    EXPECT_GE(gift, rule::K3);
    EXPECT_LE(gift, rule::K2);
    EXPECT_EQ(second(onDisk(kMain, "playdata")), before + gift);
    // Waits until the advert itself is over, because its end must not pay a second time.
    frames(PlatformServices::kAdvertFrames + 10);
    EXPECT_EQ(second(working()), before + gift) << "one reward per advert";
    EXPECT_TRUE(sparr().at("boxstage").visible());
}

}  // namespace
}  // namespace game::test
