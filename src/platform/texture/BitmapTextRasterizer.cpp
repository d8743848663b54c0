/*
 * Lays text out as a grid of equal cells and paints it into a new pixel image. layOut turns the
 * font size into a whole scale and the wrap width into a number of columns, lets wrap split the
 * decoded text into lines, then places the lines by alignment and draws their glyphs as filled
 * squares. Wrapping counts cells, not pixels, so the scale has to be known first.
 */
#include "platform/texture/BitmapTextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/texture/BitmapFont.h"
#include "platform/texture/PixelPainter.h"
#include "platform/texture/Utf8.h"

namespace platform {

namespace {

// Fills lines greedily, word by word. `maxColumns` must be at least 1, or the loop that cuts long
// words would not end; wrap sees to that.
void wrapParagraph(const std::u32string& paragraph, std::size_t maxColumns, std::vector<std::u32string>& lines) {
    std::u32string line;
    for (std::u32string word : Utf8::words(paragraph)) {
        const bool cjk = word.size() == 1 && Utf8::isCjk(word[0]);
        const bool joinsWithSpace = !line.empty() && !(cjk || Utf8::isCjk(line.back()));
        const std::size_t needed = line.size() + (joinsWithSpace ? 1 : 0) + word.size();
        // With 5 columns, "ab" followed by "cde" needs 2 + 1 + 3 = 6, so "ab" is closed and "cde"
        // starts a new line.
        if (!line.empty() && needed > maxColumns) {
            lines.push_back(std::move(line));
            line.clear();
        }
        // A word this long has already closed the line before it, so its pieces stay in order:
        // "abcdefgh" at 5 columns gives "abcde", and "fgh" is left for later words to join.
        while (word.size() > maxColumns) {
            lines.push_back(word.substr(0, maxColumns));
            word.erase(0, maxColumns);
        }
        // Tested again because the line may have been closed since `joinsWithSpace` was worked
        // out; a fresh line must not begin with a space.
        if (!line.empty() && !(cjk || Utf8::isCjk(line.back()))) line.push_back(U' ');
        line += word;
    }
    // Pushed even when empty, so a blank paragraph keeps its line's height.
    lines.push_back(std::move(line));
}

void drawGlyph(PixelPainter& painter, char32_t cp, int x, int y, int scale, Rgba ink, bool bold) {
    const BitmapFont::Glyph& rows = BitmapFont::glyph(cp);
    for (int row = 0; row < BitmapFont::kGlyphHeight; ++row) {
        for (int col = 0; col < BitmapFont::kGlyphWidth; ++col) {
            if (!(rows[row] & (1u << (BitmapFont::kGlyphWidth - 1 - col)))) continue;
            // Bold widens each dot to the right by half the scale, at least one pixel: 3 instead
            // of 2 at scale 2. The advance to the next glyph stays the same.
            const int width = bold ? scale + std::max(1, scale / 2) : scale;
            painter.fill(x + col * scale, y + row * scale, width, scale, ink);
        }
    }
}

}  // namespace

int BitmapTextRasterizer::scaleFor(float sizePx) {
    // Size 20 gives 20 / 8 = 2.5, rounded to 3, so its cells are 24 pixels high.
    return std::max(1, static_cast<int>(std::lround(sizePx / BitmapFont::kCellHeight)));
}

std::vector<std::u32string> BitmapTextRasterizer::wrap(const std::u32string& text, int maxColumns) {
    const std::size_t columns = static_cast<std::size_t>(std::max(1, maxColumns));
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    for (char32_t cp : text) {
        if (cp == U'\n') {
            wrapParagraph(paragraph, columns, lines);
            // Carriage returns are dropped below, so "\r\n" ends a paragraph once.
            paragraph.clear();
        } else if (cp != U'\r') {
            paragraph.push_back(cp);
        }
    }
    wrapParagraph(paragraph, columns, lines);
    return lines;
}

TextBlock BitmapTextRasterizer::layOut(const std::string& utf8, const TextStyle& style, int wrapWidth) {
    const int width = std::max(wrapWidth, 0);
    const int scale = scaleFor(style.sizePx);
    const int cellWidth = BitmapFont::kCellWidth * scale;
    const int cellHeight = BitmapFont::kCellHeight * scale;
    // The last cell of a line needs no space after it.
    const int columns = (width + scale) / cellWidth;
    // Width 100 at scale 2 allows (100 + 2) / 12 = 8 columns. A width below one cell gives 0,
    // which wrap raises to 1.
    const std::vector<std::u32string> lines = wrap(Utf8::decode(utf8), columns);
    auto pixels = std::make_shared<Pixels>(width, width > 0 ? static_cast<int>(lines.size()) * cellHeight : 0);
    const Rgba ink{static_cast<std::uint8_t>(style.rgb >> 16), static_cast<std::uint8_t>(style.rgb >> 8),
                   static_cast<std::uint8_t>(style.rgb), 255};

    PixelPainter painter(*pixels);
    int y = 0;
    for (const std::u32string& line : lines) {
        // Leaves out the gap after the last glyph: 8 glyphs at scale 2 take 96 - 2 = 94 pixels, so
        // in a width of 100 a centred line starts at 3 and a right-aligned one at 6.
        const int lineWidth = static_cast<int>(line.size()) * cellWidth - scale;
        int x = 0;
        if (style.align == TextAlign::Center) x = (width - lineWidth) / 2;
        if (style.align == TextAlign::Right) x = width - lineWidth;
        for (char32_t cp : line) {
            drawGlyph(painter, cp, x, y, scale, ink, style.bold);
            x += cellWidth;
        }
        y += cellHeight;
    }
    return {std::move(pixels), 0};
}

}  // namespace platform
