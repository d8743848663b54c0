#include <gtest/gtest.h>

#include "board/BoardSample.h"
#include "board/BoardUnits.h"
#include "boot/GameRoot.h"
#include "support/BattlePicture.h"

namespace game::test {
namespace {

// The battle screen of the game itself, booted headless, with a sample battle of
// every kind of unit built on it and a monster's highlights shown, drawn by the
// software renderer. With UMBRAFOLD_SCREENS_DIR set the picture is also kept there
// (docs/screens/take.sh does so).
class BoardPictureTest : public PicturedGame {};

TEST_F(BoardPictureTest, TheBoardOfASampleBattleIsDrawnLegibly) {
    GameRoot& root = *this->root();
    root.sysinfo.runState = sampleRunState(root.sysinfo, SampleLayout::window());
    for (const char* screen : {"startstage", "menustage"}) root.sparr.at(screen).setVisible(false);
    root.sparr.at("totgamestage").setVisible(true);
    BoardUnits& board = *root.sysinfo.board;
    board.buildBoard(root.sparr, root.sysinfo, root.img);
    frames(90);  // the units have landed and their dust has settled
    // Monster 2 (column 4, row 8) has free tiles all round: its steps show.
    board.showTiles(root.sparr, root.sysinfo, root.img, 2, "showmob");
    frames(1);

    int marked = 0;
    for (int tile = 0; tile < 357; ++tile) marked += root.img.at("move" + std::to_string(tile)).visible();
    EXPECT_EQ(marked, 4);
    expectPicture("board.png");
}

}  // namespace
}  // namespace game::test
