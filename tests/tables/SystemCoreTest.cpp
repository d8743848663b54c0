/*
 * Checks the services shared by the screens: sound effects, passing messages and the loading
 * screen. The fixture joins a system object to a headless host whose sound system only records its
 * calls, and gives it two layers, `stage` for the screens and `bgstage` above it. Messages and
 * fades move on only when the host is told to run frames, at 60 a second, so each moment of their
 * life can be checked exactly.
 */
#include "tables/SystemCore.h"

#include <gtest/gtest.h>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "platform/app/HeadlessHost.h"
#include "platform/store/Store.h"
#include "support/TempFolder.h"
#include "ui/ImageFactory.h"
#include "ui/SystemPictures.h"

namespace game::test {
namespace {

using core::Value;
using Call = platform::SilentSoundSystem::Call;

// A system object on a headless runtime, with the two top layers on its stage.
class SystemCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.width = 360;
        settings.height = 640;
        // The settings must be complete, with the data in the test's own folder, before the host
        // is made from them.
        settings.dataFolder = temp.str();
        host = std::make_unique<platform::HeadlessHost>(settings);
        // The system holds plain pointers into the host, for the store and for the runtime, and
        // does not own them.
        system.store = &host->app().stores().open("Umbrafoldsysinfo");
        system.runtime = &host->app();
        system.display = std::make_shared<SystemPictures>();
        sysinfo.scale = 1;
        sysinfo.screenWidth = 360;
        sysinfo.screenHeight = 640;
        sysinfo.images = std::make_shared<ImageFactory>();
        sysinfo.textures = host->app().textureSource("eng");
        // `bgstage` is added last and so lies above `stage`.
        for (const char* name : {"stage", "bgstage"}) {
            auto layer = std::make_shared<platform::Container>();
            host->app().stage().addChild(layer);
            sparr.set(name, layer);
        }
    }

    // The paths of the effects played so far, in order; calls of another kind are skipped.
    std::vector<std::string> effects() const {
        std::vector<std::string> paths;
        for (const Call& call : host->sound().calls()) {
            if (call.kind == Call::Kind::Effect) paths.push_back(call.path);
        }
        return paths;
    }

    TempFolder temp;
    platform::HostSettings settings;
    // Declared before the system that points into it, so it is destroyed after it; the folder
    // above goes last of all.
    std::unique_ptr<platform::HeadlessHost> host;
    SystemCore system;
    Sysinfo sysinfo;
    SpArr sparr;
    Img img;
};

TEST_F(SystemCoreTest, SoundsOverlapAndAreSilentWhileEffectsAreOff) {
    system.playSound(sparr, "res/sound/clear.mp3");
    system.playSound(sparr, "res/sound/down.mp3");
    // The switch is read at each play, so it works at once in both directions. The sound asked for
    // in between is dropped and not played later.
    system.store->data().set("othersoundoff", true);
    system.playSound(sparr, "res/sound/get.mp3");
    system.store->data().set("othersoundoff", false);
    system.playSound(sparr, "res/sound/open.mp3");
    EXPECT_EQ(effects(), (std::vector<std::string>{"res/sound/clear.mp3", "res/sound/down.mp3", "res/sound/open.mp3"}));
}

TEST_F(SystemCoreTest, ASoundPathThatCouldLeaveTheAssetsIsRefused) {
    EXPECT_THROW(system.playSound(sparr, "../secret.mp3"), core::GameError);
    // Refused before the sound system hears of it: not even a call is recorded.
    EXPECT_TRUE(effects().empty());
}

TEST_F(SystemCoreTest, AMessageShowsAtOnceOverItsLayerAndGoesByItself) {
    const int before = sparr.at("stage").numChildren();
    system.showMessage(sparr, sysinfo, img, "info215", "stage");
    ASSERT_EQ(sparr.at("stage").numChildren(), before + 1);
    // The message's whole life, and two frames to spare.
    host->frames(static_cast<int>(SystemCore::kMessageFrames + SystemCore::kMessageFadeFrames) + 2);
    EXPECT_EQ(sparr.at("stage").numChildren(), before);
}

// The numbers are written out here so that a change of the constants shows as a change
// of what the player sees.
TEST_F(SystemCoreTest, AMessageStaysTwoSecondsThenFadesOverHalfASecond) {
    system.showMessage(sparr, sysinfo, img, "info215", "stage");
    // Holding the pointer lets the test read the message's parent after it has left the layer.
    const std::shared_ptr<platform::DisplayObject> message = sparr.at("stage").childAt(0);
    // Measured and not taken as 1, since the message may be partly transparent from the start.
    const double full = message->alpha();
    ASSERT_GT(full, 0);
    for (int frame = 1; frame <= 120; ++frame) {
        host->frames(1);
        ASSERT_EQ(message->alpha(), full) << "frame " << frame;
    }
    // The fade loses one thirtieth a frame: 29/30 of the full alpha at frame 121, half at 135,
    // 1/30 at 149. Frame 150 would reach 0, and there the message is removed instead.
    for (int frame = 121; frame < 150; ++frame) {
        host->frames(1);
        ASSERT_DOUBLE_EQ(message->alpha(), full * (150 - frame) / 30) << "frame " << frame;
        ASSERT_TRUE(message->parent()) << "frame " << frame;
    }
    host->frames(1);
    EXPECT_FALSE(message->parent()) << "gone on frame 150";
}

