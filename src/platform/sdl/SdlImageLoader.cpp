/*
 * Loads a picture in two steps: the header is read by hand to learn the declared size, and only a
 * file within the limit goes on to SDL2_image and then to SdlPixels. Failures come back as an
 * empty result with the reason in error.
 */
#include "platform/sdl/SdlImageLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sdl/SdlPixels.h"

namespace platform {

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Width times height from a PNG's header, or 0 when the file is no PNG (SDL2_image
// then says what it is).
std::uint64_t declaredPixels(const std::filesystem::path& file, std::uint32_t& width, std::uint32_t& height) {
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20.
    unsigned char header[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    if (!std::equal(std::begin(kPngSignature), std::end(kPngSignature), header)) return 0;
    width = bigEndian(header + 16);
    height = bigEndian(header + 20);
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    return std::uint64_t{width} * height;
}

}  // namespace

std::optional<Pixels> SdlImageLoader::load(const std::filesystem::path& file, std::string& error) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (declaredPixels(file, width, height) > kMaxPixels) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, more than the " + std::to_string(kMaxPixels) + " a picture may have";
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    std::optional<Pixels> pixels = SdlPixels::fromSurface(loaded, error);
    SDL_FreeSurface(loaded);
    return pixels;
}

}  // namespace platform
