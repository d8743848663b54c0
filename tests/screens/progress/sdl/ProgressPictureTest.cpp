/*
 * Takes the game through a won and a lost battle, the unit list, the skill panel and the relics,
 * and saves a picture of each in two languages. It is one long session in which each screen is
 * hidden or left before an unrelated one is shown, and units given earlier stay owned. What is
 * checked is coarse: enough colours in each picture and no error in the log at the end. Whether
 * the words read well is left to whoever looks at the pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "basedata/RuleConstants.h"
#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/app/HeadlessHost.h"
#include "platform/sdl/SdlMedia.h"
#include "platform/store/Store.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "screens/progress/ResultScreen.h"
#include "screens/progress/SkillUpgradePanel.h"
#include "screens/progress/UnitListScreen.h"
#include "support/BattlePicture.h"
#include "support/ReadText.h"
#include "support/TempFolder.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "tables/RunStateLayout.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using L = PlayerDataLayout;

// The progression screens of the game itself, booted headless in one language and
// reached through the game's own calls, drawn by the software renderer. With
// UMBRAFOLD_SCREENS_DIR set the pictures are also kept there (docs/screens/take.sh).
class ProgressPictureTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        settings.width = 540;
        settings.height = 960;
        settings.language = GetParam().first;
        settings.dataFolder = (folder / "data").string();
        host = std::make_unique<platform::HeadlessHost>(
            settings, platform::SdlMedia::headless(settings, [](const std::string&) {}));
        // The document is made by the host's callback but also kept here, since the tests reach
        // the game's root through it.
        host->app().hostDocument([this](platform::AppHost& runtime) {
            document = std::make_shared<GameDocument>(runtime, 0);
            return document;
        });
        // Booting is spread over frames, so they are run one by one until the game says it is
        // running. After 400 the loop gives up and the assertion fails, which keeps a stuck boot
        // from hanging the test.
        for (int frame = 0; frame < 400 && !running(); ++frame) host->frames(1);
        ASSERT_TRUE(running());
    }
    // The root is tested for null before its stage is asked, so this can be called while the
    // document has no root yet.
    bool running() const { return document->root() && document->root()->bootStage() == GameRoot::BootStage::Running; }
    GameRoot& root() { return *document->root(); }
    Sysinfo& sysinfo() { return root().sysinfo; }
    core::Value encode(double n) { return sysinfo().codec->TakeButton(n); }
    // An entry set in both copies of the player data.
    void give(int sub, int entry, const core::Value& value) {
        // The live data and the store are separate copies. The store gets a deep copy, so that a
        // later change to a nested entry in one cannot reach the other.
        sysinfo().playerData.get(sub).set(entry, value);
        sysinfo().system->store->data().get("playdata").get(sub).set(entry, value.deepCopy());
    }
    // A battle of the first floor ended as the board ends it.
    void endBattle(bool won, double lost) {
        // A real battle is started first, because the figures below are written into the record of
        // its run state. They have to be in place before the result screen opens.
        sysinfo().images->startBattle(root().sparr, root().img, sysinfo(), 0, 0, 0);
        host->frames(60);
        const core::Value record = sysinfo().runState.get(RunStateLayout::record);
        record.set(BattleRecord::lostPower, encode(lost));
        record.set(BattleRecord::killedPower, encode(won ? 25 : 4));
        record.set(BattleRecord::heroesKilled, 5);
        sysinfo().battleFlow->resultScreen->open(root().img, sysinfo(), root().sparr, won);
        host->frames(70);
    }
    // The picture is drawn in many colours, and kept where the screens are kept.
    void shoot(const std::string& name) {
        // The first half of the parameter is the game's language, the second only marks the file:
        // "win" in English becomes win-eng.png.
        const std::string file = name + "-" + GetParam().second + ".png";
        EXPECT_GT(screenshotColours(*host, folder / file, file), 30u) << file;
    }

    // Stands before folder, which is initialised from it. Members are destroyed in reverse order,
    // so the host, whose data lies in that folder, goes first.
    TempFolder temp;
    const fs::path folder = temp.path();
    platform::HostSettings settings;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<GameDocument> document;
};

TEST_P(ProgressPictureTest, TheResultAndProgressionScreensAreDrawnLegibly) {
    endBattle(true, 10);
    shoot("win");
    // The event is sent straight to the box, so no touch position is needed; the frames after it
    // let the box open before the next picture.
    root().img.at("winbox").dispatchEventWith("triggered");
    host->frames(30);
    shoot("win-opened");
    // The won battle is left before the next one starts, since endBattle() always begins a battle
    // of its own.
    sysinfo().images->leaveBattle(root().sparr, root().img, sysinfo());
    endBattle(false, 10);
    shoot("fail");
    sysinfo().images->leaveBattle(root().sparr, root().img, sysinfo());

    MenuFlow& menu = *sysinfo().menuFlow;
    give(L::scalars, L::firstCurrency, encode(86));
    for (int monster : {3, 5, 0, 9, 13, 18}) {
        // The start values are copied, so that changes to the owned unit do not write into the
        // game's tables.
        give(L::monsters, monster, sysinfo().data->mobSkillStart.get(monster).deepCopy());
    }
    give(L::bosses, 2, sysinfo().data->bossSkillStart.get(2).deepCopy());
    // The entries were set directly in the data, so whatever is computed from them has to be
    // worked out again before the screens read it.
    sysinfo().data->deriveAll(sysinfo());
    root().sparr.at("startstage").setVisible(false);
    menu.unitListScreen->open(root().sparr, sysinfo(), root().img);
    host->frames(40);
    shoot("unitlist");
    menu.skillUpgradePanel->open(root().sparr, sysinfo(), root().img, 0, true);
    host->frames(40);
    shoot("skillpanel");
    // The panel and the list beneath it are hidden by hand, so that neither is drawn into the
    // relic picture.
    root().sparr.at("upgrade2stage").setVisible(false);
    root().sparr.at("upgradestage").setVisible(false);

    // Relic 11 is given its highest level and the others level 1, so one picture holds both a full
    // relic and unfinished ones.
    for (int relic : {0, 2, 6, 7, 11}) give(L::relicLevels, relic, encode(relic == 11 ? rule::relicMaxLevels[11] : 1));
    sysinfo().data->deriveAll(sysinfo());
    menu.relicScreen->open(root().sparr, sysinfo(), root().img);
    host->frames(40);
    // The choice is set without a tap, so showSelection() must be called to bring the details in
    // line with it, and one more frame to draw them.
    menu.relicScreen->selectedSlot = 7;
    menu.relicScreen->showSelection(root().sparr, sysinfo(), root().img);
    host->frames(1);
    shoot("relics");
    EXPECT_EQ(readText(folder / "data" / "errors.log").find("error"), std::string::npos)
        << readText(folder / "data" / "errors.log");
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgressPictureTest,
                         ::testing::Values(std::make_pair("en", "eng"), std::make_pair("zh-CN", "chn")));

}  // namespace
}  // namespace game::test
