/*
 * Drives a Juggler by hand, one frame at a time, and checks when tweens and delayed calls start,
 * run and end. The fixture holds the clock, a display object to animate and a log in which
 * callbacks leave their names, so a test can compare the order of calls after a number of frames.
 * Several tests change the clock from inside its own callbacks, or throw from them, to show that
 * an advance copes with both.
 */
#include "platform/tween/Juggler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Container.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Stage.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Tween.h"

using namespace platform;
using platform::testing::CapturedReports;

namespace {

// The frame counts below rest on 60 frames a second: 0.25 s is 15 frames and 0.1 s is 6.
constexpr double kFrame = Stage::kFrameSeconds;

class JugglerTest : public ::testing::Test {
protected:
    // Steps frame by frame instead of in one long advance, so calls due in different frames run in
    // different advances.
    void frames(int n) {
        for (int i = 0; i < n; ++i) juggler.advanceTime(kFrame);
    }
    Juggler juggler;
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::vector<std::string> calls;
};

TEST_F(JugglerTest, CallsDueInTheSameAdvanceRunInCreationOrder) {
    // A capture's removal (0.25 s) was made before its placement (0.25 s) and after
    // a longer timer; both 0.25 s calls fall due in the same frame.
    juggler.delayedCall(0.3, [&] { calls.push_back("late"); });
    // Tweens and delayed calls share one order: this tween was made before the placement timer, so
    // its completion runs first when both end on frame 15.
    juggler.tween(layer, 0.25)->onComplete([&] { calls.push_back("removal"); });
    juggler.delayedCall(0.25, [&] { calls.push_back("placement"); });
    juggler.tween(nullptr, 0.2)->onComplete([&] { calls.push_back("early"); });
    frames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "removal", "placement"}));
    frames(3);
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(JugglerTest, ADelayOfZeroRunsOnTheNextAdvanceNeverInsideTheCall) {
    juggler.delayedCall(0, [&] {
        calls.push_back("first");
        // Made while the clock is advancing, so it waits for the next advance although its delay
        // is zero. Otherwise a call that keeps renewing itself could hold one advance forever.
        juggler.delayedCall(0, [&] { calls.push_back("made during an advance"); });
    });
    EXPECT_TRUE(calls.empty());
    juggler.advanceTime(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    juggler.advanceTime(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "made during an advance"}));
}

TEST_F(JugglerTest, AHalfSecondTweenEndsOnItsThirtiethFrame) {
    layer->setY(-150);
    auto tween = juggler.tween(layer, 0.5, "easeInOutBack");
    tween->animate(TweenProperty::Y, 0).fadeTo(1);
    // Set after fadeTo, yet still the start of the fade, because start values are not read when
    // the tween is set up.
    layer->setAlpha(0);
    bool done = false;
    tween->onComplete([&] { done = true; });
    frames(29);
    EXPECT_FALSE(done);
    EXPECT_NE(layer->y(), 0);
    frames(1);
    EXPECT_TRUE(done);
    // Compared exactly: the last frame must land on the target itself, whatever rounding thirty
    // added steps leave behind.
    EXPECT_EQ(layer->y(), 0);
    EXPECT_EQ(layer->alpha(), 1);
    EXPECT_FALSE(juggler.contains(tween.get()));
}

TEST_F(JugglerTest, StartValuesAreReadWhenTheDelayEnds) {
    auto tween = juggler.tween(layer, 0.5);
    tween->animate(TweenProperty::X, 100).setDelay(0.5);
    frames(10);
    layer->setX(50);  // moved during the delay: the tween starts from here
    // Twenty frames finish the 30-frame delay and 15 are half of the tween: 50 + (100 - 50) * 0.5
    // = 75. A start read at creation would give 50.
    frames(20 + 15);
    EXPECT_NEAR(layer->x(), 75, 1e-9);
    frames(15);
    EXPECT_EQ(layer->x(), 100);
}

TEST_F(JugglerTest, TheEasingShapesTheWay) {
    juggler.tween(layer, 1, "easeIn")->animate(TweenProperty::X, 100);
    frames(30);
    // easeIn is cubic, so halfway through the time x is 100 * 0.5^3 = 12.5.
    EXPECT_NEAR(layer->x(), 12.5, 1e-9);
}

