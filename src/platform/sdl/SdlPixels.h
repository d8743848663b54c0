#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/render/Texture.h"

namespace platform {

// Between SDL surfaces and our straight RGBA pixels.
class SdlPixels {
public:
    // Any surface format; gives nothing (and says why) when SDL cannot convert it.
    static std::optional<Pixels> fromSurface(SDL_Surface* surface, std::string& error);
};

}  // namespace platform
