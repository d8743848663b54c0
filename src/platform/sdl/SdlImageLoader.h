#pragma once

#include <cstdint>

#include "platform/texture/ImageLoader.h"

namespace platform {

// Reads PNG (and the other formats SDL2_image knows) into straight RGBA pixels.
// A PNG whose header declares more than kMaxPixels is refused before it is decoded:
// a picture file is outside input, and decoding a huge one costs gigabytes.
class SdlImageLoader : public ImageLoader {
public:
    static constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;

    std::optional<Pixels> load(const std::filesystem::path& file, std::string& error) override;
};

}  // namespace platform
