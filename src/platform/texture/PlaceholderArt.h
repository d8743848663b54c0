#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextRasterizer.h"
#include "platform/texture/PixelPainter.h"
#include "platform/texture/SizeTable.h"

namespace platform {

// Draws the stand-in picture of a texture name until real art exists: a panel in
// its family's colour with a border and the name, or, for a text picture, its
// words; a number glyph ("num7w") is its character in its colour. Frames and marks
// laid over other pictures are outlines only, mini-map cells plain colours, and
// large pictures without words (frames, bars, plates) carry their name small in a corner.
// A picture whose size comes with a words' box is clear outside that box.
class PlaceholderArt {
public:
    explicit PlaceholderArt(TextRasterizer& text) : text_(text) {}

    // `words` is what a text picture says; without it the panel shows the name.
    Pixels paint(const std::string& name, Size size, const std::optional<std::string>& words);

    // The family is the name's leading letters: "image", "button", "mob", ...
    static std::string_view familyOf(std::string_view name);
    // The panel colour: the family's hue, a little lighter or darker by name so that
    // neighbouring pictures of one family can be told apart.
    static Rgba panelColour(std::string_view name);

private:
    static constexpr float kLargestText = 32;
    static constexpr float kSmallestText = 4;
    static constexpr float kShrink = 0.85f;
    // Larger pictures without words keep their name to a corner line this high.
    static constexpr int kCornerLabelHeight = 12;
    static constexpr int kCornerLabelFrom = 120;

    // Text laid out, with the part of it that has ink.
    struct Layout {
        std::shared_ptr<const Texture> laidOut;
        PixelPainter::Extent ink;
    };

    void paintGlyph(Pixels& pixels, char glyph, char colour);
    void paintPanel(Pixels& pixels, const std::string& name, const std::optional<std::string>& words);
    // The name of a picture without words: centred and as large as fits, or small in
    // the top left corner for the pictures that other pictures stand on.
    void paintName(Pixels& pixels, const std::string& name, std::uint32_t rgb, int margin);
    // Words wrap at the box width; the largest size at which every word stays whole on
    // its line and the lines fit the height wins. Below that only the smallest size is left.
    std::optional<Layout> fitWords(const std::string& words, std::uint32_t rgb, int boxWidth, int boxHeight);
    bool wordsStayWhole(const std::string& words, const TextStyle& style, int boxWidth);
    // A label keeps its own lines: the largest size at which one of the labels, tried
    // in order, fits unwrapped.
    std::optional<Layout> fitLabel(const std::vector<std::string>& labels, std::uint32_t rgb, int boxWidth,
                                   int boxHeight);
    static TextStyle styleFor(std::uint32_t rgb, int boxHeight);
    // Centres the ink in the picture less the margin; a shadow keeps it readable on
    // any background.
    static void place(Pixels& pixels, const Layout& layout, int margin, bool shadow);
    // Puts the top left of the ink at (left, top).
    static void placeAt(Pixels& pixels, const Layout& layout, int left, int top, bool shadow);

    TextRasterizer& text_;
};

}  // namespace platform
