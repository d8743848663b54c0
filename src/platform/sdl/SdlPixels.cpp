#include "platform/sdl/SdlPixels.h"

#include <cstring>

namespace platform {

namespace {

// TrueType text comes as 32-bit ARGB words: swapped straight into place, with no
// converted copy of the whole surface in between.
Pixels fromArgbWords(SDL_Surface* surface) {
    Pixels pixels(surface->w, surface->h);
    SDL_LockSurface(surface);
    std::uint8_t* out = pixels.rgba.data();
    for (int row = 0; row < surface->h; ++row) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                         static_cast<std::size_t>(row) * surface->pitch);
        for (int col = 0; col < surface->w; ++col, out += 4) {
            const Uint32 argb = in[col];
            out[0] = static_cast<std::uint8_t>(argb >> 16);
            out[1] = static_cast<std::uint8_t>(argb >> 8);
            out[2] = static_cast<std::uint8_t>(argb);
            out[3] = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    SDL_UnlockSurface(surface);
    return pixels;
}

}  // namespace

std::optional<Pixels> SdlPixels::fromSurface(SDL_Surface* surface, std::string& error) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return fromArgbWords(surface);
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
