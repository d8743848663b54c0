/*
 * Draws shapes, rectangles and other images into one RGBA target with straight alpha. Silhouettes
 * are defined on a unit square: within maps target coordinates into it, and fillWhere asks that
 * test about pixel corners and samples to get a smooth edge. Silhouettes and blended images mix
 * with what is already there, while fill and border replace it, alpha included. The extent
 * functions read an image without changing it, to find where it has visible pixels.
 */
#include "platform/texture/PixelPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace platform {

namespace {

// Rows follow one another at 4 bytes a pixel. The coordinates must already lie inside the image.
// Widening `y` first keeps the product out of int range limits.
std::size_t offset(const Pixels& pixels, int x, int y) {
    return (static_cast<std::size_t>(y) * pixels.width + x) * 4;
}

// Straight-alpha "source over": out = s*sa + d*da*(1-sa), divided by the new alpha.
void blendOver(std::uint8_t* d, const std::uint8_t* s, int sa) {
    // Also keeps the division below from meeting zero: `outA` is at least `sa`, which is above 0
    // from here on.
    if (sa == 0) return;
    if (sa == 255) {  // what the sum below gives for an opaque pixel
        std::memcpy(d, s, 3);
        d[3] = 255;
        return;
    }
    // Value 200 at alpha 128 over an opaque 100: `da` is 127, `outA` 255 and the result (200 * 128
    // + 100 * 127) / 255 = 150. Over an empty pixel `da` is 0 and the source colour stays
    // unchanged.
    const int da = d[3] * (255 - sa) / 255;
    const int outA = sa + da;
    for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>((s[k] * sa + d[k] * da) / outA);
    d[3] = static_cast<std::uint8_t>(outA);
}

// Whether the point (u, v) of the unit square, v running down, is inside the shape.
bool inside(Silhouette shape, double u, double v) {
    // Distance from the vertical middle line, so one test serves both halves of these symmetric
    // shapes.
    const double across = std::abs(u - 0.5);
    switch (shape) {
        case Silhouette::Round:
            // A circle of radius 0.5 in the unit square, which becomes an ellipse on a target that
            // is not square.
            return across * across + (v - 0.5) * (v - 0.5) <= 0.25;
        case Silhouette::Shield:
            // Full width down to 0.45, then narrowing evenly to a point at the bottom: at v =
            // 0.725 half of the slope is done and the half width is 0.25.
            return v <= 0.45 || across <= 0.5 * (1 - (v - 0.45) / 0.55);
        case Silhouette::Arch:
            return v >= 0.5 || across * across + (v - 0.5) * (v - 0.5) <= 0.25;
        case Silhouette::Gable:
            // The roof widens from a point at the top to full width at v = 0.4; at v = 0.2 the
            // half width is 0.25.
            return v >= 0.4 || across <= 0.5 * v / 0.4;
        case Silhouette::Block:
            // Cuts the four corners off slantwise: the top edge runs from u = 0.2 to 0.8, since
            // 0.3 + 0.5 = 0.8.
            return across + std::abs(v - 0.5) <= 0.8;
        case Silhouette::Badge: {
            constexpr double kCorner = 0.2;
            // How far the point lies beyond the inner square that ends 0.3 from the centre. Both
            // distances are above zero only near a corner, where the sum below rounds it with
            // radius 0.2.
            const double du = std::max(across - (0.5 - kCorner), 0.0);
            const double dv = std::max(std::abs(v - 0.5) - (0.5 - kCorner), 0.0);
            return du * du + dv * dv <= kCorner * kCorner;
        }
        case Silhouette::Tile:
            return true;
    }
    return false;
}

}  // namespace

void PixelPainter::fillSilhouette(Silhouette shape, int inset, Rgba colour) {
    fillWhere(colour, [&](double x, double y) { return within(shape, inset, x, y); });
}

void PixelPainter::ringSilhouette(Silhouette shape, int thickness, Rgba colour) {
    // The ring is the full shape minus the same shape shrunk by `thickness`. When the inset leaves
    // no inner shape, within answers false and the whole silhouette is filled.
    fillWhere(colour, [&](double x, double y) { return within(shape, 0, x, y) && !within(shape, thickness, x, y); });
}

