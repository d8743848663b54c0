#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A 5 x 7 pixel face for printable ASCII (and the multiplication sign), so that
// builds without TrueType fonts still show readable names and numbers. Each glyph
// sits in a 6 x 8 cell: one column and one row of space to the next.
class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kCellWidth = 6;
    static constexpr int kCellHeight = 8;

    // Rows top to bottom; bit 4 is the leftmost column. Code points the face lacks
    // get a hollow box.
    using Glyph = std::array<std::uint8_t, kGlyphHeight>;
    static const Glyph& glyph(char32_t codePoint);
};

}  // namespace platform
