#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "board/BoardSample.h"
#include "board/BoardUnits.h"
#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "platform/app/HeadlessHost.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlMedia.h"
#include "support/BattlePicture.h"
#include "support/ReadText.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The battle screen of the game itself, booted headless, with a sample battle of
// every kind of unit built on it and a monster's highlights shown, drawn by the
// software renderer. With UMBRAFOLD_SCREENS_DIR set the picture is also kept there
// (docs/screens/take.sh does so).
TEST(BoardPictureTest, TheBoardOfASampleBattleIsDrawnLegibly) {
    const TempFolder folder;
    platform::HostSettings settings;
    settings.width = 540;
    settings.height = 960;
    settings.language = "en";
    settings.dataFolder = (folder / "data").string();
    std::vector<std::string> reports;
    platform::HeadlessHost host(settings, platform::SdlMedia::headless(
                                              settings, [&](const std::string& m) { reports.push_back(m); }));
    std::shared_ptr<GameDocument> document;
    host.app().hostDocument([&](platform::AppHost& runtime) {
        document = std::make_shared<GameDocument>(runtime, 0);
        return document;
    });
    for (int frame = 0; frame < 400 && !(document->root() &&
                                         document->root()->bootStage() == GameRoot::BootStage::Running);
         ++frame) {
        host.frames(1);
    }
    GameRoot& root = *document->root();
    ASSERT_EQ(root.bootStage(), GameRoot::BootStage::Running);

    root.sysinfo.runState = sampleRunState(root.sysinfo, SampleLayout::window());
    for (const char* screen : {"startstage", "menustage"}) root.sparr.at(screen).setVisible(false);
    root.sparr.at("totgamestage").setVisible(true);
    BoardUnits& board = *root.sysinfo.board;
    board.buildBoard(root.sparr, root.sysinfo, root.img);
    host.frames(90);  // the units have landed and their dust has settled
    // Monster 2 (column 4, row 8) has free tiles all round: its steps show.
    board.showTiles(root.sparr, root.sysinfo, root.img, 2, "showmob");
    host.frames(1);

    int marked = 0;
    for (int tile = 0; tile < 357; ++tile) marked += root.img.at("move" + std::to_string(tile)).visible();
    EXPECT_EQ(marked, 4);
    expectBattlePicture(host, folder.path(), "board.png");
}

}  // namespace
}  // namespace game::test
