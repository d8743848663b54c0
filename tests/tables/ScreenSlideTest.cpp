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
        sysinfo_.scale = 1.5;
        layer_ = std::make_shared<platform::Container>();
        layer_->setVisible(false);
        stage_->addChild(layer_);
        spArr_.set("shopstage", layer_);
    }
    void advance(double seconds) { stage_->juggler().advanceTime(seconds); }

    std::shared_ptr<platform::Stage> stage_ = std::make_shared<platform::Stage>(540, 960);
    std::shared_ptr<platform::Container> layer_;
    SpArr spArr_;
    Sysinfo sysinfo_;
};

TEST_F(ScreenSlideTest, OpensFromAboveAndCallsBackOnlyOnceItRests) {
    int opened = 0;
    ScreenSlide::open(spArr_, sysinfo_, "shopstage", [&] { ++opened; });
    EXPECT_TRUE(layer_->visible());
    EXPECT_DOUBLE_EQ(layer_->y(), -150);
    EXPECT_DOUBLE_EQ(layer_->alpha(), 0);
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
    ScreenSlide::close(spArr_, sysinfo_, "shopstage", [&] { ++closed; });
    advance(0.3);
    EXPECT_TRUE(layer_->visible());
    advance(0.3);
    EXPECT_FALSE(layer_->visible());
    EXPECT_DOUBLE_EQ(layer_->y(), -150);
    EXPECT_EQ(closed, 1);
}

TEST_F(ScreenSlideTest, AClosingSlideCancelsAnOpeningOne) {
    int opened = 0;
    ScreenSlide::open(spArr_, sysinfo_, "shopstage", [&] { ++opened; });
    advance(0.2);
    ScreenSlide::close(spArr_, sysinfo_, "shopstage");
    advance(1);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(layer_->visible());
}

}  // namespace
}  // namespace game
