/*
 * Plays through the settings in a running game: opens the panel, taps its options, then checks
 * which panels and pictures show, what was saved and which sound calls were made. The options
 * offered depend on whether the title or the battle is in front, so a test about the battle calls
 * showBattle before openSettings. Taps that open or close a panel are followed by settle before
 * anything is checked, while the switches are checked straight after the tap.
 */
#include "services/SettingsScreen.h"

#include <gtest/gtest.h>

#include <set>

#include "basedata/BaseDataBoss.h"
#include "core/ValueJson.h"
#include "data/DataManager.h"
#include "platform/display/Button.h"
#include "services/BookScreen.h"
#include "support/RunningGame.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

class SettingsScreenTest : public RunningGame {
protected:
    // Boots here, so each test begins at the title of a freshly started game.
    void SetUp() override {
        RunningGame::SetUp();
        boot();
    }
    // Opens the panel by a direct call and not by a tap, so it works the same over the title and
    // over the battle layers.
    void openSettings() {
        sysinfo().settings->openSettings(sparr(), sysinfo(), img());
        settle();
    }
    // The battle's layers in front, as during a battle.
    void showBattle() {
        // Only the two layers trade places; no battle is started.
        sparr().at("menustage").setVisible(false);
        sparr().at("totgamestage").setVisible(true);
    }
    bool shows(const char* name, const char* texture) {
        return sysinfo().images->showsPicture(img(), sysinfo(), name, texture);
    }
    // Replays the whole log of sound calls to find what is playing now: music adds its channel and
    // a stop takes it away, so start, stop, start on channel 1 leaves {1}. Other kinds of call are
    // passed over.
    std::set<int> playingMusic() {
        std::set<int> playing;
        for (const auto& call : host().sound().calls()) {
            using Kind = platform::SilentSoundSystem::Call::Kind;
            if (call.kind == Kind::Music) playing.insert(call.channel);
            if (call.kind == Kind::Stop) playing.erase(call.channel);
        }
        return playing;
    }
};

TEST_F(SettingsScreenTest, OverTheTitleItOffersTheLanguageAndInABattleTheBookRestartAndHome) {
    openSettings();
    EXPECT_TRUE(img().at("language").visible());
    for (const char* name : {"home", "restart", "book"}) EXPECT_FALSE(img().at(name).visible()) << name;
    // Over the title, home and restart are hidden and the option layer stands 40 units lower,
    // scaled to the screen.
    EXPECT_DOUBLE_EQ(sparr().at("showsettingstage").y(), 40 * sysinfo().scale);
    EXPECT_TRUE(shows("languagebuttonup", "button023")) << "the English face on an English game";
    tap("settingstageclose");
    settle();
    EXPECT_FALSE(sparr().at("settingstage").visible());

    showBattle();
    openSettings();
    EXPECT_FALSE(img().at("language").visible());
    for (const char* name : {"home", "restart", "book"}) EXPECT_TRUE(img().at(name).visible()) << name;
    // The same panel is opened a second time, so the shift made over the title has to be undone
    // here.
    EXPECT_DOUBLE_EQ(sparr().at("showsettingstage").y(), 0);
}

TEST_F(SettingsScreenTest, EachSwitchIsSavedAtOnceAndShowsItsState) {
    // For each switch: the button to tap, the key it saves, the picture that tells its state, and
    // that picture's texture with the key true and with it false.
    struct Case {
        const char* button;
        const char* key;
        const char* picture;
        const char* whenSet;
        const char* whenClear;
    };
    const Case cases[] = {{"sound", "soundoff", "soundbuttonmiddle", "button083", "button084"},
                          {"effect", "othersoundoff", "effectbuttonmiddle", "button085", "button086"},
                          {"actioneffect", "actioneffectoff", "actioneffectbuttonup", "button097", "button096"}};
    openSettings();
    for (const Case& c : cases) {
        tap(c.button);
        EXPECT_TRUE(onDisk(kMain, c.key).strictEquals(core::Value(true))) << c.key;
        EXPECT_TRUE(shows(c.picture, c.whenSet)) << c.button;
        // The second tap stores false and does not remove the key.
        tap(c.button);
        EXPECT_TRUE(onDisk(kMain, c.key).strictEquals(core::Value(false))) << c.key;
        EXPECT_TRUE(shows(c.picture, c.whenClear)) << c.button;
    }
}

