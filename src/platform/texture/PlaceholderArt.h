#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <string_view>
#include <vector>

#include "platform/render/TextRasterizer.h"
#include "platform/texture/LookTable.h"
#include "platform/texture/PixelPainter.h"
#include "platform/texture/SizeTable.h"

namespace platform {

// Draws the stand-in picture of a texture name until real art exists. A picture with
// a look is its silhouette with its symbol and caption; any other is a panel in its
// family's colour with a border and, for a text picture, its words, and never its
// name. A number glyph ("num7w") is its character in its colour. Frames and marks
// laid over other pictures are outlines only, mini-map cells plain colours.
// A picture whose size comes with a words' box is clear outside that box.
class PlaceholderArt {
public:
    explicit PlaceholderArt(TextRasterizer& text) : text_(text) {}

    // `words` is what a text picture says, or the caption of a picture with a look.
    Pixels paint(const std::string& name, Size size, const std::optional<std::string>& words,
                 const Look* look = nullptr);

    // The family is the name's leading letters: "image", "button", "mob", ...
    static std::string_view familyOf(std::string_view name);
    // The panel colour: the family's hue, a little lighter or darker by name so that
    // neighbouring pictures of one family can be told apart.
    static Rgba panelColour(std::string_view name);

    // The box a captioned unit's words are fitted into, in a picture of that size: a
    // band between its symbol and the board's info bar that none of the board's marks
    // on a unit (stun stars, poison, fire, the bind, a crowned unit's crown) covers.
    static PixelPainter::Extent captionBox(int width, int height, bool crowned);

    // Where a plate's word stands over one of its numbers: left edge and width.
    struct LabelSlot {
        int left;
        int width;
    };

private:
    static constexpr float kLargestText = 32;
    static constexpr float kSmallestText = 4;
    static constexpr float kShrink = 0.85f;
    static constexpr float kFillStart = 1.4f;

    // Text laid out in a box: the block of lines, the part of it inside the box, and
    // the part of that with ink, in the box's pixels.
    struct Layout {
        TextBlock block;
        PixelPainter::Extent window;
        PixelPainter::Extent ink;
    };

    void paintGlyph(Pixels& pixels, char glyph, char colour);
    // One word a line of `words`, each in its slot, over its number.
    void paintPlateLabels(Pixels& pixels, std::span<const LabelSlot> slots, std::uint32_t rgb,
                          const std::string& words);
    void paintPanel(Pixels& pixels, const std::string& name, const std::optional<std::string>& words);
    // The silhouette, its symbol and the caption under it. Ground tiles carry their
    // symbol faintly; a captioned silhouette keeps its lower part, where the board lays
    // the unit's info bar, dark and free of caption and symbol.
    void paintLook(Pixels& pixels, const std::string& name, const Look& look, const std::optional<std::string>& caption);
    void paintGround(Pixels& pixels, const std::string& name, const Look& look);
    // The dark foot and the caption's ribbon; returns the box left for the symbol.
    PixelPainter::Extent paintCaption(Pixels& pixels, const Look& look, int rim, const std::string& caption);
    // A mark laid over a whole unit leaves the band of the unit's caption clear; its
    // symbol stands over the unit's own.
    static void clearCaptionBand(Pixels& pixels);
    // Words wrap at the box width; the largest size at which every word stays whole on
    // its line and the lines fit the height wins. Below that only the smallest size is left.
    std::optional<Layout> fitWords(const std::string& words, std::uint32_t rgb, int boxWidth, int boxHeight);
    bool wordsStayWhole(const std::string& words, const TextStyle& style, int boxWidth);
    // The text wrapped at the box width, or nothing when no ink of it falls in the box.
    std::optional<Layout> layOut(const std::string& text, const TextStyle& style, int boxWidth, int boxHeight);
    // Many pictures share their words and sizes (every monster's "Damage/lv"), and
    // a fit tries the same layout more than once: each is laid out once a run.
    const TextBlock& laidOut(const std::string& text, const TextStyle& style, int wrapWidth);
    // A label keeps its own lines: the largest size at which one of the labels, tried
    // in order, fits unwrapped.
    // What a label is: words, a symbol (from the symbol face) or a number's glyph
    // (bold), the last two filling their box.
    enum class Fill { Text, Symbol, Glyph };
    std::optional<Layout> fitLabel(const std::vector<std::string>& labels, std::uint32_t rgb, int boxWidth,
                                   int boxHeight, Fill fill = Fill::Text);
    static TextStyle styleFor(std::uint32_t rgb, int boxHeight, Fill fill = Fill::Text);
    // A shadow keeps ink readable on any background; a dark line all round, on any
    // background and moving.
    enum class Edge { None, Shadow, Outline };
    // Centres the ink in the picture less the margin.
    static void place(Pixels& pixels, const Layout& layout, int margin, Edge edge);
    // The same in the box.
    static void placeIn(Pixels& pixels, const Layout& layout, PixelPainter::Extent box, Edge edge);
    // Puts the top left of the ink at (left, top).
    static void placeAt(Pixels& pixels, const Layout& layout, int left, int top, Edge edge);

    TextRasterizer& text_;
    using LayoutKey = std::tuple<std::string, float, std::uint32_t, TextAlign, bool, bool, int>;
    std::map<LayoutKey, TextBlock> laidOut_;
};

}  // namespace platform
