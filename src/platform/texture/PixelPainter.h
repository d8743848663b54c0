#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/render/Texture.h"

namespace platform {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// The outlines a placeholder fills: round and pointed ones for the two sides' units
// and buildings, plain ones for the rest.
enum class Silhouette {
    Round,   // a disc
    Shield,  // square at the top, pointed at the bottom
    Arch,    // a round top over square sides
    Gable,   // a pointed roof over square sides
    Block,   // a square with cut corners
    Badge,   // a square with rounded corners
    Tile,    // the whole picture
};

// The few drawing steps placeholders need, on plain pixels, so they work with no
// graphics library at all. Everything clips to the picture.
class PixelPainter {
public:
    explicit PixelPainter(Pixels& target) : target_(target) {}

    // Replaces the pixels of a rectangle.
    void fill(int x, int y, int width, int height, Rgba colour);
    void fillAll(Rgba colour) { fill(0, 0, target_.width, target_.height, colour); }
    // A frame of the given thickness, `inset` pixels in from the picture's edges.
    void border(int thickness, Rgba colour, int inset = 0);
    // Draws the silhouette over the picture less `inset` on every side, smoothed at its
    // edges, in the colour (blended by its alpha).
    void fillSilhouette(Silhouette shape, int inset, Rgba colour);
    // The silhouette's outer band of the given thickness alone.
    void ringSilhouette(Silhouette shape, int thickness, Rgba colour);
    // A rectangle of pixels.
    struct Extent {
        int left, top, right, bottom;  // inclusive
    };

    // Draws `source` over the target at (x, y), blending by the source's alpha.
    void blend(const Pixels& source, int x, int y);
    // The same with only the part of `source` inside `window` (source pixels).
    void blend(const Pixels& source, int x, int y, const Extent& window);

    Rgba at(int x, int y) const;

    // The rows and columns that hold any pixel that is not fully transparent, in
    // the whole picture or in a window of it.
    static std::optional<Extent> inkExtent(const Pixels& pixels);
    static std::optional<Extent> inkExtent(const Pixels& pixels, const Extent& window);
    static Extent whole(const Pixels& pixels) { return {0, 0, pixels.width - 1, pixels.height - 1}; }

private:
    // Whether the point (in pixels) lies in the silhouette drawn `inset` in.
    bool within(Silhouette shape, int inset, double x, double y) const;
    // Blends the colour over every pixel by the part of it where `in` holds.
    void fillWhere(Rgba colour, const std::function<bool(double, double)>& in);

    Pixels& target_;
};

}  // namespace platform
