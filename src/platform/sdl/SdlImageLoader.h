#pragma once

#include "platform/texture/ImageLoader.h"

namespace platform {

// Reads PNG (and the other formats SDL2_image knows) into straight RGBA pixels.
class SdlImageLoader : public ImageLoader {
public:
    std::optional<Pixels> load(const std::filesystem::path& file, std::string& error) override;
};

}  // namespace platform
