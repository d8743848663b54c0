#pragma once

#include <atomic>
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

    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
};

// A picture the renderers can draw. The texture source hands out one shared
// Texture per name; backends cache their own copy keyed by the Texture's address.
class Texture {
public:
    Texture(std::string name, std::shared_ptr<const Pixels> pixels)
        : name_(std::move(name)),
          pixels_(pixels ? std::move(pixels) : std::make_shared<const Pixels>()),
          serial_(nextSerial()) {}

    const std::string& name() const { return name_; }
    int width() const { return pixels_->width; }
    int height() const { return pixels_->height; }
    const Pixels& pixels() const { return *pixels_; }
    // Unique over the program's life: a backend cache keyed by address compares it
    // to tell a new texture from a freed one that left its address behind.
    std::uint64_t serial() const { return serial_; }

    // Pictures re-texture by disposing the old texture first, yet every picture of
    // one name shares this object, so disposing must leave it intact.
    void dispose() const {}

private:
    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }

    std::string name_;
    std::shared_ptr<const Pixels> pixels_;
    std::uint64_t serial_;
};

}  // namespace platform
