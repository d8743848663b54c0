/*
 * Sends touches and the back key to the title screen and checks two things: the logo gift, where
 * the sixth accepted touch grants boss 1, and which screen counts as the one on top. The first
 * fixture puts together a few layers and services on a headless host, while the second boots the
 * game and opens its real screens. The touch count lives in the base data, not in the menu flow,
 * so it lasts between touches and starts again with a new data manager. A touch on a covered or
 * hidden logo must leave the count, the sound and the player's data as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "basedata/BaseDataBoss.h"
#include "boot/BootFixture.h"
#include "boot/ServiceWiring.h"
#include "platform/app/KeyCodes.h"
#include "tables/ScreenStack.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"
#include "platform/app/HeadlessHost.h"
#include "screens/progress/MenuFlow.h"
#include "services/SettingsScreen.h"
#include "screens/title/TitleScreenBuild.h"
#include "tables/BattleFlow.h"
#include "turns/BattleParts.h"
#include "ui/BuildContext.h"
#include "ui/ImageFactory.h"

using core::Value;
using L = game::PlayerDataLayout;
using Start = game::BuildContext::Start;

namespace {

constexpr int kLogoBoss = 1;
const std::string kClick = "res/sound/click.mp3";

// The title screen as the scene builder leaves it, with the layers around it that can
// cover it (a battle below, a menu screen and a panel above), and the menu flow's
// touch routing started as at the end of the boot.
class LogoGiftTest : public game::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        startGame();
        platform::HostSettings settings;
        settings.dataFolder = (folder / "host").string();
        // The host has to exist before the lines below, which take the runtime and the texture
        // source from its app.
        host = std::make_unique<platform::HeadlessHost>(settings);
        sysinfo.system->runtime = &host->app();
        sysinfo.scale = 1.5;
        sysinfo.screenWidth = 540;
        sysinfo.screenHeight = 960;
        sysinfo.textures = host->app().textureSource("eng");
        sysinfo.images = std::make_shared<game::ImageFactory>();
        game::ServiceWiring::install(sysinfo);
        sysinfo.battleFlow = game::BattleParts::newFlow();
        sysinfo.data->deriveAll(sysinfo);

        stage->addChild(stageLayer);
        spArr.set("stage", stageLayer);
        const game::BuildContext build(img, sysinfo, spArr);
        // The order of these calls is the stacking order. The battle layer goes in before the menu
        // and so lies under it; floorstage joins menustage only after the title is built and so
        // lies over the title.
        build.addLayer("totgamestage", "stage", Start::Hidden);
        build.addLayer("menustage", "stage");
        game::TitleScreenBuild::build(build, "menustage");
        build.addLayer("floorstage", "menustage", Start::Hidden);
        build.addLayer("shopstage", "stage", Start::Hidden);
        build.addLayer("versionstage", "stage", Start::Hidden);
        // Comes last, when the tables it is handed already hold the layers and the logo.
        sysinfo.menuFlow->afterStart(img, sysinfo, spArr);
    }

    platform::DisplayObject& logo() { return img.at("logo"); }
    // Uses the logo's own x and y as stage coordinates, which holds as long as the layers around
    // it stand at the origin and are not scaled.
    platform::Point centre() { return {logo().x() + logo().width() / 2, logo().y() + logo().height() / 2}; }
    void tap(platform::Point at) {
        stage->dispatchTouch(platform::TouchPhase::Began, at.x, at.y);
        stage->dispatchTouch(platform::TouchPhase::Ended, at.x, at.y);
    }
    void tapLogo(int times = 1) {
        for (int i = 0; i < times; ++i) tap(centre());
    }
    int count() const { return sysinfo.data->basedataboss->count; }
    // Counts only the click sound, so other sounds played meanwhile do not disturb the number.
    int clicks() const {
        int n = 0;
        for (const auto& call : host->sound().calls()) n += call.path == kClick;
        return n;
    }
    bool giftGiven() { return sysinfo.playerData.get(L::bosses).get(kLogoBoss).isPresent(); }
    // Searches the object and everything below it, depth first, for a texture, so the test need
    // not know under which name or layer the message is added. An object that is no container ends
    // its branch. Visibility is not looked at: a hidden object with the texture is found too.
    bool showsMessage(const platform::DisplayObject& object, const std::string& texture) {
        if (object.textureName() == texture) return true;
        const auto* container = dynamic_cast<const platform::Container*>(&object);
        if (!container) return false;
        for (const auto& child : container->children()) {
            if (showsMessage(*child, texture)) return true;
        }
        return false;
    }

    // Declared first and therefore destroyed last of these members, so the stage and the tables
    // are gone before the host is.
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(540, 960);
    std::shared_ptr<platform::Container> stageLayer = std::make_shared<platform::Container>();
    game::SpArr spArr;
    game::Img img;
};

TEST_F(LogoGiftTest, FiveTouchesClickAndTheSixthGivesBossOneOnce) {
    tapLogo(5);
    EXPECT_EQ(clicks(), 5);
    EXPECT_EQ(count(), 5);
    EXPECT_FALSE(giftGiven());
    EXPECT_FALSE(showsMessage(*stageLayer, "info291"));

    tapLogo();
    EXPECT_EQ(clicks(), 5) << "the sixth touch plays no click";
    ASSERT_TRUE(giftGiven());
    EXPECT_TRUE(showsMessage(*stageLayer, "info291"));

    const Value start = sysinfo.data->bossSkillStart.get(kLogoBoss);
    const Value working = sysinfo.playerData.get(L::bosses).get(kLogoBoss);
    const Value kept = saved().get(L::bosses).get(kLogoBoss);
    EXPECT_EQ(working, start);
    EXPECT_EQ(kept, start);
    // Equal content is not enough: the working entry, the saved one and the base table must be
    // three separate objects. With a shared one, a skill raised in play would also change the save
    // or the start values.
    EXPECT_FALSE(working.sameRef(kept));
    EXPECT_FALSE(working.sameRef(start));
    EXPECT_FALSE(kept.sameRef(start));
    EXPECT_EQ(savedOnDisk().get(L::bosses).get(kLogoBoss), start) << "the grant is flushed at once";

    tapLogo(6);
    EXPECT_EQ(clicks(), 5) << "with boss 1 owned the logo does nothing";
    EXPECT_EQ(count(), 6);
}

TEST_F(LogoGiftTest, TheGiftHandsTheProgressOverOnTheLeaderboardTarget) {
    // Set before the touches, because the hand-over is expected together with the grant on the
    // sixth one.
    store().data()["state"] = 1;
    tapLogo(6);
    EXPECT_EQ(store().data().get("scoreupdata"), Value(true));
    EXPECT_EQ(store().data().get("scoreid"), Value("ufdKilled"));
}

TEST_F(LogoGiftTest, TouchesElsewhereNeitherCountNorResetTheCount) {
    tapLogo(3);
    // Five past the right edge at the logo's own height, so only the horizontal position makes
    // this a miss. Three touches before and three after reach six only if the misses neither add
    // to the count nor clear it.
    tap({logo().x() + logo().width() + 5, centre().y});
    tap({10, 10});
    EXPECT_EQ(count(), 3);
    tapLogo(3);
    EXPECT_TRUE(giftGiven());
}

TEST_F(LogoGiftTest, RefusedTouchesDoNothingAtAll) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // A function and not a stored point, so the logo's position is read when the touch is
        // sent.
        std::function<platform::Point()> where;
    };
    const auto onLogo = [this] { return centre(); };
    // Returns a function that shows the given layer when the case is arranged. The name is
    // captured as a pointer, which stays valid because string literals are passed.
    const auto show = [this](const char* layer) { return [this, layer] { spArr.at(layer).setVisible(true); }; };
    const auto nothing = [] {};
    // The four border cases touch exactly on an edge, so a logo at x = 100 must refuse x = 100:
    // the area that counts lies strictly inside.
    const std::vector<Case> cases = {
        {"left border", nothing, [this] { return platform::Point{logo().x(), centre().y}; }},
        {"right border", nothing, [this] { return platform::Point{logo().x() + logo().width(), centre().y}; }},
        {"top border", nothing, [this] { return platform::Point{centre().x, logo().y()}; }},
        {"bottom border", nothing, [this] { return platform::Point{centre().x, logo().y() + logo().height()}; }},
        {"below the logo", nothing, [this] { return platform::Point{centre().x, logo().y() + logo().height() + 1}; }},
        {"logo hidden", [this] { logo().setVisible(false); }, onLogo},
        {"title hidden", [this] { spArr.at("startstage").setVisible(false); }, onLogo},
        {"menu hidden", [this] { spArr.at("menustage").setVisible(false); }, onLogo},
        {"a battle runs", show("totgamestage"), onLogo},
        {"a menu screen lies over the title", show("floorstage"), onLogo},
        {"a panel lies over the title", show("shopstage"), onLogo},
        {"the version panel lies over everything", show("versionstage"), onLogo},
        {"boss 1 already owned",
         [this] {
             // Copied so that the player's entry is not the base table's own object.
             const Value levels = sysinfo.data->deepCopy(sysinfo.data->bossSkillStart.get(0));
             sysinfo.playerData.get(L::bosses).set(kLogoBoss, levels);
         },
         onLogo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Read after arrange(), since the last case changes this very entry and must find it
        // untouched afterwards.
        const Value before = sysinfo.playerData.get(L::bosses).get(kLogoBoss);
        // Six touches, as many as the gift takes, so a case that wrongly let them through would
        // show it in the count and in the boss entry.
        for (int i = 0; i < 6; ++i) tap(c.where());
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(clicks(), 0);
        EXPECT_TRUE(sysinfo.playerData.get(L::bosses).get(kLogoBoss).strictEquals(before));
        EXPECT_FALSE(saved().get(L::bosses).get(kLogoBoss).isPresent());

        // Undoes what any of the cases may have arranged, whichever one ran. Something left over,
        // such as a layer still covering the title, would have the next case refused for the wrong
        // reason.
        logo().setVisible(true);
        for (const char* layer : {"startstage", "menustage"}) spArr.at(layer).setVisible(true);
        for (const char* layer : {"totgamestage", "floorstage", "shopstage", "versionstage"}) {
            spArr.at(layer).setVisible(false);
        }
        sysinfo.playerData.get(L::bosses).set(kLogoBoss, Value());
        sysinfo.data->basedataboss->count = 0;
        host->sound().clearCalls();
    }
    // Shows that this arrangement does accept a touch, so the refusals above were not caused by a
    // title that never reacts.
    tapLogo();
    EXPECT_EQ(count(), 1) << "the title counts again once nothing covers it";
}

TEST_F(LogoGiftTest, ANewSceneStartsTheCountAgain) {
    tapLogo(5);
    // Five touches are already counted, so a count that outlived the old manager would make the
    // next touch the sixth and give the gift. afterStart() is not called again: the routing set up
    // earlier has to reach the new manager through sysinfo.
    sysinfo.data = std::make_shared<game::DataManager>();  // what a restart of the scene brings
    game::ServiceWiring::install(sysinfo);
    sysinfo.data->loadBaseData(sysinfo);
    tapLogo();
    EXPECT_FALSE(giftGiven());
    EXPECT_EQ(count(), 1);
}

// The booted game on its title screen, on a build target of the test's choice: the
// screens the title opens, by the title's buttons, and the back key as the device
// delivers it. The settings panel has no title button yet and is opened directly.
class TitleScreensTest : public game::test::BootFixture {
protected:
    void boot(int target) {
        // A test may boot several targets one after another, so the game that is running is
        // stopped first.
        stop();
        start(target);
        runToReady();
        frames(kSlideFrames);  // the loading screen fades out over the title
    }
    game::ScreenStack& screens() { return root()->sysinfo.system->screens(); }
    game::SpArr& spArr() { return root()->sparr; }
    std::string top() { return screens().top(spArr()); }
    bool pressBack() {
        // The result says whether the app took the key or left it to the device's default. The
        // frames after it let a closing screen slide out, so callers can check visibility at once.
        const bool taken = host().app().key(platform::KeyCodes::Back);
        frames(kSlideFrames);
        return taken;
    }
    void open(const std::string& screen) {
        // Opening the settings directly also lets a test put them over another screen, where the
        // title's buttons are covered.
        if (screen == "settingstage") {
            root()->sysinfo.settings->openSettings(spArr(), root()->sysinfo, root()->img);
        } else {
            tap(kOpeners.at(screen));
        }
        frames(kSlideFrames);
    }
    void tap(const std::string& button) {
        const platform::Point at = root()->img.at(button).bounds(nullptr).centre();
        host().app().touch(platform::TouchPhase::Began, at.x, at.y);
        host().app().touch(platform::TouchPhase::Ended, at.x, at.y);
    }

    static constexpr int kSlideFrames = 40;  // a slide in or out takes half a second
    static constexpr const char* kFromTitle[] = {"floorstage", "floor2stage", "rankstage", "settingstage",
                                                 "getappstage"};
    // settingstage has no entry, so open() must deal with it before the lookup: at() throws on a
    // missing key.
    inline static const std::map<std::string, std::string> kOpeners = {
        {"floorstage", "start"}, {"floor2stage", "encounterstart"}, {"rankstage", "rank"}, {"getappstage", "rate"}};
};

TEST_F(TitleScreensTest, EachScreenTheTitleOpensIsOnTopAndTheBackKeyClosesIt) {
    for (int target : {0, 1, 2}) {
        boot(target);
        // Asserted and not just expected, because the steps below make sense only when they start
        // from the title.
        ASSERT_EQ(top(), "startstage") << target;
        for (const char* screen : kFromTitle) {
            SCOPED_TRACE(std::string(screen) + " on target " + std::to_string(target));
            open(screen);
            EXPECT_EQ(top(), screen);
            EXPECT_FALSE(screens().isOnTop(spArr(), "startstage"));
            EXPECT_TRUE(pressBack()) << "the screen took the key";
            EXPECT_FALSE(spArr().at(screen).visible());
            EXPECT_EQ(top(), "startstage");
        }
        EXPECT_EQ(pressBack(), target == 0) << "on the title the key keeps its default, but on the first phone";
        EXPECT_EQ(top(), "startstage");
    }
}

TEST_F(TitleScreensTest, ThePanelOnTopClosesFirstThenTheScreenUnderIt) {
    boot(1);
    for (const char* screen : {"floorstage", "floor2stage", "rankstage"}) {
        SCOPED_TRACE(screen);
        open(screen);
        open("settingstage");
        EXPECT_EQ(top(), "settingstage");
        EXPECT_FALSE(screens().isOnTop(spArr(), screen));
        EXPECT_TRUE(screens().isOnTop(spArr(), "showsettingstage")) << "the panel's own layer is part of it";

        // One key press closes one level: the panel goes while the screen under it stays visible,
        // and only the second press returns to the title.
        EXPECT_TRUE(pressBack());
        EXPECT_FALSE(spArr().at("settingstage").visible());
        EXPECT_TRUE(spArr().at(screen).visible());
        EXPECT_EQ(top(), screen);

        EXPECT_TRUE(pressBack());
        EXPECT_EQ(top(), "startstage");
    }
}

TEST_F(TitleScreensTest, TheLogoGiftCountsOnlyWhileTheTitleIsOnTop) {
    boot(0);
    // A reference into the running game's data, so it follows each touch without being read again.
    // It belongs to this boot and must not be used after another one.
    auto& count = root()->sysinfo.data->basedataboss->count;
    const platform::DisplayObject& logo = root()->img.at("logo");
    const auto tapLogo = [&] {
        const double x = logo.x() + logo.width() / 2, y = logo.y() + logo.height() / 2;
        host().app().touch(platform::TouchPhase::Began, x, y);
        host().app().touch(platform::TouchPhase::Ended, x, y);
    };
    for (const char* screen : kFromTitle) {
        open(screen);
        // The touch goes to the logo's place although another screen covers it, and the count must
        // stay at 0.
        tapLogo();
        EXPECT_EQ(count, 0) << screen;
        pressBack();
    }
    tapLogo();
    EXPECT_EQ(count, 1);
}

}  // namespace
