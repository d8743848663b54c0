#include "platform/texture/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/texture/BitmapTextRasterizer.h"

using platform::PixelPainter;
using platform::Pixels;
using platform::PlaceholderArt;
using platform::Rgba;
using platform::Size;

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

// The rows and columns that hold label ink (the family's white) within a region.
std::optional<PixelPainter::Extent> whiteExtent(Pixels pixels, int left = 0, int top = 0, int right = -1,
                                                int bottom = -1) {
    if (right < 0) right = pixels.width - 1;
    if (bottom < 0) bottom = pixels.height - 1;
    PixelPainter painter(pixels);
    std::optional<PixelPainter::Extent> extent;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (painter.at(x, y) != kWhite) continue;
            if (!extent) extent = PixelPainter::Extent{x, y, x, y};
            extent->left = std::min(extent->left, x);
            extent->right = std::max(extent->right, x);
            extent->bottom = y;
        }
    }
    return extent;
}

class PlaceholderArtTest : public ::testing::Test {
protected:
    Pixels paint(const std::string& name, Size size, std::optional<std::string> words = std::nullopt) {
        return art.paint(name, size, words);
    }

    platform::BitmapTextRasterizer text;
    PlaceholderArt art{text};
};

}  // namespace

TEST_F(PlaceholderArtTest, FramesAndMarksAreOutlinesThatLeaveTheirMiddleClear) {
    for (const std::string name :
         {"button103", "button104", "image055", "image202", "image056", "image057", "image059", "image200"}) {
        Pixels pixels = paint(name, {52, 55});
        PixelPainter painter(pixels);
        EXPECT_EQ(painter.at(26, 27).a, 0) << name;
        EXPECT_EQ(painter.at(10, 20).a, 0) << name;
        EXPECT_EQ(painter.at(0, 27).a, 200) << name << ": dark outer line";
        EXPECT_EQ(painter.at(2, 27).a, 255) << name << ": coloured band";
        EXPECT_EQ(painter.at(26, 1).a, 255) << name;
    }
    // The chosen frame must not look like the plain one.
    Pixels chosen = paint("button103", {52, 55}), plain = paint("button104", {52, 55});
    EXPECT_NE(PixelPainter(chosen).at(2, 27), PixelPainter(plain).at(2, 27));
    // Any other picture is a filled panel.
    Pixels panel = paint("image029", {340, 300});
    EXPECT_EQ(PixelPainter(panel).at(170, 150).a, 255);
}

// The damage pop-up's picture stands before the digits of a hit, so it is a red
// minus like them, on nothing, where a panel would hide the unit it rises from.
TEST_F(PlaceholderArtTest, TheDamageSignIsARedMinusOnNothing) {
    Pixels sign = paint("image023", {9, 16});
    PixelPainter painter(sign);
    EXPECT_EQ(painter.at(0, 0).a, 0);
    EXPECT_EQ(painter.at(8, 15).a, 0);
    int red = 0, rows = 0;
    for (int y = 0; y < 16; ++y) {
        bool inked = false;
        for (int x = 0; x < 9; ++x) {
            const Rgba p = painter.at(x, y);
            if (p.a == 255 && p.r > 200 && p.g < 100) ++red, inked = true;
        }
        rows += inked;
    }
    EXPECT_GT(red, 2) << "no red ink";
    EXPECT_LT(rows, 4) << "a minus is a short bar, not a panel or a digit";
}

// The battle's top bar says over each of its three numbers what the number counts.
TEST_F(PlaceholderArtTest, TheTopBarNamesItsNumbersOverThem) {
    const Pixels bar = paint("image050", {360, 40}, std::string("Gold\nGems\nCrystals"));
    const std::pair<int, int> slots[] = {{187, 245}, {247, 305}, {308, 357}};
    for (const auto& [left, right] : slots) {
        const auto word = whiteExtent(bar, left, 0, right, 13);
        ASSERT_TRUE(word) << "no word over the number at " << left;
        EXPECT_LE(word->left, left + 2) << "the word starts where its number does";
    }
    EXPECT_FALSE(whiteExtent(bar, 0, 0, 180, 39)) << "nothing over the turn and the level";
    EXPECT_FALSE(whiteExtent(bar, 187, 14, 359, 39)) << "the numbers' own place stays clear";
}

