#include "platform/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace {

using platform::SdlImageLoader;

// The 24 bytes of a PNG up to its size: signature, then the IHDR chunk's length,
// type, width and height.
void writePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
    }
    bytes += std::string(64, '\0');
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(SdlImageLoader, APictureBeyondTheBoundIsRefusedBeforeItIsDecoded) {
    TempFolder temp;
    SdlImageLoader loader;
    std::string error;
    writePngHeader(temp / "huge.png", 100000, 100000);
    EXPECT_FALSE(loader.load(temp / "huge.png", error));
    EXPECT_NE(error.find("100000 x 100000 pixels"), std::string::npos) << error;

    // A picture within the bound loads as before.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(IMG_SavePNG(small, (temp / "small.png").c_str()), 0);
    SDL_FreeSurface(small);
    const auto pixels = loader.load(temp / "small.png", error);
    ASSERT_TRUE(pixels) << error;
    EXPECT_EQ(pixels->width, 3);
    EXPECT_EQ(pixels->height, 2);
}

}  // namespace
