#include "platform/sdl/SdlPixels.h"

#include <cstring>

namespace platform {

std::optional<Pixels> SdlPixels::fromSurface(SDL_Surface* surface, std::string& error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Pixels pixels(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(&pixels.rgba[row * rowBytes], static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace platform