TEST_F(PlaceholderArtTest, MiniMapCellsHaveFiveClearlyDifferentColours) {
    const std::string cells[] = {"image233", "image234", "image235", "image236", "image237"};
    std::vector<Rgba> colours;
    for (const std::string& name : cells) {
        Pixels pixels = paint(name, {4, 4});
        PixelPainter painter(pixels);
        // A plain colour: no border or label to muddy a four-pixel cell.
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) ASSERT_EQ(painter.at(x, y), painter.at(0, 0)) << name;
        }
        EXPECT_EQ(painter.at(0, 0).a, 255) << name;
        colours.push_back(painter.at(0, 0));
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            const int distance = std::abs(colours[i].r - colours[j].r) + std::abs(colours[i].g - colours[j].g) +
                                 std::abs(colours[i].b - colours[j].b);
            EXPECT_GT(distance, 90) << cells[i] << " and " << cells[j] << " look alike";
        }
    }
}

TEST_F(PlaceholderArtTest, AWordTooLongForALineIsShrunkNotSplit) {
    // At the first size the word would take six lines of two letters, which fits the height.
    const auto ink = whiteExtent(paint("info900", {80, 200}, "Unbreakable"));
    ASSERT_TRUE(ink);
    const int width = ink->right - ink->left + 1, height = ink->bottom - ink->top + 1;
    EXPECT_GT(width, 5 * height) << "the word is not on one line";
    EXPECT_GE(width, 65) << "all eleven letters are drawn";
}

TEST_F(PlaceholderArtTest, WordsThatFitStillWrapBetweenWordsAtALargeSize) {
    // "not enough" is 10 columns: at scale 2 (11 columns in the box) it takes two lines.
    const auto ink = whiteExtent(paint("info215", {140, 60}, "not enough gold"));
    ASSERT_TRUE(ink);
    const int height = ink->bottom - ink->top + 1;
    EXPECT_GE(height, 2 * 7 * 2) << "two lines at scale 2";
}

TEST_F(PlaceholderArtTest, AWordThatFitsNowhereIsCutAtTheSmallestSize) {
    const auto ink = whiteExtent(paint("info901", {30, 60}, "Unbreakable"));
    ASSERT_TRUE(ink) << "something is still drawn";
    // Four columns a line at the smallest scale: the word runs over three lines.
    EXPECT_GE(ink->bottom - ink->top + 1, 8 + 8 + 7);
    EXPECT_LE(ink->right - ink->left + 1, 4 * 6);
}

// Frames, plates, locked cells and faces without words are plain shapes of their
// family: a player never reads a picture's name.
TEST_F(PlaceholderArtTest, PicturesWithoutWordsShowNoName) {
    struct Case {
        std::string name;
        Size size;
    };
    const Case cases[] = {{"image029", {340, 300}}, {"image006", {340, 20}}, {"image054", {44, 18}},
                          {"image116", {60, 60}},   {"image201", {40, 40}},  {"image240", {52, 30}},
                          {"button014", {48, 48}},  {"image005", {36, 64}}};
    for (const Case& c : cases) {
        EXPECT_FALSE(whiteExtent(paint(c.name, c.size))) << c.name << " shows ink";
        Pixels panel = paint(c.name, c.size);
        EXPECT_EQ(PixelPainter(panel).at(c.size.width / 2, c.size.height / 2).a, 255)
            << c.name << " is still a filled panel";
    }
    // A large text picture still says its words across the middle.
    const auto words = whiteExtent(paint("info384", {300, 200}, "About"));
    ASSERT_TRUE(words);
    EXPECT_NEAR((words->top + words->bottom) / 2.0, 100, 4);
}

namespace {

const platform::Look kMonster{platform::Silhouette::Round, {0x2F, 0x66, 0xC8, 255}, std::nullopt, "X", true, "n"};
const platform::Look kHero{platform::Silhouette::Shield, {0xC2, 0x3A, 0x2E, 255}, std::nullopt, "X", true, "n"};
const platform::Look kGround{platform::Silhouette::Tile, {0x3E, 0x8A, 0x4C, 255}, std::nullopt, "X", false, ""};

}  // namespace

