/*
 * Checks which display object a point hits and where touch events go from there, driving the stage
 * with hitTestPoint() and dispatchTouch() in stage coordinates. TouchTest builds named pictures
 * and layers so that expectations can compare names; ButtonTest extends it with a button and a
 * stage listener that counts Triggered events. The order of phases matters: the target found at
 * Began is kept until Ended, and a Moved or Ended without a Began reaches nobody.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

using namespace platform;
using platform::testing::texture;

namespace {

class TouchTest : public ::testing::Test {
protected:
    // The object gets the name as well as the texture, since hitName() reads the name of the
    // object.
    std::shared_ptr<Image> picture(Container& parent, const std::string& name, double x, double y, int w = 50,
                                   int h = 50) {
        auto image = std::make_shared<Image>(texture(name, w, h));
        image->setName(name);
        image->setX(x);
        image->setY(y);
        parent.addChild(image);
        return image;
    }
    std::shared_ptr<Container> layer(Container& parent, const std::string& name) {
        auto c = std::make_shared<Container>();
        c->setName(name);
        parent.addChild(c);
        return c;
    }
    // The hit is dereferenced at once, so this suits only points that hit something. Over empty
    // space inside the stage that is the stage itself, which is why the fixture names it.
    std::string hitName(double x, double y) { return stage->hitTestPoint({x, y})->name(); }

    std::shared_ptr<Stage> stage = [] {
        auto s = std::make_shared<Stage>(360, 640);
        s->setName("stage");
        return s;
    }();
};

TEST_F(TouchTest, TheTopmostVisibleTouchableObjectIsHit) {
    auto menu = layer(*stage, "menu");
    picture(*menu, "fight", 10, 10);
    auto panel = layer(*stage, "panel");
    // The panel was added after the menu, so its backdrop lies over the "fight" picture.
    picture(*panel, "backdrop", 0, 0, 360, 640);  // covers the whole screen
    EXPECT_EQ(hitName(20, 20), "backdrop");

    panel->setVisible(false);  // a hidden layer hides its visible children
    EXPECT_EQ(hitName(20, 20), "fight");

    // The panel is still hidden here, so with the menu untouchable only the stage is left to hit.
    menu->setTouchable(false);
    EXPECT_EQ(hitName(20, 20), "stage");
}

TEST_F(TouchTest, AHiddenSubtreeIsNeverHitEvenOverEmptySpace) {
    auto battle = layer(*stage, "battle");
    // Only the outermost layer is hidden. The board and its picture keep their own visible flags,
    // so the test has to look two levels up.
    battle->setVisible(false);
    auto board = layer(*battle, "board");
    picture(*board, "endTurn", 100, 100);
    EXPECT_EQ(hitName(110, 110), "stage");
    EXPECT_EQ(stage->hitTestPoint({110, 110}), stage.get());
}

TEST_F(TouchTest, HitsFollowScaleRotationAndPivot) {
    auto l = layer(*stage, "l");
    l->setX(100);
    l->setY(100);
    l->setScale(2);  // the picture covers 100..140 x 100..120 in stage pixels before rotation
    auto p = picture(*l, "p", 0, 0, 20, 10);
    // In layer units this is (19.5, 9.5), just inside the 20 x 10 picture; the next point has x =
    // 20.5, just outside.
    EXPECT_EQ(hitName(139, 119), "p");
    EXPECT_EQ(hitName(141, 105), "stage");

    // A quarter turn about its centre: the picture now stands 10 wide and 20 tall in the layer.
    p->setPivotX(10);
    p->setPivotY(5);
    p->setX(10);
    p->setY(5);
    p->setRotation(std::numbers::pi / 2);
    // Turned about (10, 5), the picture covers 5..15 x -5..15 in layer units. The point (10, -4)
    // is therefore inside, while (2, 5) lies left of the new edge.
    EXPECT_EQ(hitName(100 + 2 * 10, 100 + 2 * -4), "p");  // above the unrotated top edge
    EXPECT_EQ(hitName(100 + 2 * 2, 100 + 2 * 5), "stage");  // inside the old box, outside the new
}

TEST_F(TouchTest, TouchesKeepTheTargetOfTheirBeginningAndBubbleToTheLayers) {
    auto panel = layer(*stage, "panel");
    auto slot = picture(*panel, "slot", 0, 0);
    picture(*stage, "other", 200, 200);
    std::vector<std::string> seen;
    // The listener sits on the panel and not on the slot, so it hears the touches only because
    // they bubble.
    panel->addEventListener(event::Touch, [&](Event& e) {
        const Touch* t = e.as<TouchEvent>()->getTouch(*panel);
        // A fatal assertion returns from the enclosing function, here the listener: a failure
        // would skip the push_back below while the test itself runs on.
        ASSERT_NE(t, nullptr);
        const char* phase = t->phase == TouchPhase::Began ? "began" : t->phase == TouchPhase::Moved ? "moved" : "ended";
        seen.push_back(std::string(phase) + ":" + t->target->name());
    });
    stage->dispatchTouch(TouchPhase::Began, 10, 10);
    stage->dispatchTouch(TouchPhase::Moved, 210, 210);
    stage->dispatchTouch(TouchPhase::Ended, 210, 210);  // ends over "other", still the slot's touch
    EXPECT_EQ(seen, (std::vector<std::string>{"began:slot", "moved:slot", "ended:slot"}));

    seen.clear();
    stage->dispatchTouch(TouchPhase::Began, 210, 210);  // begins outside the panel
    // This point is over the slot, but the touch belongs to "other", which is not in the panel.
    stage->dispatchTouch(TouchPhase::Ended, 10, 10);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TouchTest, TouchLocationsConvertToAnObjectsSpace) {
    auto l = layer(*stage, "l");
    l->setX(40);
    l->setY(60);
    l->setScale(2);
    picture(*l, "p", 0, 0);
    Point local, global;
    stage->addEventListener(event::Touch, [&](Event& e) {
        const Touch& t = e.as<TouchEvent>()->touches().front();
        // The layer's offset is taken off first and then its scale: (50 - 40) / 2 = 5 and (80 -
        // 60) / 2 = 10. With a null object the location stays in stage coordinates.
        local = t.location(l.get());
        global = t.location(nullptr);
    });
    stage->dispatchTouch(TouchPhase::Began, 50, 80);
    EXPECT_DOUBLE_EQ(local.x, 5);
    EXPECT_DOUBLE_EQ(local.y, 10);
    EXPECT_DOUBLE_EQ(global.x, 50);
}

TEST_F(TouchTest, MovesAndEndsWithoutABeginningAreDropped) {
    int events = 0;
    stage->addEventListener(event::Touch, [&](Event&) { ++events; });
    stage->dispatchTouch(TouchPhase::Moved, 10, 10);
    stage->dispatchTouch(TouchPhase::Ended, 10, 10);
    EXPECT_EQ(events, 0);
    // Hovering happens with no button held, so unlike Moved and Ended it needs no Began before it.
    stage->dispatchTouch(TouchPhase::Hover, 10, 10);
    EXPECT_EQ(events, 1);
}

TEST_F(TouchTest, ASecondFingerIsIgnoredUnlessMultiTouchIsOn) {
    int began = 0;
    stage->addEventListener(event::Touch, [&](Event& e) {
        if (e.as<TouchEvent>()->touches().front().phase == TouchPhase::Began) ++began;
    });
    stage->dispatchTouch(TouchPhase::Began, 10, 10, 1);
    // The last argument is the touch id. Touch 1 is still down, so touch 2 is dropped.
    stage->dispatchTouch(TouchPhase::Began, 20, 20, 2);
    EXPECT_EQ(began, 1);
    stage->setMultiTouch(true);
    // Touch 1 has still not ended, so this Began really is a second finger beside the first.
    stage->dispatchTouch(TouchPhase::Began, 20, 20, 2);
    EXPECT_EQ(began, 2);
}

// Places an 80 x 40 button at (100, 100), so it covers 100..180 x 100..140 of the stage. The
// counter listens on the stage, so it also depends on Triggered bubbling up from the button.
class ButtonTest : public TouchTest {
protected:
    void SetUp() override {
        button = std::make_shared<Button>(texture("button019", 80, 40), texture("button102", 80, 40));
        button->setName("ok");
        button->setX(100);
        button->setY(100);
        stage->addChild(button);
        stage->addEventListener(event::Triggered, [&](Event& e) {
            ++triggered;
            EXPECT_EQ(e.target(), button.get());
        });
    }
    // The Moved comes before the release and at the same point, as with a real pointer, so the
    // button hears of a finger leaving or arriving before the touch ends.
    void tap(double x0, double y0, double x1, double y1) {
        stage->dispatchTouch(TouchPhase::Began, x0, y0);
        stage->dispatchTouch(TouchPhase::Moved, x1, y1);
        stage->dispatchTouch(TouchPhase::Ended, x1, y1);
    }
    std::shared_ptr<Button> button;
    int triggered = 0;
};

TEST_F(ButtonTest, TriggeredOnlyOnAReleaseOverAnEnabledButton) {
    struct Case {
        const char* what;
        double x0, y0, x1, y1;
        bool enabled;
        int expected;
    };
    const Case cases[] = {
        {"pressed and released over it", 110, 110, 120, 120, true, 1},
        {"released elsewhere", 110, 110, 10, 10, true, 0},
        {"began elsewhere, released over it", 10, 10, 110, 110, true, 0},
        {"disabled", 110, 110, 120, 120, false, 0},
    };
    for (const Case& c : cases) {
        // All rows share one button and one counter. Both are set anew for each row, so a row does
        // not depend on those before it.
        triggered = 0;
        button->setEnabled(c.enabled);
        tap(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(triggered, c.expected) << c.what;
    }
}

TEST_F(ButtonTest, NoTriggerWhenTheButtonIsHiddenOrCoveredBeforeTheRelease) {
    stage->dispatchTouch(TouchPhase::Began, 110, 110);
    button->setVisible(false);
    // No Moved comes between press and release, and the point is the same; only the hidden button
    // can make the difference.
    stage->dispatchTouch(TouchPhase::Ended, 110, 110);
    EXPECT_EQ(triggered, 0);

    button->setVisible(true);
    stage->dispatchTouch(TouchPhase::Began, 110, 110);
    // Added last, the popup lies over the button, which is itself still visible and enabled.
    picture(*stage, "popup", 0, 0, 360, 640);
    stage->dispatchTouch(TouchPhase::Ended, 110, 110);
    EXPECT_EQ(triggered, 0);
}

TEST_F(ButtonTest, TheButtonIsHitAsOneAndIsPressedWhileHeldOverIt) {
    auto middle = std::make_shared<Image>(texture("button075", 20, 20));
    button->addChild(middle);
    // The label covers 100..120 x 100..120, so this point lies on it, yet the hit is the button
    // and not its child.
    EXPECT_EQ(stage->hitTestPoint({105, 105}), button.get());
    stage->dispatchTouch(TouchPhase::Began, 110, 110);
    EXPECT_TRUE(button->isPressed());
    // Leaving the button lifts it but does not end the touch. Coming back presses it again, and
    // the release then triggers it once.
    stage->dispatchTouch(TouchPhase::Moved, 10, 10);
    EXPECT_FALSE(button->isPressed());
    stage->dispatchTouch(TouchPhase::Moved, 110, 110);
    EXPECT_TRUE(button->isPressed());
    stage->dispatchTouch(TouchPhase::Ended, 110, 110);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, AListenerRemovingTheButtonOnTriggeredIsSafe) {
    // This listener runs on the button, before the event reaches the stage's counter. The
    // fixture's own pointer keeps the button alive after it leaves the tree.
    button->addEventListener(event::Triggered, [&](Event&) { button->removeFromParent(true); });
    tap(110, 110, 110, 110);
    EXPECT_EQ(triggered, 1);  // the way up was fixed when the event started
    EXPECT_EQ(button->parent(), nullptr);
    // The same tap now finds no button under it, so the count stays at 1.
    tap(110, 110, 110, 110);
    EXPECT_EQ(triggered, 1);
}

}  // namespace
