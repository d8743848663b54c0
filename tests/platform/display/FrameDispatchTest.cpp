/*
 * Checks how frames, keys and activation travel from the stage to the objects below it. Most tests
 * build a small tree of named containers, let each listener write its name into one shared list
 * and compare that list after advanceFrame. The first group covers the rules within a frame: the
 * order, what joins or leaves during it, and errors. The later tests change the tree and the
 * listeners between frames to check that kept listener lists follow, and that the change count
 * moves only for what may show.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Container.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/tween/DelayedCall.h"

using namespace platform;
using platform::testing::CapturedReports;

namespace {

class FrameDispatchTest : public ::testing::Test {
protected:
    // Attaches the container at once, so the order of these calls is the child order that the
    // frames follow.
    std::shared_ptr<Container> layer(const std::string& name, Container& parent) {
        auto c = std::make_shared<Container>();
        c->setName(name);
        parent.addChild(c);
        return c;
    }
    // Holds the object by reference: a listener that owned the object it is attached to would keep
    // it alive for ever.
    void listen(DisplayObject& o) {
        o.addEventListener(event::EnterFrame, [this, &o](Event&) { order.push_back(o.name()); });
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
    std::vector<std::string> order;
};

TEST_F(FrameDispatchTest, FramesGoDepthFirstParentsBeforeChildrenInChildOrder) {
    auto a = layer("a", *stage);
    auto a1 = layer("a1", *a);
    auto a2 = layer("a2", *a);
    auto b = layer("b", *stage);
    // Listeners are added in another order than the tree's, so the expected order can come only
    // from the tree.
    for (Container* o : {b.get(), a2.get(), a.get(), a1.get()}) listen(*o);
    stage->setName("stage");
    listen(*stage);
    stage->advanceFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "a", "a1", "a2", "b"}));
}

// What counts is the connection to the stage: a hidden branch still gets frames, an object without
// a parent does not.
TEST_F(FrameDispatchTest, HiddenObjectsOnStageGetFramesAndDetachedOnesDoNot) {
    auto hidden = layer("hidden", *stage);
    hidden->setVisible(false);
    auto insideHidden = layer("insideHidden", *hidden);
    auto detached = std::make_shared<Container>();
    detached->setName("detached");
    for (Container* o : {hidden.get(), insideHidden.get(), detached.get()}) listen(*o);
    stage->advanceFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"hidden", "insideHidden"}));
}

TEST_F(FrameDispatchTest, ListenerAddedDuringAFrameFirstRunsOnTheNextFrame) {
    auto a = layer("a", *stage);
    // Being later is the point: b has not had its turn when its listener is added, and it must
    // still wait for the next frame.
    auto b = layer("b", *stage);  // later in the order than a
    int bCalls = 0;
    bool added = false;
    a->addEventListener(event::EnterFrame, [&](Event&) {
        // Adds the listener once only; otherwise each frame would add another and the count would
        // not stay at 1.
        if (added) return;
        added = true;
        b->addEventListener(event::EnterFrame, [&](Event&) { ++bCalls; });
    });
    stage->advanceFrame();
    EXPECT_EQ(bCalls, 0);
    stage->advanceFrame();
    EXPECT_EQ(bCalls, 1);
}

TEST_F(FrameDispatchTest, ObjectAddedDuringAFrameWaitsAndObjectRemovedBeforeItsTurnGetsNothing) {
    auto a = layer("a", *stage);
    auto doomed = layer("doomed", *stage);
    auto newcomer = std::make_shared<Container>();
    newcomer->setName("newcomer");
    listen(*doomed);
    listen(*newcomer);
    a->addEventListener(event::EnterFrame, [&](Event&) {
        // The listener runs again in the second frame, when the one is already off the stage and
        // the other on it, so both steps ask for the parent first.
        if (doomed->parent()) stage->removeChild(doomed.get());
        if (!newcomer->parent()) stage->addChild(newcomer);
    });
    stage->advanceFrame();
    // Both already had listeners: doomed lost its turn by leaving, and newcomer arrived after the
    // frame had begun.
    EXPECT_TRUE(order.empty());
    stage->advanceFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"newcomer"}));
}

// A removal takes effect within the running frame even on another object, whereas an added
// listener has to wait.
TEST_F(FrameDispatchTest, ListenerRemovingAnotherObjectsListenerDuringTheFrameStopsIt) {
    auto a = layer("a", *stage);
    auto b = layer("b", *stage);
    int bCalls = 0;
    ListenerId bListener = b->addEventListener(event::EnterFrame, [&](Event&) { ++bCalls; });
    a->addEventListener(event::EnterFrame, [&](Event&) { b->removeEventListener(bListener); });
    stage->advanceFrame();
    EXPECT_EQ(bCalls, 0);
}

TEST_F(FrameDispatchTest, AThrowingListenerIsReportedOnceAFrameAndTheFramesGoOn) {
    CapturedReports reports;
    auto a = layer("a", *stage);
    auto b = layer("b", *stage);
    int bCalls = 0;
    bool thrown = false;
    a->addEventListener(event::EnterFrame, [&](Event&) {
        // Throws in the first frame only, so the count of reports must stay at 1 after the second.
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("missing texture");
        }
    });
    b->addEventListener(event::EnterFrame, [&](Event&) { ++bCalls; });
    // A delay of 0 is due at the first advance, so the call leaves the juggler in the same frame
    // that throws.
    auto timer = stage->juggler().delayedCall(0, [] {});
    stage->advanceFrame();
    EXPECT_EQ(reports.messages.size(), 1u);
    EXPECT_EQ(bCalls, 1);
    EXPECT_FALSE(stage->juggler().contains(timer.get()));  // the clock still advanced
    stage->advanceFrame();
    EXPECT_EQ(reports.messages.size(), 1u);
    EXPECT_EQ(bCalls, 2);
}

TEST_F(FrameDispatchTest, FramesCarryTheirTimeAndAdvanceTheJuggler) {
    double passed = 0;
    stage->addEventListener(event::EnterFrame, [&](Event& e) { passed = e.as<EnterFrameEvent>()->passedTime(); });
    stage->advanceFrame();
    // The event and the juggler move by the same fixed step, so after one frame both stand at 1/60
    // s.
    EXPECT_DOUBLE_EQ(passed, 1.0 / 60);
    EXPECT_DOUBLE_EQ(stage->juggler().elapsedTime(), 1.0 / 60);
    EXPECT_EQ(stage->frameCount(), 1u);
}

TEST_F(FrameDispatchTest, KeysAndActivationReachEveryConnectedObject) {
    auto hidden = layer("hidden", *stage);
    hidden->setVisible(false);
    int key = 0;
    std::vector<std::string> activation;
    hidden->addEventListener(event::KeyDown, [&](Event& e) {
        key = e.as<KeyboardEvent>()->keyCode();
        // With the default prevented by this listener, dispatchKey returns true.
        e.preventDefault();
    });
    // One listener sits on a hidden child and the other on the stage itself, so the two events
    // together show that both ends of the tree are reached.
    hidden->addEventListener(event::Deactivate, [&](Event&) { activation.push_back("deactivate"); });
    stage->addEventListener(event::Activate, [&](Event&) { activation.push_back("activate"); });
    EXPECT_TRUE(stage->dispatchKey(27));
    EXPECT_EQ(key, 27);
    stage->dispatchActivation(false);
    stage->dispatchActivation(true);
    EXPECT_EQ(activation, (std::vector<std::string>{"deactivate", "activate"}));
}

}  // namespace

namespace {

// The listeners of a frame are found once and kept: every change below a kept list
// must reach it, however deep, whether the list was found for frames or for keys.
TEST_F(FrameDispatchTest, KeptListenerListsFollowEveryChangeBelowThem) {
    auto a = layer("a", *stage);
    // The container between them has no handle here; it lives on because a owns it. This puts the
    // new listener three levels below the stage.
    auto deep = layer("deep", *layer("a1", *a));
    auto b = layer("b", *stage);
    listen(*b);
    // Empties the record, runs one frame and returns a copy, so each check sees that frame alone.
    const auto frameOrder = [&] {
        order.clear();
        stage->advanceFrame();
        return order;
    };
    // The first frame finds the listeners, b alone; from here on each change has to correct what
    // was kept.
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"b"}));
    const ListenerId deepListener =
        deep->addEventListener(event::EnterFrame, [&](Event&) { order.push_back("deep"); });
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"deep", "b"})) << "a listener added below a kept list";
    stage->setChildIndex(b.get(), 0);
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"b", "deep"})) << "children reordered";
    auto moved = layer("moved", *deep);
    listen(*moved);
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"b", "deep", "moved"})) << "a listening child added";
    // The moved child is now heard right after b, its new parent, and before deep.
    b->addChild(moved);
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"b", "moved", "deep"})) << "a child moved to another parent";
    deep->removeEventListener(deepListener);
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"b", "moved"})) << "a listener removed";
    b->removeChild(moved.get());
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"b"})) << "a listening child removed";
    int keys = 0;
    deep->addEventListener(event::KeyDown, [&](Event&) { ++keys; });
    // This first key makes the listener list for keys, which the dispose below must then reach as
    // well.
    stage->dispatchKey(4);
    a->dispose();
    stage->dispatchKey(4);
    EXPECT_EQ(keys, 1) << "a disposed subtree hears no more keys";
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"b"}));
}

// The kept lists change only when an object begins or stops listening to a type, and
// a picture without listeners comes and goes without touching them: each of these
// still reaches the frames.
TEST_F(FrameDispatchTest, KeptListenerListsFollowPicturesAndListenersOfOneType) {
    auto layerA = layer("a", *stage);
    listen(*layerA);
    auto picture = std::make_shared<Image>();
    picture->setName("picture");
    const auto frameOrder = [&] {
        order.clear();
        stage->advanceFrame();
        return order;
    };
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a"}));
    layerA->addChild(picture);
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a"})) << "a picture without listeners added";
    const ListenerId first = picture->addEventListener(event::EnterFrame, [&](Event&) { order.push_back("first"); });
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a", "first"})) << "the picture's first listener";
    // The picture already listens to this type, so its place in the frame stays the same and only
    // its own listeners grow.
    picture->addEventListener(event::EnterFrame, [&](Event&) { order.push_back("second"); });
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a", "first", "second"})) << "a second of the type";
    // One listener of the type is left, so the picture must not drop out of the frames yet.
    picture->removeEventListener(first);
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a", "second"})) << "one of two removed";
    picture->removeEventListeners(event::EnterFrame);
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a"})) << "the last removed";
    // Neither list may keep the picture once it listens no more: it goes, and is gone.
    const ListenerId again = picture->addEventListener(event::EnterFrame, [&](Event&) { order.push_back("again"); });
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a", "again"}));
    picture->removeEventListener(again);
    layerA->removeChild(picture.get());
    // The test's handle was the last owner, so the next frame must not reach for the picture.
    picture.reset();
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a"})) << "a picture that stopped listening, removed";
    auto listening = std::make_shared<Image>();
    listening->setName("listening");
    // Listens before it is added: no listener changes afterwards, so the adding alone must bring
    // it into the frames.
    listen(*listening);
    layerA->addChild(listening);
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a", "listening"})) << "a listening picture added";
    layerA->removeChild(listening.get());
    EXPECT_EQ(frameOrder(), (std::vector<std::string>{"a"})) << "a listening picture removed";
}

// A frame of the same count looks the same: only a change that may show counts.
TEST_F(FrameDispatchTest, OnlyChangesThatMayShowCountAsChanges) {
    auto image = std::make_shared<Image>();
    stage->addChild(image);
    // Tells whether the change moved the count, which is shared by all display objects; only the
    // difference around the call says anything.
    const auto counted = [&](const auto& change) {
        const std::uint64_t before = DisplayObject::changeCount();
        change();
        return DisplayObject::changeCount() != before;
    };
    EXPECT_TRUE(counted([&] { image->setX(3); }));
    EXPECT_FALSE(counted([&] { image->setX(3); })) << "the same value again";
    EXPECT_TRUE(counted([&] { image->setVisible(false); }));
    EXPECT_TRUE(counted([&] { image->setAlpha(0.5); }));
    EXPECT_FALSE(counted([&] { image->setAlpha(0.5); }));
    EXPECT_TRUE(counted([&] { image->setRotation(1); }));
    EXPECT_TRUE(counted([&] { image->setTexture(platform::testing::texture("t", 2, 2)); }));
    // An empty container draws nothing, yet adding it counts: it is enough that a change may show.
    EXPECT_TRUE(counted([&] { stage->addChild(std::make_shared<Container>()); }));
    // A listener alters nothing that is drawn, so adding one must not cause a new drawing.
    EXPECT_FALSE(counted([&] { image->addEventListener(event::EnterFrame, [](Event&) {}); }));
    // The listener just added does run in this frame, but sending events is no change in itself.
    EXPECT_FALSE(counted([&] { stage->advanceFrame(); })) << "a frame where nothing moves";
}

}  // namespace