// A unit's caption stands above the board's info bar, which lies over the picture
// from 31 of 48 down, and below the marks that the board sets on a unit's top (the stun
// stars circle down to 20 of 48, poison and fire reach it at the right); the symbol is
// over the caption, below the shield pips. The part under the bar is darker, so that
// the bar's numbers and pips stand out on it.
TEST_F(PlaceholderArtTest, AUnitsCaptionKeepsBetweenItsMarksAndItsInfoBar) {
    for (const platform::Look& look : {kMonster, kHero}) {
        Pixels unit = art.paint("mob001", {48, 48}, std::string("Dungeon Warden"), &look);
        const auto ink = whiteExtent(unit);
        ASSERT_TRUE(ink) << "no caption or symbol";
        EXPECT_GE(ink->top, 4) << "the symbol keeps below the shield pips";
        EXPECT_LT(ink->bottom, 30) << "ink under the info bar";
        const auto caption = whiteExtent(unit, 0, 20, 47, 29);
        ASSERT_TRUE(caption);
        EXPECT_GE(caption->right - caption->left, 20) << "the name is written across the picture";
        EXPECT_EQ(PlaceholderArt::captionBox(48, 48, false).top, 20);
        EXPECT_EQ(PlaceholderArt::captionBox(48, 48, false).bottom, 29);
        const auto symbol = whiteExtent(unit, 0, 4, 47, 19);
        EXPECT_TRUE(symbol) << "no symbol over the caption";
        const Rgba body = PixelPainter(unit).at(8, 17);
        const Rgba foot = PixelPainter(unit).at(24, 40);
        EXPECT_LT(foot.r + foot.g + foot.b + 60, body.r + body.g + body.b) << "the foot is not darker";
    }
}

// A boss's crown stands at its picture's left from 25 of 48 down, 12 wide: its name
// is written right of the crown.
TEST_F(PlaceholderArtTest, ACrownedUnitsNameKeepsRightOfItsCrown) {
    platform::Look boss = kMonster;
    boss.crowned = true;
    Pixels crowned = art.paint("mob001", {48, 48}, std::string("Dungeon Warden"), &boss);
    const auto words = whiteExtent(crowned, 0, 20, 47, 29);
    ASSERT_TRUE(words);
    EXPECT_GE(words->left, 13);
    EXPECT_GE(words->right - words->left, 15) << "still written across what is left";
    EXPECT_GE(PlaceholderArt::captionBox(48, 48, true).left, 13);
}

// The bind lies over the whole unit: it leaves the band of the unit's caption clear,
// with a row to spare on either side, and its chains stand over the unit's symbol.
TEST_F(PlaceholderArtTest, TheBindLeavesTheCaptionBandClear) {
    const platform::Look bind{platform::Silhouette::Badge, {0x30, 0x20, 0x38, 0x80}, std::nullopt, "X", false, ""};
    Pixels pixels = art.paint("image090", {50, 50}, std::nullopt, &bind);
    PixelPainter painter(pixels);
    for (int y = 19; y <= 30; ++y) {
        for (int x = 0; x < 50; ++x) ASSERT_EQ(painter.at(x, y).a, 0) << x << ", " << y;
    }
    EXPECT_EQ(painter.at(25, 32).a, 0x80) << "the see-through cover below the band";
    const auto chains = whiteExtent(pixels);
    ASSERT_TRUE(chains);
    EXPECT_GE(chains->top, 4);
    EXPECT_LT(chains->bottom, 19) << "the chains over the unit's symbol";
}

// The two sides' silhouettes differ where a glance falls: the disc leaves its corners
// clear, the shield fills its top corners and narrows to a point below.
TEST_F(PlaceholderArtTest, TheSidesSilhouettesDiffer) {
    Pixels monster = art.paint("mob004", {48, 48}, std::nullopt, &kMonster);
    Pixels hero = art.paint("hero000", {48, 48}, std::nullopt, &kHero);
    PixelPainter ours(monster), theirs(hero);
    EXPECT_EQ(ours.at(2, 2).a, 0);
    EXPECT_EQ(theirs.at(2, 2).a, 255);
    EXPECT_EQ(ours.at(12, 40).a, 255);
    EXPECT_EQ(theirs.at(12, 40).a, 0);
    platform::Look plainMonster = kMonster, plainHero = kHero;
    plainMonster.symbol = plainHero.symbol = "";
    Pixels monsterFill = art.paint("mob004", {48, 48}, std::nullopt, &plainMonster);
    Pixels heroFill = art.paint("hero000", {48, 48}, std::nullopt, &plainHero);
    EXPECT_NE(PixelPainter(monsterFill).at(24, 24), PixelPainter(heroFill).at(24, 24)) << "and their colours";
}

