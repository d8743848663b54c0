/*
 * Checks what listeners may do to a dispatch that is under way, and how events travel up the tree.
 * On a bare dispatcher, a removal counts at once, an added listener waits for the next event, and
 * a throwing one is reported while the others still run. BubblingTest then sends events from a
 * picture through its layer to the stage.
 */
#include "platform/display/EventDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Container.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

using namespace platform;
using platform::testing::CapturedReports;

namespace {

TEST(EventDispatcherTest, ListenerRemovedByAnEarlierOneIsNotCalled) {
    EventDispatcher d;
    std::vector<std::string> calls;
    // Declared before the first listener, which holds it by reference: the id is filled in only
    // after that listener has been added.
    ListenerId second = 0;
    d.addEventListener("ping", [&](Event&) {
        calls.push_back("first");
        d.removeEventListener(second);
    });
    second = d.addEventListener("ping", [&](Event&) { calls.push_back("second"); });
    d.dispatchEventWith("ping");
    // The second event asks to remove an id that is already gone, which must do no harm.
    d.dispatchEventWith("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

// The new listener goes into the very list that is being run through. If it were called in the
// same event, the count would be 1 after the first dispatch.
TEST(EventDispatcherTest, ListenerAddedDuringDispatchWaitsForTheNextEvent) {
    EventDispatcher d;
    int added = 0;
    d.addEventListener("ping", [&](Event&) {
        d.addEventListener("ping", [&](Event&) { ++added; });
    });
    d.dispatchEventWith("ping");
    EXPECT_EQ(added, 0);
    d.dispatchEventWith("ping");
    EXPECT_EQ(added, 1);  // the one added during the first event; the second event added another
}

TEST(EventDispatcherTest, ListenerRemovingItselfWhileRunningIsSafe) {
    EventDispatcher d;
    int calls = 0;
    d.addEventListener("ping", [&](Event&) {
        d.removeEventListeners();  // drops the entry of the running listener
        ++calls;                   // the closure and its captures are still alive here
    });
    d.dispatchEventWith("ping");
    // No listener is left for this event, so the count stays at 1.
    d.dispatchEventWith("ping");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d.hasEventListener("ping"));
}

TEST(EventDispatcherTest, ExceptionsAreReportedAndTheOtherListenersStillRun) {
    CapturedReports reports;
    EventDispatcher d;
    int after = 0;
    d.addEventListener("ping", [](Event&) { throw std::runtime_error("boom"); });
    // An int is not a std::exception, so a handler for that type alone would let it through and
    // the third listener would not run.
    d.addEventListener("ping", [](Event&) { throw 42; });
    d.addEventListener("ping", [&](Event&) { ++after; });
    d.dispatchEventWith("ping");
    EXPECT_EQ(after, 1);
    ASSERT_EQ(reports.messages.size(), 2u);
    // The report must carry both the exception's text and the event type, or the failing listener
    // could hardly be found.
    EXPECT_NE(reports.messages[0].find("boom"), std::string::npos);
    EXPECT_NE(reports.messages[0].find("ping"), std::string::npos);
}

TEST(EventDispatcherTest, ARemovedIdIsNotFoundAgain) {
    EventDispatcher d;
    ListenerId id = d.addEventListener("ping", [](Event&) {});
    EXPECT_TRUE(d.removeEventListener(id));
    EXPECT_FALSE(d.removeEventListener(id));
}

// The picture has two owners, the layer and this fixture; a test that wants it gone must drop
// both.
class BubblingTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = std::make_shared<Container>();
        picture = std::make_shared<Image>();
        stage->addChild(layer);
        layer->addChild(picture);
    }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
    std::shared_ptr<Container> layer;
    std::shared_ptr<Image> picture;
};

TEST_F(BubblingTest, BubblingEventsVisitTheTargetThenEachAncestor) {
    std::vector<std::string> seen;
    // Makes a listener that writes down who heard the event. The target must remain the picture at
    // every step, although the listening object changes on the way up.
    auto note = [&](const char* who) {
        return [&, who](Event& e) {
            seen.push_back(who);
            EXPECT_EQ(e.target(), picture.get());
        };
    };
    picture->addEventListener("poke", note("picture"));
    layer->addEventListener("poke", note("layer"));
    stage->addEventListener("poke", note("stage"));
    picture->dispatchEventWith("poke", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"picture", "layer", "stage"}));

    seen.clear();
    // Without bubbling the same event stays with its target.
    picture->dispatchEventWith("poke", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"picture"}));
}

TEST_F(BubblingTest, StopPropagationEndsTheWayUp) {
    int stageCalls = 0;
    // The layer is halfway up, so the stage above it must hear nothing.
    layer->addEventListener("poke", [](Event& e) { e.stopPropagation(); });
    stage->addEventListener("poke", [&](Event&) { ++stageCalls; });
    picture->dispatchEventWith("poke", true);
    EXPECT_EQ(stageCalls, 0);
}

TEST_F(BubblingTest, TheChainHoldsAnObjectItsListenerDrops) {
    // The layer's listener takes the picture out, and the last owner lets it go.
    std::weak_ptr<Image> watch = picture;
    int stageCalls = 0;
    // Drops both owners while the event is still on its way from the layer to the stage.
    layer->addEventListener("poke", [&](Event&) {
        layer->removeChildren();
        picture.reset();
    });
    stage->addEventListener("poke", [&](Event&) { ++stageCalls; });
    watch.lock()->dispatchEventWith("poke", true);
    EXPECT_EQ(stageCalls, 1);
    // Once the dispatch is over nothing may hold on to the picture.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
