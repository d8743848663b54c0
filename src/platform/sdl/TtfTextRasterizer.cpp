#include "platform/sdl/TtfTextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>

#include "platform/sdl/SdlPixels.h"
#include "platform/texture/Utf8.h"

namespace platform {

namespace {

struct FaceNeed {
    const char* name;
    const char* package;
    const char* variable;
};
constexpr FaceNeed kNeeds[] = {
    {"Latin", "fonts-dejavu-core", "UMBRAFOLD_FONT_LATIN"},
    {"Chinese", "fonts-wqy-microhei", "UMBRAFOLD_FONT_CJK"},
    {"symbol", "fonts-symbola", "UMBRAFOLD_FONT_SYMBOL"},
};

// SDL_ttf keeps one FreeType library for all fonts: starting and stopping it and
// opening and closing fonts take turns, while fonts open on different threads may
// draw at once.
std::mutex& libraryTurn() {
    static std::mutex turn;
    return turn;
}

}  // namespace

TtfTextRasterizer::TtfTextRasterizer(FontLocator::Fonts fonts, core::ErrorSink report)
    : TtfTextRasterizer(std::make_shared<Faces>(), std::move(report)) {
    faces_->paths[kLatin] = std::move(fonts.latin);
    faces_->paths[kChinese] = std::move(fonts.cjk);
    faces_->paths[kSymbol] = std::move(fonts.symbol);
    if (!ready_ && report_) report_(std::string("cannot start SDL_ttf: ") + TTF_GetError() + "; using the bitmap face");
    for (int face = 0; face < kFaces; ++face) {
        if (!faces_->paths[face].empty()) continue;
        const FaceNeed& need = kNeeds[face];
        giveUp(static_cast<Face>(face), std::string("no ") + need.name + " font found (install " + need.package +
                                            ", or set " + need.variable + ")");
    }
}

TtfTextRasterizer::TtfTextRasterizer(std::shared_ptr<Faces> faces, core::ErrorSink report)
    : faces_(std::move(faces)), report_(std::move(report)) {
    std::lock_guard turn(libraryTurn());
    ready_ = TTF_Init() == 0;
}

TtfTextRasterizer::~TtfTextRasterizer() {
    std::lock_guard turn(libraryTurn());
    for (const OpenFont& open : open_) {
        if (open.font) TTF_CloseFont(open.font);
    }
    if (ready_) TTF_Quit();
}

std::unique_ptr<TextRasterizer> TtfTextRasterizer::another(core::ErrorSink report) const {
    return std::unique_ptr<TextRasterizer>(new TtfTextRasterizer(faces_, std::move(report)));
}

void TtfTextRasterizer::giveUp(Face face, const std::string& why) {
    if (!faces_->unusable[face].exchange(true) && report_) report_(why);
}

// Every size reads its glyphs from one copy of the file in memory, not from the disk.
const std::string& TtfTextRasterizer::fontFile(Face face) {
    std::call_once(faces_->read[face], [this, face] {
        std::ifstream file(faces_->paths[face], std::ios::binary | std::ios::ate);
        const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
        std::string& bytes = faces_->bytes[face];
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            file.seekg(0);
            if (!file.read(bytes.data(), size)) bytes.clear();
        }
    });
    return faces_->bytes[face];
}

TTF_Font* TtfTextRasterizer::font(Face face, int sizePx) {
    if (!ready_ || faces_->unusable[face]) return nullptr;
    OpenFont& open = open_[face];
    if (!open.font) {
        open.font = this->open(face, sizePx);
        open.sizePx = sizePx;
    } else if (open.sizePx != sizePx) {
        if (TTF_SetFontSize(open.font, sizePx) != 0) {
            giveUp(face, "cannot size font " + faces_->paths[face] + ": " + TTF_GetError());
            return nullptr;
        }
        open.sizePx = sizePx;
    }
    return open.font;
}

TTF_Font* TtfTextRasterizer::open(Face face, int sizePx) {
    // The symbol font is large and the placeholders draw few of its glyphs: it is
    // read from its file as they are needed rather than kept whole in memory.
    const bool streamed = face == kSymbol;
    const std::string* bytes = streamed ? nullptr : &fontFile(face);
    std::string error;
    TTF_Font* font = nullptr;
    {
        std::lock_guard turn(libraryTurn());
        SDL_RWops* source = streamed ? SDL_RWFromFile(faces_->paths[face].c_str(), "rb")
                                     : SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        font = source ? TTF_OpenFontRW(source, 1, sizePx) : nullptr;
        if (!font) error = TTF_GetError();
    }
    if (!font) giveUp(face, "cannot open font " + faces_->paths[face] + ": " + error);
    return font;
}

