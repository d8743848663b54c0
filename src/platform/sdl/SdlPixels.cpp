/*
 * Copies an SDL surface into tightly packed RGBA bytes. 32-bit ARGB surfaces take a direct path
 * that reorders the words in place; other formats are first converted by SDL into a temporary
 * surface. The surface passed in is only read and stays the caller's to free.
 */
#include "platform/sdl/SdlPixels.h"

#include <bit>
#include <cstring>

namespace platform {

namespace {

// TrueType text comes as 32-bit ARGB words: each row copied straight in (no cleared
// buffer first), then each word turned to RGBA bytes in place, a shuffle the
// compiler does many pixels at a time.
Pixels fromArgbWords(SDL_Surface* surface) {
    Pixels pixels;
    pixels.width = surface->w;
    pixels.height = surface->h;
    const auto rowBytes = static_cast<std::size_t>(surface->w) * 4;
    pixels.rgba.reserve(rowBytes * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are found by pitch, not width, because SDL may pad them; only the pixel bytes are
        // copied, so the result has no gaps.
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(row) * surface->pitch;
        pixels.rgba.insert(pixels.rgba.end(), in, in + rowBytes);
    }
    SDL_UnlockSurface(surface);
    std::uint8_t* bytes = pixels.rgba.data();
    for (std::size_t at = 0; at < pixels.rgba.size(); at += 4) {
        Uint32 argb;
        std::memcpy(&argb, bytes + at, 4);
        if constexpr (std::endian::native == std::endian::little) {
            // Alpha and green stay put while red and blue swap: 0x80102030 becomes 0x80302010,
            // which lies in little-endian memory as 10 20 30 80, that is R, G, B, A.
            const Uint32 rgba = (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
            std::memcpy(bytes + at, &rgba, 4);
        } else {
            const std::uint8_t out[4] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                         static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
            std::memcpy(bytes + at, out, 4);
        }
    }
    return pixels;
}

}  // namespace

std::optional<Pixels> SdlPixels::fromSurface(SDL_Surface* surface, std::string& error) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return fromArgbWords(surface);
    // RGBA32 names a byte order, not a word layout, so the bytes come out as R, G, B, A on either
    // endianness.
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