bool PixelPainter::within(Silhouette shape, int inset, double x, double y) const {
    // An inset of 2 on a width of 64 leaves 60, so x = 2 maps to 0 and x = 62 to 1. The size test
    // comes before the divisions and keeps them from dividing by zero.
    const int width = target_.width - 2 * inset, height = target_.height - 2 * inset;
    return width > 0 && height > 0 && inside(shape, (x - inset) / width, (y - inset) / height);
}

// Pixel x covers the span from x to x + 1, so `in` is also asked about the target's far edges, at
// x = width and y = height.
void PixelPainter::fillWhere(Rgba colour, const std::function<bool(double, double)>& in) {
    const std::uint8_t ink[3] = {colour.r, colour.g, colour.b};
    for (int y = 0; y < target_.height; ++y) {
        for (int x = 0; x < target_.width; ++x) {
            // A pixel whose corners agree lies wholly on their side (the silhouettes are
            // convex, their rims wider than a pixel); one on an edge is smoothed from
            // four by four samples.
            const int corners = in(x, y) + in(x + 1, y) + in(x, y + 1) + in(x + 1, y + 1);
            int alpha = corners == 4 ? colour.a : 0;
            if (corners > 0 && corners < 4) {
                constexpr int kSamples = 4;
                int covered = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit at the middles of a 4 by 4 grid: 0.125, 0.375, 0.625 and
                        // 0.875 into the pixel.
                        covered += in(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
                    }
                }
                // Coverage scales the colour's own alpha: 6 of 16 samples at alpha 255 give 95.
                alpha = colour.a * covered / (kSamples * kSamples);
            }
            blendOver(&target_.rgba[offset(target_, x, y)], ink, alpha);
        }
    }
}

void PixelPainter::fill(int x, int y, int width, int height, Rgba colour) {
    // Clipping lets callers pass rectangles that hang over an edge: x = -3 with width 5 fills
    // columns 0 and 1. One wholly outside is dropped before its offset is taken.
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
    // The four strips overlap at the corners. That does no harm because fill replaces pixels;
    // blending would make a see-through border denser there.
    fill(inset, inset, w, thickness, colour);
    fill(inset, inset + h - thickness, w, thickness, colour);
    fill(inset, inset, thickness, h, colour);
    fill(inset + w - thickness, inset, thickness, h, colour);
}

void PixelPainter::blend(const Pixels& source, int x, int y) { blend(source, x, y, whole(source)); }

void PixelPainter::blend(const Pixels& source, int x, int y, const Extent& window) {
    // `window` is in source coordinates with both ends included, hence the + 1 on the far sides.
    // It selects pixels without moving them: at x = 10, source columns 3 to 7 land on target
    // columns 13 to 17.
    const int left = std::max({x + window.left, x, 0}), top = std::max({y + window.top, y, 0});
    const int right = std::min({x + window.right + 1, x + source.width, target_.width});
    const int bottom = std::min({y + window.bottom + 1, y + source.height, target_.height});
    for (int row = top; row < bottom; ++row) {
        for (int col = left; col < right; ++col) {
            const std::uint8_t* s = &source.rgba[offset(source, col - x, row - y)];
            blendOver(&target_.rgba[offset(target_, col, row)], s, s[3]);
        }
    }
}

// Does no clipping, so the point must lie inside the target.
Rgba PixelPainter::at(int x, int y) const {
    const std::uint8_t* p = &target_.rgba[offset(target_, x, y)];
    return {p[0], p[1], p[2], p[3]};
}

std::optional<PixelPainter::Extent> PixelPainter::inkExtent(const Pixels& pixels) {
    return inkExtent(pixels, whole(pixels));
}

// Gives the smallest box around the pixels of the window whose alpha is not zero, however faint,
// with both ends included, or nothing when there are none.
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
        // Stops at `first` at the latest, which is known to be inked.
        int last = right;
        while (last > first && !inked(last, row)) --last;
        if (!extent) {
            extent = Extent{first, row, last, row};
        } else {
            extent->left = std::min(extent->left, first);
            extent->right = std::max(extent->right, last);
            // Rows run downwards, so the newest inked row is the lowest and `top` keeps its first
            // value. Ink at columns 4 to 9 in row 2 and 1 to 6 in row 5 gives left 1, top 2, right
            // 9, bottom 5.
            extent->bottom = row;
        }
    }
    return extent;
}

}  // namespace platform
