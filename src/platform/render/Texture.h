#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Straight (not premultiplied) RGBA pixels, row-major, one 0xAABBGGRR word a pixel
// in memory order R, G, B, A.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

// A picture the renderers can draw. The texture source hands out one shared
// Texture per name; backends cache their own copy keyed by the Texture's address.
class Texture {
public:
    Texture(std::string name, std::shared_ptr<const Pixels> pixels)
        : name_(std::move(name)), pixels_(std::move(pixels)) {}

    const std::string& name() const { return name_; }
    int width() const { return pixels_ ? pixels_->width : 0; }
    int height() const { return pixels_ ? pixels_->height : 0; }
    const Pixels& pixels() const { return *pixels_; }

    // Pictures re-texture by disposing the old texture first, yet every picture of
    // one name shares this object, so disposing must leave it intact.
    void dispose() const {}

private:
    std::string name_;
    std::shared_ptr<const Pixels> pixels_;
};

}  // namespace platform