TEST_F(SystemCoreTest, ANewMessageTakesThePlaceOfOneStillShown) {
    const int before = sparr.at("stage").numChildren();
    system.showMessage(sparr, sysinfo, img, "info215", "stage");
    // The count before the message is the index of the newest child.
    const std::shared_ptr<platform::DisplayObject> first = sparr.at("stage").childAt(before);
    host->frames(10);
    system.showMessage(sparr, sysinfo, img, "info394", "stage");
    EXPECT_FALSE(first->parent()) << "two messages at the centre would hide each other's words";
    ASSERT_EQ(sparr.at("stage").numChildren(), before + 1);
    // More than the 150 frames of a message's life. The next one then finds its forerunner already
    // gone and must cope with having nothing to replace.
    host->frames(200);
    system.showMessage(sparr, sysinfo, img, "info215", "stage");
    EXPECT_EQ(sparr.at("stage").numChildren(), before + 1) << "after one has gone by itself";
}

TEST_F(SystemCoreTest, AMessageWithoutALayerShowsOverEveryScreen) {
    system.showMessage(sparr, sysinfo, img, "info214");
    // With no layer named, the message goes to `bgstage`, above the screens.
    EXPECT_EQ(sparr.at("bgstage").numChildren(), 1);
    EXPECT_EQ(sparr.at("stage").numChildren(), 0);
}

TEST_F(SystemCoreTest, AGainRisesWhileAPlainMessageStays) {
    // The two messages differ in their last argument, and separate layers make each the first
    // child of its own.
    system.showMessage(sparr, sysinfo, img, "info291", "stage", "get");
    system.showMessage(sparr, sysinfo, img, "info257", "bgstage", "");
    auto gain = sparr.at("stage").childAt(0);
    auto tip = sparr.at("bgstage").childAt(0);
    const double gainY = gain->y(), tipY = tip->y();
    host->frames(20);
    EXPECT_LT(gain->y(), gainY);
    EXPECT_EQ(tip->y(), tipY);
}

TEST_F(SystemCoreTest, AMessageOnALayerThatDoesNotExistFailsTheStep) {
    // `shopstage` is not registered in this fixture.
    EXPECT_THROW(system.showMessage(sparr, sysinfo, img, "info215", "shopstage"), core::GameError);
}

TEST_F(SystemCoreTest, TheLoadingPutsTheSourceInPlaceAndIsDoneAsItsScreenStartsToFade) {
    // The set-up gave an English source, so finding `chn` afterwards shows that loading replaced
    // it by the saved choice.
    system.store->data().set("chn", "chn");
    EXPECT_EQ(system.loadPhase, 0);
    system.startLoading(img, sysinfo, sparr);
    EXPECT_EQ(system.loadPhase, 2);
    ASSERT_TRUE(sysinfo.textures);
    EXPECT_EQ(sysinfo.textures->language(), "chn");
    ASSERT_TRUE(sparr.get(SystemCore::kLoadingLayer));
    EXPECT_EQ(sparr.get(SystemCore::kLoadingLayer)->parent(), sparr.get("bgstage").get());
    EXPECT_TRUE(img.at(SystemCore::kLoadingPicture).isShowing());
    EXPECT_EQ(img.at(SystemCore::kLoadingBackdrop).width(), 360);

    system.finishLoading(sparr);
    // Done before a single frame of the fade has run, so the game need not wait for the fade.
    EXPECT_TRUE(system.loadDone);
    const auto& layer = sparr.get(SystemCore::kLoadingLayer);
    // Half the fade: the layer is still visible, with an alpha strictly between 0 and 1. The
    // second run of frames is a whole fade and two more, well past the end.
    host->frames(static_cast<int>(SystemCore::kFadeSeconds * 60) / 2);
    EXPECT_TRUE(layer->visible());
    EXPECT_GT(layer->alpha(), 0);
    EXPECT_LT(layer->alpha(), 1);
    host->frames(static_cast<int>(SystemCore::kFadeSeconds * 60) + 2);
    EXPECT_FALSE(layer->visible());
    // Only the layer is hidden; the picture stays registered in `img`.
    EXPECT_TRUE(img.has(SystemCore::kLoadingPicture));
}

TEST_F(SystemCoreTest, AnyLanguageButChineseLoadsTheEnglishPictures) {
    // A language with no case of its own falls back to English.
    system.store->data().set("chn", "fra");
    system.startLoading(img, sysinfo, sparr);
    EXPECT_EQ(sysinfo.textures->language(), "eng");
}

}  // namespace
}  // namespace game::test
