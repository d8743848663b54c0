/*
 * Runs a whole application host without a window and checks what reaches the document, the scenes
 * and the renderer. Each test builds a HeadlessHost from the fixture's settings, hands it a
 * document or scene factory, moves it on with frames() or with direct calls on app(), and then
 * reads what was recorded. Listeners write into a Diary or into counters that the test owns and
 * they hold by reference. The tests ask for drawing themselves, through render or renderChanges,
 * so the running of frames and the drawing are checked apart.
 */
#include "platform/app/HeadlessHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/ErrorReporterGuard.h"
#include "support/TempFolder.h"

#include "platform/display/Container.h"
#include "platform/display/CountingRenderer.h"
#include "platform/display/ErrorReporter.h"
#include "platform/display/Image.h"
#include "platform/app/KeyCodes.h"

namespace fs = std::filesystem;
using platform::AppHost;
using platform::Container;
using platform::DisplayObject;
using platform::Event;
using platform::HeadlessHost;
using platform::HostSettings;
using platform::Scene;
using platform::TouchPhase;
using platform::ViewPort;

namespace {

// A document that keeps a diary of what reached it.
struct Diary {
    // The seconds each enterFrame event carried, so the size is also the number of frames the
    // document got.
    std::vector<double> frameTimes;
    // One list for all other types, so that the order between different types can be checked too.
    std::vector<std::string> events;
};

// The data folder is a member, so it outlives every host that a test body makes on it.
class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests read the width and the language back from the host and place scenes in a 360
        // by 640 view port, so a change here must be matched there.
        settings.width = 360;
        settings.height = 640;
        settings.language = "zh-TW";
        settings.dataFolder = data.path().string();
    }

    // Gives a factory and not a document, because the host calls it with itself as the argument.
    // The listeners hold the diary by reference, so it must exist for as long as events are sent.
    AppHost::DocumentFactory diaryDocument(Diary& diary) {
        return [&diary](AppHost& host) {
            auto document = std::make_shared<Container>();
            document->addEventListener("enterFrame", [&diary](Event& e) {
                diary.frameTimes.push_back(e.as<platform::EnterFrameEvent>()->passedTime());
            });
            // The closures copy only the pointer; it points at a string literal, which stays valid
            // after the loop.
            for (const char* type : {"activate", "deactivate", "keyDown"}) {
                document->addEventListener(type, [&diary, type](Event&) { diary.events.push_back(type); });
            }
            // The document is an empty container with nothing in it to hit, so touches are
            // listened for on the stage.
            host.stage().addEventListener("touch", [&diary](Event&) { diary.events.push_back("touch"); });
            return document;
        };
    }

    TempFolder data;
    HostSettings settings;
};

}  // namespace

// The factory runs inside hostDocument: the document is on the stage at once, while its first
// enterFrame comes only with frames().
TEST_F(HeadlessHostTest, TheDocumentLivesOnTheNativeStageAndGetsExactFrames) {
    HeadlessHost host(settings);
    Diary diary;
    host.app().hostDocument(diaryDocument(diary));
    ASSERT_TRUE(host.app().document());
    EXPECT_EQ(host.app().document()->stage(), &host.app().stage());
    EXPECT_EQ(host.app().stage().stageWidth(), 360);
    EXPECT_EQ(host.device().language(), "zh-TW");
    EXPECT_TRUE(diary.frameTimes.empty());
    host.frames(3);
    // Compared without a tolerance, because each frame passes the same fixed step and no measured
    // time.
    EXPECT_EQ(diary.frameTimes, std::vector<double>(3, 1.0 / 60.0));
}

// An exception from the factory does not leave hostDocument: it becomes one report with the
// exception's text, the document stays null and the next frame still runs.
TEST_F(HeadlessHostTest, AFailingDocumentIsReportedAndTheHostGoesOn) {
    std::vector<std::string> reports;
    // Held in an optional so that the capture can be ended before the checks; in_place builds the
    // guard where it stays, without a move.
    std::optional<game::test::ErrorReporterGuard> guard(std::in_place,
                                                        [&](const std::string& m) { reports.push_back(m); });
    HeadlessHost host(settings);
    host.app().hostDocument([](AppHost&) -> std::shared_ptr<DisplayObject> { throw std::runtime_error("no store"); });
    host.frames(1);
    guard.reset();
    EXPECT_FALSE(host.app().document());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no store"), std::string::npos);
}

// Four calls give two events, because only a change of state is passed on. The host starts out
// active, or the first setActive(false) would bring nothing.
TEST_F(HeadlessHostTest, ActivationChangesArePassedOnceAndKeysAndTouchesArrive) {
    HeadlessHost host(settings);
    Diary diary;
    host.app().hostDocument(diaryDocument(diary));
    host.app().setActive(false);
    host.app().setActive(false);  // focus lost and minimised: one deactivation
    host.app().setActive(true);
    host.app().setActive(true);
    host.app().key(platform::KeyCodes::Back);
    host.app().touch(TouchPhase::Began, 10, 10);
    EXPECT_EQ(diary.events, (std::vector<std::string>{"deactivate", "activate", "keyDown", "touch"}));
}

