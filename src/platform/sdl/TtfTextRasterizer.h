#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "core/GameError.h"
#include "platform/render/TextRasterizer.h"
#include "platform/texture/BitmapTextRasterizer.h"
#include "platform/texture/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Text through SDL2_ttf: the Latin font, or the Chinese one for text that holds
// Chinese characters, or the symbol font for a style that asks for symbols, wrapped
// to the box width. A font that is missing or cannot be opened is reported once; its
// text falls back to the Latin font (symbols, Chinese) or the built-in bitmap face.
// Rasterizers for other threads share the fonts' files with the one they came from.
class TtfTextRasterizer : public TextRasterizer {
public:
    TtfTextRasterizer(FontLocator::Fonts fonts, core::ErrorSink report);
    ~TtfTextRasterizer() override;
    TtfTextRasterizer(const TtfTextRasterizer&) = delete;
    TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

    TextBlock layOut(const std::string& utf8, const TextStyle& style, int wrapWidth) override;
    std::optional<bool> keepsLinesWhole(const std::string& utf8, const TextStyle& style, int wrapWidth) override;
    std::unique_ptr<TextRasterizer> another(core::ErrorSink report) const override;

private:
    // The font files, read once for every rasterizer that shares them; a face that
    // one of them cannot open is given up by all.
    enum Face { kLatin, kChinese, kSymbol, kFaces };
    struct Faces {
        std::string paths[kFaces];
        std::string bytes[kFaces];
        std::once_flag read[kFaces];
        std::atomic<bool> unusable[kFaces] = {false, false, false};
    };

    TtfTextRasterizer(std::shared_ptr<Faces> faces, core::ErrorSink report);
    const std::string& fontFile(Face face);
    // Gives the face up, saying why, unless another rasterizer has already.
    void giveUp(Face face, const std::string& why);
    // The open font of one face, set to the pixel size, or null when that face is unusable.
    TTF_Font* font(Face face, int sizePx);
    TTF_Font* open(Face face, int sizePx);
    // The font for the text in this style, or null: then the bitmap face stands in.
    TTF_Font* styledFont(const std::string& utf8, const TextStyle& style);

    std::shared_ptr<Faces> faces_;
    core::ErrorSink report_;
    bool ready_ = false;
    // One font a face, its size set for each text: every size of a face shares
    // its tables and shaping data, which a font of each size would hold again.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int sizePx = 0;
    };
    OpenFont open_[kFaces];
    BitmapTextRasterizer fallback_;
};

}  // namespace platform