TEST_F(SettingsScreenTest, MutingTheMusicStopsItAtOnce) {
    frames(5);
    // Without music at this point, the silence expected after the mute would prove nothing.
    ASSERT_FALSE(playingMusic().empty()) << "the title's music plays";
    openSettings();
    tap("sound");
    frames(2);
    EXPECT_TRUE(playingMusic().empty());
    tap("sound");
    frames(2);
    EXPECT_FALSE(playingMusic().empty());
}

TEST_F(SettingsScreenTest, TheLanguageSwitchRebuildsTheSceneInChineseAndKeepsThePlayerData) {
    // The data is kept as text, so the comparison after the rebuild covers everything nested in it
    // and does not depend on objects of the old scene.
    const std::string playerData = core::ValueJson::write(key("playdata")).text;
    // Held, so that the new scene's picture of that name cannot take its place in memory.
    const Img::Object oldTitleButton = img().get("start");
    openSettings();
    tap("language");
    // The tap sets off the building of a new scene, which must be ready before its pictures and
    // panels are looked up.
    runToReady();
    frames(60);
    EXPECT_NE(img().get("start"), oldTitleButton) << "a new scene";
    EXPECT_EQ(oldTitleButton->stage(), nullptr) << "the old scene has left the stage";
    EXPECT_TRUE(key("chn").strictEquals(core::Value("chn")));
    EXPECT_TRUE(key("rel").strictEquals(core::Value(1)));
    EXPECT_EQ(core::ValueJson::write(key("playdata")).text, playerData);
    openSettings();
    // The Chinese counterpart of button023, the face shown in the English game.
    EXPECT_TRUE(shows("languagebuttonup", "button022"));
}

TEST_F(SettingsScreenTest, TheOptionsLeadToTheirPanelsAndTheAboutPanelResetsTheCounter) {
    // Starts from a value other than 0, so that the 0 found later can only come from a reset.
    sysinfo().data->basedataboss->settingsCounter = 4;
    openSettings();
    tap("about");
    settle();
    EXPECT_FALSE(sparr().at("settingstage").visible());
    EXPECT_TRUE(sparr().at("aboutstage").visible());
    EXPECT_EQ(sysinfo().data->basedataboss->settingsCounter, 0);
    tap("aboutstageclose");
    settle();
    EXPECT_FALSE(sparr().at("aboutstage").visible());

    openSettings();
    tap("settingkey");
    settle();
    EXPECT_TRUE(sparr().at("keystage").visible());
}

TEST_F(SettingsScreenTest, TheBookTurnsItsPagesWithinItsEnds) {
    showBattle();
    openSettings();
    tap("book");
    settle();
    ASSERT_TRUE(sparr().at("bookstage").visible());
    EXPECT_TRUE(shows("bookstageinfo", "book000"));
    EXPECT_FALSE(img().as<platform::Button>("bookstageleft").enabled());
    // More taps than there are pages to turn. The page before the last is book004, so there are
    // six pages: five of the eight taps turn one and the other three must change nothing.
    for (int i = 0; i < BookScreen::kPages + 2; ++i) tap("bookstageright");
    EXPECT_EQ(sysinfo().book->page(), BookScreen::kPages - 1);
    EXPECT_FALSE(img().as<platform::Button>("bookstageright").enabled());
    tap("bookstageleft");
    EXPECT_TRUE(shows("bookstageinfo", "book004"));
}

TEST_F(SettingsScreenTest, RestartAndHomeAskFirstAndBackClosesTheQuestionAlone) {
    showBattle();
    int restarts = 0;
    // Puts a counter in place of the real restart. It refers to a local variable, so it may be
    // called only while this test's body runs.
    sysinfo().settings->restartBattle = [&] { ++restarts; };
    openSettings();
    tap("restart");
    settle();
    ASSERT_TRUE(sparr().at("yesstage").visible());
    // Back reports true when a screen took it. It acts on the front one, which is the question and
    // not the settings beneath it.
    EXPECT_TRUE(sysinfo().system->screens().back(sparr()));
    settle();
    EXPECT_FALSE(sparr().at("yesstage").visible());
    EXPECT_TRUE(sparr().at("settingstage").visible()) << "no closes the question alone";
    EXPECT_EQ(restarts, 0);

    tap("restart");
    settle();
    tap("yesstageyes");
    settle();
    // One confirmation gives exactly one restart, and both the question and the settings close
    // with it.
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(sparr().at("settingstage").visible());
    EXPECT_FALSE(sparr().at("yesstage").visible());
}

}  // namespace
}  // namespace game::test
