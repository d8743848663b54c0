#pragma once

#include <string>
#include <vector>

#include "platform/render/TextRasterizer.h"

namespace platform {

// Text in the built-in 5 x 7 face, scaled by whole pixels to about the asked
// size: the face of headless-only builds and of a machine without fonts.
class BitmapTextRasterizer : public TextRasterizer {
public:
    TextBlock layOut(const std::string& utf8, const TextStyle& style, int wrapWidth) override;
    // The face keeps no state, so any thread may have one.
    std::unique_ptr<TextRasterizer> another(core::ErrorSink) const override {
        return std::make_unique<BitmapTextRasterizer>();
    }

    // The whole-pixel scale used for a font size (at least 1).
    static int scaleFor(float sizePx);
    // Breaks the text into lines of at most `maxColumns` glyph cells: at spaces,
    // at line breaks, between Chinese characters, and inside a word too long for a line.
    static std::vector<std::u32string> wrap(const std::u32string& text, int maxColumns);
};

}  // namespace platform