TEST_F(JugglerTest, ACompletionThatTakesItsTweenOffTheClockAndAddsAnotherIsSafe) {
    std::shared_ptr<Tween> tween = juggler.tween(layer, 0.1);
    tween->onComplete([&] {
        juggler.remove(tween.get());  // the game's delays always do this first
        juggler.delayedCall(0, [&] { calls.push_back("next step"); });
        calls.push_back("step");
    });
    frames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"step"}));
    // The call added on frame 6 belongs to the next advance, so it runs on frame 7.
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "next step"}));
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(JugglerTest, RemovingAndPurgingDuringAnAdvanceIsSafe) {
    auto later = juggler.delayedCall(0.1, [&] { calls.push_back("later"); });
    juggler.delayedCall(0.1, [&] { calls.push_back("clears"); juggler.purge(); });
    // Due on frame 6 like the purging call but made after it, so the purge must also stop calls
    // still waiting in the advance under way.
    auto last = juggler.delayedCall(0.1, [&] { calls.push_back("never"); });
    // Runs on frame 3, before the removed call falls due on frame 6.
    juggler.delayedCall(0.05, [&] { juggler.remove(later.get()); });
    frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"clears"}));
    EXPECT_EQ(juggler.size(), 0u);
    EXPECT_FALSE(juggler.contains(last.get()));
}

TEST_F(JugglerTest, RemoveTweensDropsOnlyThatObjectsTweens) {
    auto other = std::make_shared<Container>();
    juggler.tween(layer, 1)->animate(TweenProperty::X, 10);
    juggler.tween(layer, 1)->animate(TweenProperty::Y, 10);
    auto kept = juggler.tween(other, 1);
    EXPECT_TRUE(juggler.containsTweens(layer.get()));
    juggler.removeTweens(layer.get());
    EXPECT_FALSE(juggler.containsTweens(layer.get()));
    EXPECT_TRUE(juggler.contains(kept.get()));
    // Long enough for both dropped tweens to have finished, so an x of 0 shows that they no longer
    // run.
    frames(60);
    EXPECT_EQ(layer->x(), 0);
}

TEST_F(JugglerTest, ErrorsInTweenCallsAreReportedAndTheClockGoesOn) {
    CapturedReports reports;
    int updates = 0;
    juggler.tween(layer, 2 * kFrame)->onUpdate([&] {
        ++updates;
        throw std::runtime_error("update");
    }).onComplete([] { throw std::runtime_error("complete"); });
    juggler.delayedCall(kFrame, [] { throw std::logic_error("delayed"); });
    juggler.delayedCall(kFrame, [&] { calls.push_back("still runs"); });
    frames(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"still runs"}));
    ASSERT_EQ(reports.messages.size(), 4u);  // two updates, the delayed call, the completion
    // On the final frame the update is called before the completion, which makes the completion's
    // error the last of the four.
    EXPECT_NE(reports.messages[3].find("complete"), std::string::npos);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(JugglerTest, AnUnknownTransitionIsReportedAndTheTweenStillCompletes) {
    CapturedReports reports;
    bool done = false;
    juggler.tween(layer, 0.5, "easeInOutBakc")->animate(TweenProperty::X, 10).onComplete([&] { done = true; });
    // The report comes when the tween is made, before a single frame has run.
    ASSERT_EQ(reports.messages.size(), 1u);
    EXPECT_NE(reports.messages[0].find("easeInOutBakc"), std::string::npos);
    frames(15);
    EXPECT_NEAR(layer->x(), 5, 1e-9);  // linear
    frames(15);
    EXPECT_TRUE(done);
}

TEST_F(JugglerTest, RepeatCountRunsTheTweenAgainFromItsStart) {
    int completions = 0;
    // The count is the total number of runs, not the extra ones: 3 * 15 frames, with one
    // completion at the very end.
    juggler.tween(layer, 0.25)->animate(TweenProperty::X, 10).setRepeatCount(3).onComplete([&] { ++completions; });
    frames(15 * 2);
    EXPECT_EQ(completions, 0);
    // At the end of the second run x still holds the end value. The jump back to the start shows
    // on the following frame.
    EXPECT_EQ(layer->x(), 10);
    frames(8);
    EXPECT_NEAR(layer->x(), 10 * 8 / 15.0, 1e-9);
    frames(7);
    EXPECT_EQ(completions, 1);
}

}  // namespace