TEST_F(HeadlessHostTest, ScenesRunFromTheFrameAfterTheyAreMadeUntilDisposed) {
    HeadlessHost host(settings);
    std::shared_ptr<Scene> scene;
    int sceneFrames = 0;
    int timerCalls = 0;
    // The document makes its scene during a frame, as the start-up does.
    host.app().hostDocument([&](AppHost& app) {
        auto document = std::make_shared<Container>();
        document->addEventListener("enterFrame", [&](Event&) {
            // The listener runs in every frame, but only the first may make a scene. After dispose
            // the pointer is still set, so no second scene appears.
            if (scene) return;
            scene = app.createScene(
                [&](Scene& s) {
                    auto root = std::make_shared<Container>();
                    root->addEventListener("enterFrame", [&](Event&) { ++sceneFrames; });
                    s.juggler().delayedCall(0.5, [&] { ++timerCalls; });
                    return root;
                },
                ViewPort{0, 0, 360, 640});
            scene->start();
        });
        return document;
    });
    host.frames(1);
    ASSERT_TRUE(scene);
    // The scene was made and started inside this frame and must wait for the next one, so it stays
    // one frame behind the host.
    EXPECT_EQ(sceneFrames, 0);
    host.frames(29);
    EXPECT_EQ(sceneFrames, 29);
    EXPECT_EQ(timerCalls, 0);  // 29/60 s on the scene's clock
    // The 31st frame of the host is the 30th of the scene: 30/60 s reaches the 0.5 s of the
    // delayed call.
    host.frames(1);
    EXPECT_EQ(timerCalls, 1);
    scene->dispose();
    host.frames(5);
    // The five frames after dispose add nothing to the 30 that the scene had run.
    EXPECT_EQ(sceneFrames, 30);
}

TEST_F(HeadlessHostTest, ScenesDrawUnderTheNativeStageInTheOrderTheyWereMade) {
    HeadlessHost host(settings);
    auto textures = host.app().textureSource("eng");
    auto picture = [&](const char* name) {
        return [&textures, name](Scene&) { return std::make_shared<platform::Image>(textures->getTexture(name)); };
    };
    auto first = host.app().createScene(picture("image001"), ViewPort{0, 0, 360, 640});
    auto second = host.app().createScene(picture("image002"), ViewPort{0, 20, 360, 620});
    first->start();
    second->start();
    host.app().stage().addChild(std::make_shared<platform::Image>(textures->getTexture("image003")));
    platform::CountingRenderer renderer;
    host.app().render(renderer);
    // One quad for each picture, in drawing order: the native picture comes last and so lies over
    // both scenes.
    ASSERT_EQ(renderer.lastFrame().size(), 3u);
    EXPECT_EQ(renderer.lastFrame()[0].texture->name(), "image001");
    EXPECT_EQ(renderer.lastFrame()[1].texture->name(), "image002");
    EXPECT_EQ(renderer.lastFrame()[1].ty, 20);  // placed at its view port
    EXPECT_EQ(renderer.lastFrame()[2].texture->name(), "image003");
    EXPECT_EQ(renderer.screenWidth(), 360);
    second.reset();  // a scene nobody holds is gone
    host.app().render(renderer);
    EXPECT_EQ(renderer.lastFrame().size(), 2u);
}

// A window's renderer keeps its last frame: it is walked again only for a change in a
// scene or on the native stage, or when it lost that frame.
TEST_F(HeadlessHostTest, AKeepingRendererIsGivenAFrameOnlyWhenSomethingChanged) {
    HeadlessHost host(settings);
    auto textures = host.app().textureSource("eng");
    // The test keeps its own handles to both pictures so that it can change them once they are on
    // display.
    auto inScene = std::make_shared<platform::Image>(textures->getTexture("image001"));
    auto scene = host.app().createScene([&](Scene&) { return inScene; }, ViewPort{0, 0, 360, 640});
    scene->start();
    auto native = std::make_shared<platform::Image>(textures->getTexture("image003"));
    host.app().stage().addChild(native);
    platform::CountingRenderer renderer;
    // Makes the change, runs one frame and offers the result to the renderer. The count it returns
    // is the total so far, so the same number twice means that the renderer was given nothing new.
    const auto framesAfter = [&](const auto& change, bool lost = false) {
        change();
        host.frames(1);
        host.app().renderChanges(renderer, lost);
        return renderer.frames();
    };
    // The first call counts without any change, since the renderer has no frame yet.
    EXPECT_EQ(framesAfter([] {}), 1u);
    EXPECT_EQ(framesAfter([] {}), 1u) << "nothing changed";
    EXPECT_EQ(framesAfter([] {}, true), 2u) << "the renderer lost its frame";
    EXPECT_EQ(framesAfter([&] { inScene->setY(4); }), 3u);
    EXPECT_EQ(renderer.lastFrame()[0].ty, 4);
    EXPECT_EQ(framesAfter([&] { native->setVisible(false); }), 4u);
    EXPECT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(framesAfter([&] { native->setVisible(false); }), 4u) << "hidden again is no change";
    EXPECT_EQ(framesAfter([&] { scene.reset(); }), 5u) << "a scene that went";
    // The scene is gone and the native picture still hidden, so the fifth frame is an empty one;
    // it must be given all the same, or the old picture would stay in view.
    EXPECT_TRUE(renderer.lastFrame().empty());
}

TEST_F(HeadlessHostTest, TheScriptHooksDriveTheHostAndScreenshotsNeedACapture) {
    HeadlessHost host(settings);
    Diary diary;
    host.app().hostDocument(diaryDocument(diary));
    platform::ScriptHost hooks = host.scriptHost();
    hooks.frame();
    hooks.activation(false);
    // The key comes after the deactivation and still arrives: an inactive host does not hold keys
    // back.
    hooks.key(65);
    EXPECT_EQ(diary.frameTimes.size(), 1u);
    EXPECT_EQ(diary.events, (std::vector<std::string>{"deactivate", "keyDown"}));
    // The hooks point at the host's own stores, not at a copy.
    EXPECT_EQ(hooks.stores, &host.app().stores());
    EXPECT_THROW(hooks.screenshot("x.png"), core::GameError);
}