TTF_Font* TtfTextRasterizer::styledFont(const std::string& utf8, const TextStyle& style) {
    const Face wanted = style.symbols ? kSymbol : Utf8::containsCjk(utf8) ? kChinese : kLatin;
    const int sizePx = std::clamp(static_cast<int>(std::lround(style.sizePx)), 1, 512);
    // Chinese text or symbols in the Latin font are better than none at all.
    TTF_Font* face = font(wanted, sizePx);
    if (!face && wanted != kLatin) face = font(kLatin, sizePx);
    if (!face) return nullptr;
    TTF_SetFontStyle(face, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(face, style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_LEFT);
    return face;
}

// SDL_ttf's own line breaking, without the drawing: a line takes as many characters
// as fit the width when measured from its start, and breaks when they run out before
// its end (its line ending counting as one). Each line is measured with its ending
// alone, as the glyphs after a line ending never move the ones before it.
std::optional<bool> TtfTextRasterizer::keepsLinesWhole(const std::string& utf8, const TextStyle& style,
                                                       int wrapWidth) {
    TTF_Font* face = styledFont(utf8, style);
    if (!face || wrapWidth <= 0) return std::nullopt;
    for (std::size_t start = 0; start < utf8.size();) {
        const std::size_t end = utf8.find_first_of("\r\n", start);
        const bool ended = end != std::string::npos;
        const std::string line = utf8.substr(start, ended ? end + 1 - start : std::string::npos);
        int extent = 0, fitting = 0;
        if (TTF_MeasureUTF8(face, line.c_str(), wrapWidth, &extent, &fitting) != 0) return std::nullopt;
        if (static_cast<std::size_t>(std::max(fitting, 1)) < Utf8::decode(line).size()) return false;
        if (!ended) break;
        start = end + 1;
    }
    return true;
}

TextBlock TtfTextRasterizer::layOut(const std::string& utf8, const TextStyle& style, int wrapWidth) {
    TTF_Font* face = styledFont(utf8, style);
    if (!face) return fallback_.layOut(utf8, style, wrapWidth);
    // SDL_ttf refuses text of zero width, so white space alone is left blank here.
    if (utf8.find_first_not_of(" \t\r\n") == std::string::npos || wrapWidth <= 0) return {};

    const SDL_Color ink{static_cast<Uint8>(style.rgb >> 16), static_cast<Uint8>(style.rgb >> 8),
                        static_cast<Uint8>(style.rgb), 255};
    // Text that fits one line is drawn as one, just as wide as it is, where SDL_ttf's
    // wrapping would measure it again and draw it centred in the box's whole width.
    int lineWidth = 0, lineHeight = 0;
    const bool oneLine = utf8.find_first_of("\r\n") == std::string::npos &&
                         TTF_SizeUTF8(face, utf8.c_str(), &lineWidth, &lineHeight) == 0 && lineWidth > 0 &&
                         lineWidth <= wrapWidth;
    SDL_Surface* surface = oneLine ? TTF_RenderUTF8_Blended(face, utf8.c_str(), ink)
                                   : TTF_RenderUTF8_Blended_Wrapped(face, utf8.c_str(), ink,
                                                                    static_cast<Uint32>(wrapWidth));
    std::string error;
    std::optional<Pixels> text = surface ? SdlPixels::fromSurface(surface, error) : std::nullopt;
    if (surface) SDL_FreeSurface(surface);
    if (!text) {
        if (report_ && !surface) report_(std::string("cannot render text: ") + TTF_GetError());
        if (report_ && surface) report_("cannot convert rendered text: " + error);
        return {};
    }
    // The rendered block is as wide as its widest line; place it in the box (a single
    // line where SDL_ttf's wrapping puts it).
    int x = 0;
    if (style.align == TextAlign::Center) x = oneLine ? wrapWidth / 2 - text->width / 2 : (wrapWidth - text->width) / 2;
    if (style.align == TextAlign::Right) x = wrapWidth - text->width;
    return {std::make_shared<const Pixels>(std::move(*text)), x};
}

}  // namespace platform
