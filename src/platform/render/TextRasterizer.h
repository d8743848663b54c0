#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/GameError.h"
#include "platform/render/Texture.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float sizePx = 16;
    std::uint32_t rgb = 0xFFFFFF;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    // Drawn from the symbol font, where there is one, rather than the one for the text's script.
    bool symbols = false;
};

// Text as laid out at one wrap width: the rendered lines as one block, and where the
// block's left edge falls in a box of that width (its alignment).
struct TextBlock {
    std::shared_ptr<const Pixels> pixels = std::make_shared<const Pixels>();  // empty: nothing to draw
    int x = 0;
};

// Turns UTF-8 text into pixels. The SDL build uses TrueType fonts found at run time
// (a Latin one and one with Chinese glyphs); headless-only builds use a plain box face.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Lays the text out, wrapping lines at `wrapWidth` (nothing when it is not positive).
    virtual TextBlock layOut(const std::string& utf8, const TextStyle& style, int wrapWidth) = 0;
    // Whether wrapping at `wrapWidth` leaves every line of the text whole, none of
    // them broken in two, told by measuring alone; nothing when only a layout can tell.
    virtual std::optional<bool> keepsLinesWhole(const std::string& utf8, const TextStyle& style, int wrapWidth) {
        (void)utf8, (void)style, (void)wrapWidth;
        return std::nullopt;
    }

    // A rasterizer of its own for another thread that draws exactly as this one does,
    // or null when this one cannot be shared out. Reports go to `report`, which the
    // other thread calls.
    virtual std::unique_ptr<TextRasterizer> another(core::ErrorSink report) const {
        (void)report;
        return nullptr;
    }

    // Lays the text out inside a box of the given size (wrapping at the width) and
    // returns a texture of exactly that size.
    virtual std::shared_ptr<const Texture> rasterize(const std::string& utf8, const TextStyle& style,
                                                     int boxWidth, int boxHeight);
};

}  // namespace platform
