#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/render/TextRasterizer.h"

namespace platform {

// Text laid out in a box of fixed size. The pixels come from the installed
// TextRasterizer and are made again only when the text, the style, the box or the
// rasterizer change. With no rasterizer installed a text field draws nothing.
class TextField : public DisplayObject {
public:
    TextField(int boxWidth, int boxHeight, std::string text = {}, TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    int boxWidth() const { return boxWidth_; }
    int boxHeight() const { return boxHeight_; }
    void setBoxSize(int width, int height);

    // One rasterizer for every text field (the app installs the font-backed one).
    static void installRasterizer(std::shared_ptr<TextRasterizer> rasterizer);
    static const std::shared_ptr<TextRasterizer>& rasterizer();

    const char* kindName() const override { return "text"; }
    // How many times the pixels were made (they are cached between frames).
    int rasterCount() const { return rasterCount_; }

protected:
    void drawContent(const DrawState& parent) const override;
    void addBounds(const Affine& toSpace, Rect& box, bool& any) const override;

private:
    const Texture* currentPixels() const;

    std::string text_;
    TextStyle style_;
    int boxWidth_;
    int boxHeight_;
    mutable std::shared_ptr<const Texture> pixels_;
    mutable const TextRasterizer* rasterizedWith_ = nullptr;
    mutable bool stale_ = true;
    mutable int rasterCount_ = 0;
};

}  // namespace platform
