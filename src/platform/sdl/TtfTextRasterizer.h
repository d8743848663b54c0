#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "core/GameError.h"
#include "platform/render/TextRasterizer.h"
#include "platform/texture/BitmapTextRasterizer.h"
#include "platform/texture/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Text through SDL2_ttf: the Latin font, or the Chinese one for text that holds
// Chinese characters, wrapped to the box width. A font that is missing or cannot be
// opened is reported once and its text falls back to the built-in bitmap face.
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
    struct Faces {
        std::string paths[2];  // Latin, Chinese
        std::string bytes[2];
        std::once_flag read[2];
        std::atomic<bool> unusable[2] = {false, false};
    };

    TtfTextRasterizer(std::shared_ptr<Faces> faces, core::ErrorSink report);
    const std::string& fontFile(int face);
    // Gives the face up, saying why, unless another rasterizer has already.
    void giveUp(int face, const std::string& why);
    // The open font of one face and pixel size, or null when that face is unusable.
    TTF_Font* font(bool cjk, int sizePx);
    // The font for the text in this style, or null: then the bitmap face stands in.
    TTF_Font* styledFont(const std::string& utf8, const TextStyle& style);

    std::shared_ptr<Faces> faces_;
    core::ErrorSink report_;
    bool ready_ = false;
    std::map<std::pair<bool, int>, TTF_Font*> open_;
    BitmapTextRasterizer fallback_;
};

}  // namespace platform
