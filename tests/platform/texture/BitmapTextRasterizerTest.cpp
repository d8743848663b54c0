/*
 * Checks the built-in bitmap text in two steps: how wrap() divides a text into lines of a given
 * number of columns, and what rasterize() then paints into a box of the asked size. The drawn
 * results are read back as pixels, either one by one against the font's own glyph or as the extent
 * of all ink.
 */
#include "platform/texture/BitmapTextRasterizer.h"

#include <gtest/gtest.h>

#include "platform/texture/BitmapFont.h"
#include "platform/texture/PixelPainter.h"

using platform::BitmapTextRasterizer;
using platform::PixelPainter;
using platform::TextAlign;
using platform::TextStyle;

TEST(BitmapTextRasterizerTest, WrapsAtSpacesBreaksLongWordsAndKeepsLineBreaks) {
    struct Case {
        std::u32string text;
        int columns;
        std::vector<std::u32string> lines;
    };
    // A line may fill its columns exactly: "not enough" is 10 characters and stays whole at 10. A
    // wide character counts as one column like any other, and runs of spaces shrink to one.
    const Case cases[] = {
        {U"not enough gold", 10, {U"not enough", U"gold"}},
        {U"not enough gold", 15, {U"not enough gold"}},
        {U"abcdefghij", 4, {U"abcd", U"efgh", U"ij"}},
        {U"one\n\ntwo", 10, {U"one", U"", U"two"}},
        {U"\u91D1\u5E01\u4E0D\u8DB3", 3, {U"\u91D1\u5E01\u4E0D", U"\u8DB3"}},
        {U"  spaced   out  ", 20, {U"spaced out"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitmapTextRasterizer::wrap(c.text, c.columns), c.lines);
    }
}

TEST(BitmapTextRasterizerTest, DrawsTheGlyphPixelsInTheStyleColourInsideABoxOfTheAskedSize) {
    BitmapTextRasterizer text;
    TextStyle style;
    style.sizePx = 8;  // scale 1: the glyph's own pixels
    style.rgb = 0x336699;
    auto texture = text.rasterize("T", style, 30, 9);
    ASSERT_EQ(texture->width(), 30);
    ASSERT_EQ(texture->height(), 9);
    platform::Pixels pixels = texture->pixels();
    PixelPainter painter(pixels);
    const auto& glyph = platform::BitmapFont::glyph(U'T');
    for (int row = 0; row < platform::BitmapFont::kGlyphHeight; ++row) {
        for (int col = 0; col < platform::BitmapFont::kGlyphWidth; ++col) {
            // Bit 4 of a row is its leftmost pixel: column 0 tests 1 << 4, column 4 tests 1 << 0.
            const bool inked = glyph[row] & (1u << (4 - col));
            EXPECT_EQ(painter.at(col, row).a, inked ? 255 : 0) << row << "," << col;
            if (inked) {
                EXPECT_EQ(painter.at(col, row), (platform::Rgba{0x33, 0x66, 0x99, 255}));
            }
        }
    }
}

TEST(BitmapTextRasterizerTest, AlignsLinesInTheBox) {
    BitmapTextRasterizer text;
    TextStyle style;
    style.sizePx = 16;  // scale 2
    auto extentFor = [&](TextAlign align) {
        style.align = align;
        // The extent is empty when nothing is inked, so the dereference relies on a text that
        // leaves ink.
        return *PixelPainter::inkExtent(text.rasterize("II", style, 100, 20)->pixels());
    };
    const auto left = extentFor(TextAlign::Left);
    const auto centre = extentFor(TextAlign::Center);
    const auto right = extentFor(TextAlign::Right);
    EXPECT_LT(left.left, 4);
    EXPECT_GT(right.right, 95);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 50, 3);
}

TEST(BitmapTextRasterizerTest, TextBeyondTheBoxIsCutNotOverrun) {
    BitmapTextRasterizer text;
    TextStyle style;
    style.sizePx = 32;
    // Letters of size 32 cannot fit a height of 10, so both directions overflow.
    auto texture = text.rasterize("many words that cannot fit in here", style, 40, 10);
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->height(), 10);
    // Empty text still gives a texture, just one without ink.
    EXPECT_TRUE(PixelPainter::inkExtent(text.rasterize("", style, 5, 5)->pixels()) == std::nullopt);
}