// A see-through look (the bind laid over a unit) lets what it covers show through
// its middle, inside a solid rim.
TEST_F(PlaceholderArtTest, ASeeThroughLookStaysSeeThroughInsideItsRim) {
    const platform::Look bind{platform::Silhouette::Badge, {0x30, 0x20, 0x38, 0x80}, std::nullopt, "", false, ""};
    Pixels pixels = art.paint("image090", {50, 50}, std::nullopt, &bind);
    PixelPainter painter(pixels);
    EXPECT_EQ(painter.at(25, 35).a, 0x80);
    EXPECT_EQ(painter.at(25, 1).a, 255) << "the rim";
}

// Ground covers its whole tile, corner to corner, and carries no caption.
TEST_F(PlaceholderArtTest, GroundFillsItsTileAndItsSymbolIsFaint) {
    Pixels tile = art.paint("map200", {48, 48}, std::nullopt, &kGround);
    PixelPainter painter(tile);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{47, 0}, std::pair{0, 47}, std::pair{47, 47}}) {
        EXPECT_EQ(painter.at(x, y).a, 255);
    }
    EXPECT_FALSE(whiteExtent(tile)) << "the symbol is a shade of the ground, not white";
    bool symbol = false;
    for (int y = 12; y < 36; ++y) {
        for (int x = 12; x < 36; ++x) symbol = symbol || painter.at(x, y) != painter.at(6, 6);
    }
    EXPECT_TRUE(symbol) << "no symbol";
    // Variants of one ground differ a shade, not a kind.
    Pixels other = art.paint("map203", {48, 48}, std::nullopt, &kGround);
    const Rgba a = painter.at(6, 6), b = PixelPainter(other).at(6, 6);
    EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 3 * 16);
}

TEST_F(PlaceholderArtTest, APictureWithAWordsBoxIsClearOutsideItAndWritesInsideIt) {
    // The currency bar's word keeps between a price on its left and a number on its right.
    const Size bar{200, 24, {72, 2, 46, 20}};
    Pixels pixels = paint("info278", bar, "Wallet");
    PixelPainter painter(pixels);
    for (const auto& [x, y] : {std::pair{0, 12}, std::pair{71, 12}, std::pair{118, 12}, std::pair{199, 12},
                              std::pair{100, 0}, std::pair{100, 23}}) {
        EXPECT_EQ(painter.at(x, y).a, 0) << x << ", " << y << ": outside the box";
    }
    EXPECT_GT(painter.at(73, 12).a, 0) << "the panel fills its box";
    const auto ink = whiteExtent(pixels);
    ASSERT_TRUE(ink) << "the word is written";
    EXPECT_GE(ink->left, 72);
    EXPECT_LE(ink->right, 72 + 46 - 1);
    EXPECT_GE(ink->top, 2);
    EXPECT_LE(ink->bottom, 2 + 20 - 1);
}

namespace {

// The bitmap face, counting the layouts it is asked for.
class CountingText : public platform::BitmapTextRasterizer {
public:
    platform::TextBlock layOut(const std::string& utf8, const platform::TextStyle& style, int wrapWidth) override {
        ++layouts;
        return BitmapTextRasterizer::layOut(utf8, style, wrapWidth);
    }
    int layouts = 0;
};

}  // namespace

// Every monster's panel says "Damage/lv" in the same box: the words are laid out
// for the first picture and the others reuse that layout, to the same pixels.
TEST(PlaceholderArtLayouts, PicturesThatShareWordsAndBoxReuseOneLayout) {
    CountingText text;
    PlaceholderArt art{text};
    const Pixels first = art.paint("mob000i1", {90, 30}, "Damage/lv");
    const int layoutsOfOne = text.layouts;
    ASSERT_GT(layoutsOfOne, 0);
    const Pixels second = art.paint("mob001i1", {90, 30}, "Damage/lv");
    EXPECT_EQ(text.layouts, layoutsOfOne);
    PlaceholderArt fresh{text};
    EXPECT_EQ(fresh.paint("mob001i1", {90, 30}, "Damage/lv").rgba, second.rgba);
    art.paint("mob002i1", {90, 30}, "HP/level");
    EXPECT_GT(text.layouts, 2 * layoutsOfOne) << "other words are laid out anew";
}
