#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/Texture.h"

namespace platform {

// Decodes a picture file. The SDL build reads PNG files; a build without it has
// no loader and draws placeholders only.
class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    // The pixels, or nothing when the file cannot be decoded (the loader says why
    // in `error`).
    virtual std::optional<Pixels> load(const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace platform
