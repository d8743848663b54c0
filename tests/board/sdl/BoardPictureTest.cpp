#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "board/BoardSample.h"
#include "board/BoardUnits.h"
#include "boot/GameRoot.h"
#include "platform/texture/PlaceholderArt.h"
#include "tables/RunStateLayout.h"
#include "support/BattlePicture.h"

namespace game::test {
namespace {

// The battle screen of the game itself, booted headless, with a sample battle of
// every kind of unit built on it and a monster's highlights shown, drawn by the
// software renderer. With UMBRAFOLD_SCREENS_DIR set the picture is also kept there
// (docs/screens/take.sh does so).
class BoardPictureTest : public PicturedGame {
protected:
    void showBattleAlone() {
        GameRoot& game = *root();
        for (const char* screen : {"startstage", "menustage"}) game.sparr.at(screen).setVisible(false);
        game.sparr.at("totgamestage").setVisible(true);
    }
};

TEST_F(BoardPictureTest, TheBoardOfASampleBattleIsDrawnLegibly) {
    GameRoot& root = *this->root();
    root.sysinfo.runState = sampleRunState(root.sysinfo, SampleLayout::window());
    showBattleAlone();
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

// Every monster, boss, hero and hero boss twice, side by side on one ground: on the
// left under every mark the board sets on a unit (stunned, poisoned, burning, bound,
// and a boss's crown), on the right under none.
class MarkedTwins : public BoardPictureTest {
protected:
    static constexpr int kPairsARow = 3;
    static constexpr int kRowsOnScreen = 13;  // of 960 pixels at 72 a tile

    struct Twin {
        std::string picture;  // the marked unit's Img name
        std::string plain;    // its twin's
        int row;
        std::string texture;
    };

    std::vector<Twin> placeTwins() {
        Sysinfo& sysinfo = root()->sysinfo;
        const DataManager& data = *sysinfo.data;
        core::Value run = emptyRunState(sysinfo, {7, 0, 0, 0, {}});
        for (int tile = 0; tile < sysinfo.columns * sysinfo.rows; ++tile) run.get(6).set(tile, 200);
        std::vector<Twin> twins;
        const auto pair = [&](int list, const core::Value& record) {
            const int at = static_cast<int>(twins.size());
            const int row = at / kPairsARow, column = 2 * (at % kPairsARow);
            const core::Value units = run.get(list);
            const std::string kind = BoardUnits::kindName(list);
            core::Value marked = data.deepCopy(record), plain = data.deepCopy(record);
            marked.set("site", row * sysinfo.columns + column);
            marked.set("state", core::Value::array({1, 2, 1, 0}));
            plain.set("site", row * sysinfo.columns + column + 1);
            plain.set("state", core::Value::array({2, core::Value(), core::Value(), 2}));
            plain.set(UnitSlot::boss, false);
            const auto index = static_cast<int>(units.length());
            units.push(marked);
            units.push(plain);
            twins.push_back({kind + std::to_string(index), kind + std::to_string(index + 1), row,
                             record.get(UnitSlot::texture).toText()});
        };
        const auto each = [&](int list, const core::Value& records) {
            for (std::size_t i = 0; i < records.length(); ++i) {
                if (records.get(static_cast<int>(i)).isArray()) pair(list, records.get(static_cast<int>(i)));
            }
        };
        each(UnitKind::mob, data.mobs);
        each(UnitKind::mob, data.bosses);
        each(UnitKind::hero, data.basedatahero->heroes);
        each(UnitKind::hero, data.basedataheroboss->heroBosses);
        sysinfo.runState = run;
        return twins;
    }

    // The caption's band of a unit's picture on the screenshot, as the placeholders lay it.
    platform::PixelPainter::Extent band(const std::string& picture) {
        const platform::Rect box = root()->img.at(picture).bounds(nullptr);
        const double scale = root()->sysinfo.scale;
        const platform::PixelPainter::Extent inPicture = platform::PlaceholderArt::captionBox(48, 48, false);
        return {static_cast<int>(box.x), static_cast<int>(box.y + inPicture.top * scale),
                static_cast<int>(box.x + box.width) - 1, static_cast<int>(box.y + (inPicture.bottom + 1) * scale) - 1};
    }

    // The pixels of the plain twin's words and those beside them that differ on the
    // marked twin: what a mark hides of the name.
    static int hiddenOfName(const platform::Pixels& shot, platform::PixelPainter::Extent plain, int dx, int& words) {
        const auto channel = [&](int x, int y, int c) {
            return static_cast<int>(shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4 + c]);
        };
        const auto isWord = [&](int x, int y) {
            return std::min({channel(x, y, 0), channel(x, y, 1), channel(x, y, 2)}) >= 150;
        };
        int hidden = 0;
        words = 0;
        for (int y = plain.top; y <= plain.bottom; ++y) {
            for (int x = plain.left; x <= plain.right; ++x) {
                bool nearWord = false;
                for (int v = std::max(plain.top, y - 1); v <= std::min(plain.bottom, y + 1); ++v) {
                    for (int u = std::max(plain.left, x - 1); u <= std::min(plain.right, x + 1); ++u) {
                        nearWord = nearWord || isWord(u, v);
                    }
                }
                if (!nearWord) continue;
                words += isWord(x, y);
                int differs = 0;
                for (int c = 0; c < 3; ++c) {
                    differs = std::max(differs, std::abs(channel(x, y, c) - channel(x + dx, y, c)));
                }
                hidden += differs > 24;
            }
        }
        return hidden;
    }
};

// Whatever marks a unit bears, its name reads as on a unit that bears none: the stun
// stars circling over its head, poison and fire at its top right, the bind over the
// whole unit and a boss's crown leave every letter of its caption, and the pixels
// around each, as they are. The stars are looked at all round their turn.
TEST_F(MarkedTwins, AUnitsNameStaysReadableUnderEveryMark) {
    const std::vector<Twin> twins = placeTwins();
    showBattleAlone();
    GameRoot& game = *root();
    game.sparr.at("uistage").setVisible(false);
    game.sysinfo.board->buildBoard(game.sparr, game.sysinfo, game.img);
    frames(90);
    platform::Container& field = game.sparr.at("gamestage");
    field.setX(0);
    const int lastRow = twins.back().row;
    const double tile = game.sysinfo.tileSize * game.sysinfo.scale;
    for (int turn = 0; turn < 12; ++turn) {
        frames(3);  // the stars turn 30 degrees
        for (int firstRow : {0, lastRow + 1 - kRowsOnScreen}) {
            field.setY(-firstRow * tile);
            const std::filesystem::path shot = folder / "twins.png";
            host().screenshot(shot.string());
            std::string error;
            const auto pixels = platform::SdlImageLoader().load(shot, error);
            ASSERT_TRUE(pixels) << error;
            for (const Twin& twin : twins) {
                if (twin.row < firstRow || twin.row >= firstRow + kRowsOnScreen) continue;
                const platform::PixelPainter::Extent marked = band(twin.picture), plain = band(twin.plain);
                int words = 0;
                const int hidden = hiddenOfName(*pixels, plain, marked.left - plain.left, words);
                EXPECT_GE(words, 10) << twin.texture << ": no caption to read in its band";
                EXPECT_EQ(hidden, 0) << twin.texture << " at turn " << turn << ": a mark lies over its name";
            }
        }
    }
}

}  // namespace
}  // namespace game::test
