/*
 * Checks how a layer slides in and out: where it starts, how it fades, when it hides and when the
 * callback runs. A single hidden layer named `shopstage` hangs on a stage, and the tests drive the
 * slides by advancing the stage's juggler, so no real time passes. The look handed to `open` and
 * `close` decides between a slide from above, a rise without fading and no slide at all.
 */
#include "tables/ScreenSlide.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Stage.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"

namespace game {
namespace {

class ScreenSlideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // At this scale the slide from above starts at -150, which is 100 units times 1.5.
        sysinfo_.scale = 1.5;
        layer_ = std::make_shared<platform::Container>();
        layer_->setVisible(false);
        // The layer must be on the stage, since its slides run on that stage's juggler.
        stage_->addChild(layer_);
        spArr_.set("shopstage", layer_);
    }
    void advance(double seconds) { stage_->juggler().advanceTime(seconds); }
    ScreenSlide::Look fromAbove() const { return ScreenSlide::fromAbove(sysinfo_); }

    std::shared_ptr<platform::Stage> stage_ = std::make_shared<platform::Stage>(540, 960);
    std::shared_ptr<platform::Container> layer_;
    SpArr spArr_;
    Sysinfo sysinfo_;
};

TEST_F(ScreenSlideTest, OpensFromAboveAndCallsBackOnlyOnceItRests) {
    int opened = 0;
    ScreenSlide::open(spArr_, "shopstage", fromAbove(), [&] { ++opened; });
    EXPECT_TRUE(layer_->visible());
    EXPECT_DOUBLE_EQ(layer_->y(), -150);
    EXPECT_DOUBLE_EQ(layer_->alpha(), 0);
    // The slide takes 0.5 s: at 0.49 s it is still under way, at 0.51 s it has ended. The further
    // second shows that the callback does not run twice.
    advance(0.49);
    EXPECT_EQ(opened, 0);
    advance(0.02);
    EXPECT_EQ(opened, 1);
    EXPECT_DOUBLE_EQ(layer_->y(), 0);
    EXPECT_DOUBLE_EQ(layer_->alpha(), 1);
    advance(1);
    EXPECT_EQ(opened, 1);
}

TEST_F(ScreenSlideTest, ClosesUpwardsThenHides) {
    int closed = 0;
    layer_->setVisible(true);
    ScreenSlide::close(spArr_, "shopstage", fromAbove(), [&] { ++closed; });
    advance(0.3);
    EXPECT_TRUE(layer_->visible());
    advance(0.3);
    EXPECT_FALSE(layer_->visible());
    // The layer is left at the far end of its slide, hidden, and not put back to 0.
    EXPECT_DOUBLE_EQ(layer_->y(), -150);
    EXPECT_EQ(closed, 1);
}

TEST_F(ScreenSlideTest, AClosingSlideCancelsAnOpeningOne) {
    int opened = 0;
    ScreenSlide::open(spArr_, "shopstage", fromAbove(), [&] { ++opened; });
    advance(0.2);
    ScreenSlide::close(spArr_, "shopstage", fromAbove());
    // Long enough for both slides to end, so an opening one that had survived would have called
    // back by now.
    advance(1);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(layer_->visible());
}

// A sheet that rises from below keeps its alpha, and vanishes where it rests.
TEST_F(ScreenSlideTest, ALookOfItsOwnRisesWithoutFadingAndVanishesAtOnce) {
    // 0.3 s from 225 units below, with both flags off: no fade, and no slide on the way out. The
    // 225 is used as given, without the scale of 1.5.
    const ScreenSlide::Look rising{0.3, 225, false, false};
    int opened = 0, closed = 0;
    // A value that neither end of a fade would leave, so any fading would show.
    layer_->setAlpha(0.5);
    ScreenSlide::open(spArr_, "shopstage", rising, [&] { ++opened; });
    EXPECT_DOUBLE_EQ(layer_->y(), 225);
    advance(0.15);
    EXPECT_LT(layer_->y(), 225);
    EXPECT_DOUBLE_EQ(layer_->alpha(), 0.5);
    EXPECT_EQ(opened, 0);
    advance(0.16);
    EXPECT_EQ(opened, 1);
    EXPECT_DOUBLE_EQ(layer_->y(), 0);
    EXPECT_DOUBLE_EQ(layer_->alpha(), 0.5);
    ScreenSlide::close(spArr_, "shopstage", rising, [&] { ++closed; });
    // No time is advanced after `close`: the layer is hidden and the callback has run before it
    // returns.
    EXPECT_FALSE(layer_->visible());
    EXPECT_EQ(closed, 1);
    EXPECT_DOUBLE_EQ(layer_->y(), 0);
}

// What shows at once is left where it stands.
TEST_F(ScreenSlideTest, ALookOfNoSlideShowsAndHidesAtOnce) {
    int opened = 0, closed = 0;
    // An odd position, so that any slide or reset to 0 would show.
    layer_->setY(7);
    ScreenSlide::open(spArr_, "shopstage", ScreenSlide::kAtOnce, [&] { ++opened; });
    EXPECT_TRUE(layer_->visible());
    EXPECT_EQ(opened, 1);
    ScreenSlide::close(spArr_, "shopstage", ScreenSlide::kAtOnce, [&] { ++closed; });
    EXPECT_FALSE(layer_->visible());
    EXPECT_EQ(closed, 1);
    EXPECT_DOUBLE_EQ(layer_->y(), 7);
    EXPECT_DOUBLE_EQ(layer_->alpha(), 1);
}

}  // namespace
}  // namespace game
