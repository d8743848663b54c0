#include "platform/texture/PixelPainter.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

std::size_t offset(const Pixels& pixels, int x, int y) {
    return (static_cast<std::size_t>(y) * pixels.width + x) * 4;
}

}  // namespace

void PixelPainter::fill(int x, int y, int width, int height, Rgba colour) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, target_.width), bottom = std::min(y + height, target_.height);
    if (left >= right || top >= bottom) return;
    // The first row pixel by pixel, the others copies of it.
    const std::uint8_t pixel[4] = {colour.r, colour.g, colour.b, colour.a};
    std::uint8_t* first = &target_.rgba[offset(target_, left, top)];
    for (int col = left; col < right; ++col) std::memcpy(first + (col - left) * 4, pixel, 4);
    const auto rowBytes = static_cast<std::size_t>(right - left) * 4;
    for (int row = top + 1; row < bottom; ++row) std::memcpy(&target_.rgba[offset(target_, left, row)], first, rowBytes);
}

void PixelPainter::border(int thickness, Rgba colour, int inset) {
    const int w = target_.width - 2 * inset, h = target_.height - 2 * inset;
    if (w <= 0 || h <= 0) return;
    fill(inset, inset, w, thickness, colour);
    fill(inset, inset + h - thickness, w, thickness, colour);
    fill(inset, inset, thickness, h, colour);
    fill(inset + w - thickness, inset, thickness, h, colour);
}

void PixelPainter::blend(const Pixels& source, int x, int y) { blend(source, x, y, whole(source)); }

void PixelPainter::blend(const Pixels& source, int x, int y, const Extent& window) {
    const int left = std::max({x + window.left, x, 0}), top = std::max({y + window.top, y, 0});
    const int right = std::min({x + window.right + 1, x + source.width, target_.width});
    const int bottom = std::min({y + window.bottom + 1, y + source.height, target_.height});
    for (int row = top; row < bottom; ++row) {
        for (int col = left; col < right; ++col) {
            const std::uint8_t* s = &source.rgba[offset(source, col - x, row - y)];
            std::uint8_t* d = &target_.rgba[offset(target_, col, row)];
            const int sa = s[3];
            if (sa == 0) continue;
            if (sa == 255) {  // what the sum below gives for an opaque pixel
                std::memcpy(d, s, 4);
                continue;
            }
            // Straight-alpha "source over": out = s*sa + d*da*(1-sa), divided by the new alpha.
            const int da = d[3] * (255 - sa) / 255;
            const int outA = sa + da;
            for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>((s[k] * sa + d[k] * da) / outA);
            d[3] = static_cast<std::uint8_t>(outA);
        }
    }
}

Rgba PixelPainter::at(int x, int y) const {
    const std::uint8_t* p = &target_.rgba[offset(target_, x, y)];
    return {p[0], p[1], p[2], p[3]};
}

std::optional<PixelPainter::Extent> PixelPainter::inkExtent(const Pixels& pixels) {
    return inkExtent(pixels, whole(pixels));
}

std::optional<PixelPainter::Extent> PixelPainter::inkExtent(const Pixels& pixels, const Extent& window) {
    const int left = std::max(window.left, 0), top = std::max(window.top, 0);
    const int right = std::min(window.right, pixels.width - 1), bottom = std::min(window.bottom, pixels.height - 1);
    const auto inked = [&pixels](int col, int row) { return pixels.rgba[offset(pixels, col, row) + 3] != 0; };
    std::optional<Extent> extent;
    for (int row = top; row <= bottom; ++row) {
        // The first inked pixel from the left, then the last one from the right.
        int first = left;
        while (first <= right && !inked(first, row)) ++first;
        if (first > right) continue;
        int last = right;
        while (last > first && !inked(last, row)) --last;
        if (!extent) {
            extent = Extent{first, row, last, row};
        } else {
            extent->left = std::min(extent->left, first);
            extent->right = std::max(extent->right, last);
            extent->bottom = row;
        }
    }
    return extent;
}

}  // namespace platform
