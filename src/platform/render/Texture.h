#pragma once

#include <atomic>
#include <cstdint>
#include <future>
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
// Its size is known at once; its pixels may still be being painted on another
// thread, and reading them waits until they are.
class Texture {
public:
    using PendingPixels = std::shared_future<std::shared_ptr<const Pixels>>;

    Texture(std::string name, std::shared_ptr<const Pixels> pixels)
        : Texture(std::move(name), ready(pixels ? std::move(pixels) : std::make_shared<const Pixels>())) {}
    // `pixels` must come to hold pixels of exactly this size.
    Texture(std::string name, int width, int height, PendingPixels pixels)
        : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)), serial_(nextSerial()) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Pixels& pixels() const { return *pixels_.get(); }
    // Unique over the program's life: a backend cache keyed by address compares it
    // to tell a new texture from a freed one that left its address behind.
    std::uint64_t serial() const { return serial_; }

    // Pictures re-texture by disposing the old texture first, yet every picture of
    // one name shares this object, so disposing must leave it intact.
    void dispose() const {}

private:
    Texture(std::string name, PendingPixels done)
        : Texture(std::move(name), done.get()->width, done.get()->height, done) {}
    static PendingPixels ready(std::shared_ptr<const Pixels> pixels) {
        std::promise<std::shared_ptr<const Pixels>> painted;
        painted.set_value(std::move(pixels));
        return painted.get_future().share();
    }
    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }

    std::string name_;
    int width_;
    int height_;
    PendingPixels pixels_;
    std::uint64_t serial_;
};

}  // namespace platform
