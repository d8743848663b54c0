/*
 * Lays text out at the box's width and blends it at the top of a transparent bitmap of the box's
 * size.
 */
#include "platform/render/TextRasterizer.h"

#include <algorithm>

#include "platform/texture/PixelPainter.h"

namespace platform {

std::shared_ptr<const Texture> TextRasterizer::rasterize(const std::string& utf8, const TextStyle& style,
                                                         int boxWidth, int boxHeight) {
    // A negative size counts as 0 and gives an empty texture without any layout.
    auto pixels = std::make_shared<Pixels>(std::max(boxWidth, 0), std::max(boxHeight, 0));
    if (pixels->width > 0 && pixels->height > 0) {
        const TextBlock block = layOut(utf8, style, boxWidth);
        PixelPainter(*pixels).blend(*block.pixels, block.x, 0);
    }
    return std::make_shared<const Texture>("text", std::move(pixels));
}

}  // namespace platform
