/*
 * Follows a scene through start, frames, stop and dispose, and checks what happens to the root its
 * factory makes. The factory from makeScene() counts its calls and gives each CountingRoot an
 * EnterFrame listener and a tween, so the root's two counters show whether frames and tween time
 * reach it. The last two tests build scenes of their own, for a factory that throws and for a view
 * port with an offset.
 */
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Container.h"
#include "platform/display/CountingRenderer.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

using namespace platform;
using platform::testing::CapturedReports;
using platform::testing::texture;

namespace {

// Stands for the game's root: it boots on its own frames and keeps tweens and
// listeners of its own, the way the game's root does.
struct CountingRoot : Container {
    int frames = 0;
    int tweenSteps = 0;
};

class SceneTest : public ::testing::Test {
protected:
    std::unique_ptr<Scene> makeScene(ViewPort viewPort = {0, 0, 360, 640}) {
        return std::make_unique<Scene>(
            [this](Scene& scene) {
                ++made;
                auto root = std::make_shared<CountingRoot>();
                // The listener is stored in the root, so it captures a plain pointer; a shared one
                // would make the root own itself and never be freed.
                root->addEventListener(event::EnterFrame, [r = root.get()](Event&) { ++r->frames; });
                // The tween is long enough to be still running after the few frames a test
                // advances.
                scene.juggler().tween(root, 10)->onUpdate([r = root.get()] { ++r->tweenSteps; });
                return root;
            },
            viewPort);
    }
    // Valid only for a scene from makeScene() that has been started and not disposed: before and
    // after that the root is null, and other factories make other types.
    CountingRoot& rootOf(Scene& scene) { return static_cast<CountingRoot&>(*scene.root()); }
    int made = 0;
};

TEST_F(SceneTest, TheRootIsMadeOnceAtTheFirstStartAndAnnounced) {
    auto scene = makeScene();
    int announced = 0;
    // Must be added before start(), because the root is announced during that call.
    scene->addEventListener(event::RootCreated, [&](Event&) { ++announced; });
    EXPECT_EQ(scene->root(), nullptr);
    scene->start();
    ASSERT_NE(scene->root(), nullptr);
    EXPECT_EQ(scene->root()->stage(), &scene->stage());
    scene->stop();
    scene->start();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(scene->stage().stageWidth(), 360);
}

TEST_F(SceneTest, OnlyARunningSceneGetsFramesAndTweenTime) {
    auto scene = makeScene();
    scene->advanceFrame();
    scene->start();
    scene->advanceFrame();
    scene->stop();
    scene->advanceFrame();
    // Three frames were asked for, before the start, while running and after the stop; only the
    // middle one counts.
    EXPECT_EQ(rootOf(*scene).frames, 1);
    EXPECT_EQ(rootOf(*scene).tweenSteps, 1);
}

TEST_F(SceneTest, DisposeTearsDownEveryListenerTweenAndDelayedCall) {
    auto scene = makeScene();
    scene->start();
    // This second owner keeps the root alive through dispose(), so its listeners and stage can
    // still be examined.
    std::shared_ptr<DisplayObject> kept = scene->root();  // a table of the old game still holds it
    int late = 0;
    // With a delay of 0 the call would be due at the next frame, so only its removal can keep the
    // counter at 0.
    scene->juggler().delayedCall(0, [&] { ++late; });
    scene->dispose();
    EXPECT_EQ(scene->juggler().size(), 0u);
    EXPECT_FALSE(kept->hasEventListener(event::EnterFrame));
    EXPECT_EQ(kept->stage(), nullptr);
    EXPECT_EQ(scene->root(), nullptr);
    scene->start();
    // Gives any leftover call or listener its chance to run. No frame came before the dispose, so
    // both counters must still be 0.
    scene->advanceFrame();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(static_cast<CountingRoot&>(*kept).frames, 0);
}

TEST_F(SceneTest, AFailingRootFactoryIsReportedAndTheSceneRunsEmpty) {
    CapturedReports reports;
    Scene scene([](Scene&) -> std::shared_ptr<DisplayObject> { throw std::runtime_error("no textures"); },
                {0, 0, 100, 100});
    // The exception does not leave start(): it becomes a single report, and the scene takes frames
    // without a root.
    scene.start();
    scene.advanceFrame();
    EXPECT_EQ(scene.root(), nullptr);
    ASSERT_EQ(reports.messages.size(), 1u);
    EXPECT_NE(reports.messages[0].find("no textures"), std::string::npos);
}

TEST_F(SceneTest, TheViewPortOffsetsTouchesAndDrawing) {
    Scene scene(
        [](Scene&) {
            auto root = std::make_shared<Container>();
            root->addChild(std::make_shared<Image>(texture("image001", 10, 10)));
            return root;
        },
        {0, 40, 100, 100});
    scene.start();
    DisplayObject* target = nullptr;
    scene.stage().addEventListener(event::Touch, [&](Event& e) {
        target = e.as<TouchEvent>()->touches().front().target;
    });
    // The view port begins 40 below the window's top, so 45 - 40 = 5 falls on the 10 x 10 picture.
    scene.dispatchTouch(TouchPhase::Began, 5, 45);  // stage point (5, 5)
    auto picture = static_cast<Container&>(*scene.root()).childAt(0);
    EXPECT_EQ(target, picture.get());

    CountingRenderer renderer;
    // The window is as high as the offset and the view port together, 40 + 100.
    renderer.beginFrame(100, 140);
    scene.submitTo(renderer);
    renderer.endFrame();
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    // The picture sits at the root's origin, so its whole vertical offset comes from the view
    // port.
    EXPECT_FLOAT_EQ(renderer.lastFrame()[0].ty, 40);
}

}  // namespace
