/*
 * Keeps a text, a style and a box, and turns them into a texture only when drawing needs it. The
 * setters just mark the pixels stale and note the change; currentPixels does the work and caches
 * the result. All fields share one rasterizer, so installing another notes a change everywhere,
 * and a field sees the different pointer when it next draws.
 */
#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/display/ErrorReporter.h"

namespace platform {

namespace {
std::shared_ptr<TextRasterizer>& installed() {
    static std::shared_ptr<TextRasterizer> rasterizer;
    return rasterizer;
}

bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.sizePx == b.sizePx && a.rgb == b.rgb && a.align == b.align && a.bold == b.bold;
}
}  // namespace

TextField::TextField(int boxWidth, int boxHeight, std::string text, TextStyle style)
    : text_(std::move(text)), style_(style), boxWidth_(std::max(0, boxWidth)), boxHeight_(std::max(0, boxHeight)) {}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    stale_ = true;
    noteChange();
}

void TextField::setStyle(const TextStyle& style) {
    if (sameStyle(style, style_)) return;
    style_ = style;
    stale_ = true;
    noteChange();
}

void TextField::setBoxSize(int width, int height) {
    // Clamped before the comparison, so a width of -5 on a box already 0 wide counts as no change.
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == boxWidth_ && height == boxHeight_) return;
    boxWidth_ = width;
    boxHeight_ = height;
    stale_ = true;
    noteChange();
}

void TextField::installRasterizer(std::shared_ptr<TextRasterizer> rasterizer) {
    installed() = std::move(rasterizer);
    noteChangeEverywhere();
}

const std::shared_ptr<TextRasterizer>& TextField::rasterizer() { return installed(); }

const Texture* TextField::currentPixels() const {
    TextRasterizer* raster = installed().get();
    // Returns with stale_ untouched, so text set while no rasterizer is installed is still made
    // once there is one.
    if (!raster || text_.empty() || boxWidth_ == 0 || boxHeight_ == 0) return nullptr;
    if (stale_ || raster != rasterizedWith_) {
        stale_ = false;
        rasterizedWith_ = raster;
        // Dropped before the call, so a rasterizer that throws leaves null here and the old text
        // is not shown in place of the new.
        pixels_.reset();
        ++rasterCount_;
        // A failed layout shows no text until the text changes; it is not retried each frame.
        ErrorReporter::guard("error drawing text \"", text_ + "\"",
                             [&] { pixels_ = raster->rasterize(text_, style_, boxWidth_, boxHeight_); });
    }
    return pixels_.get();
}

void TextField::drawContent(const DrawState& parent) const {
    DrawState mine;
    if (!composeDrawState(parent, mine)) return;
    if (const Texture* pixels = currentPixels()) mine.submit(*pixels, true);
}

void TextField::addBounds(const Affine& toSpace, Rect& box, bool& any) const {
    // The bounds are the whole box, whatever the text covers, so an empty field still takes up its
    // size.
    Rect mine = toSpace.mapBox({0, 0, double(boxWidth_), double(boxHeight_)});
    box = any ? box.united(mine) : mine;
    any = true;
}

}  // namespace platform
