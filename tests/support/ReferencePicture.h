#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "platform/render/Texture.h"
#include "platform/sdl/SdlImageLoader.h"

namespace game::test {

// A screenshot held against a small reference picture of it. Both are cut into squares of
// kCell pixels and each square's average colour is compared, channel by channel, within
// kTolerance: what a picture shows shows, while the edges of text and of scaled pictures
// count for little. The references lie in tests/ui/golden/pictures/, one PNG a picture;
// after a deliberate change to what the pictures show, write them anew and look at them:
//
//   UMBRAFOLD_UPDATE_PICTURES=board,skill ctest -R Picture     (or UMBRAFOLD_UPDATE_PICTURES=all)
class ReferencePicture {
public:
    static constexpr int kCell = 10;
    static constexpr int kTolerance = 24;

    // The picture as squares of kCell pixels, each its average colour, fully opaque.
    static platform::Pixels shrunk(const platform::Pixels& picture) {
        platform::Pixels small((picture.width + kCell - 1) / kCell, (picture.height + kCell - 1) / kCell);
        for (int y = 0; y < small.height; ++y) {
            for (int x = 0; x < small.width; ++x) {
                int sums[3] = {0, 0, 0}, count = 0;
                for (int py = y * kCell; py < std::min((y + 1) * kCell, picture.height); ++py) {
                    for (int px = x * kCell; px < std::min((x + 1) * kCell, picture.width); ++px, ++count) {
                        for (int c = 0; c < 3; ++c) sums[c] += picture.rgba[(py * picture.width + px) * 4 + c];
                    }
                }
                for (int c = 0; c < 3; ++c) small.rgba[(y * small.width + x) * 4 + c] = sums[c] / count;
                small.rgba[(y * small.width + x) * 4 + 3] = 255;
            }
        }
        return small;
    }

    // Empty when every channel of every square is within the tolerance, else how many
    // squares are not and where the first one lies.
    static std::string difference(const platform::Pixels& shot, const platform::Pixels& reference) {
        if (shot.width != reference.width || shot.height != reference.height) {
            return "the sizes differ: " + size(shot) + " against the reference's " + size(reference);
        }
        int differing = 0, firstX = 0, firstY = 0, worst = 0;
        for (int i = 0; i < shot.width * shot.height; ++i) {
            int most = 0;
            for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(shot.rgba[i * 4 + c] - reference.rgba[i * 4 + c]));
            if (most <= kTolerance) continue;
            if (differing++ == 0) firstX = i % shot.width, firstY = i / shot.width;
            worst = std::max(worst, most);
        }
        if (differing == 0) return "";
        std::ostringstream text;
        text << differing << " of " << shot.width * shot.height << " squares differ by more than " << kTolerance
             << " (by up to " << worst << "), the first at pixel " << firstX * kCell << "," << firstY * kCell;
        return text.str();
    }

    // The screenshot file against the reference of that name; written anew instead when
    // UMBRAFOLD_UPDATE_PICTURES names it.
    static void expectLike(const std::filesystem::path& shot, const std::string& name) {
        std::string error;
        const auto picture = platform::SdlImageLoader().load(shot, error);
        ASSERT_TRUE(picture) << error;
        const platform::Pixels small = shrunk(*picture);
        const std::filesystem::path reference = folder() / (name + ".png");
        if (toWrite(name)) {
            ASSERT_TRUE(write(small, reference)) << "cannot write " << reference << ": " << SDL_GetError();
            return;
        }
        const auto expected = platform::SdlImageLoader().load(reference, error);
        ASSERT_TRUE(expected) << "no reference picture " << reference << " (" << error
                              << "): write it with UMBRAFOLD_UPDATE_PICTURES=" << name;
        EXPECT_EQ(difference(small, *expected), "")
            << name << " no longer looks like " << reference << "; if it should, write it anew with "
            << "UMBRAFOLD_UPDATE_PICTURES=" << name << " and look at it";
    }

    static std::filesystem::path folder() {
        return (std::filesystem::path(UMBRAFOLD_SOURCE_ASSETS) / ".." / "tests" / "ui" / "golden" / "pictures")
            .lexically_normal();
    }

private:
    static std::string size(const platform::Pixels& p) { return std::to_string(p.width) + "x" + std::to_string(p.height); }

    static bool toWrite(const std::string& name) {
        const char* list = std::getenv("UMBRAFOLD_UPDATE_PICTURES");
        std::set<std::string> names;
        std::stringstream in(list ? list : "");
        for (std::string entry; std::getline(in, entry, ',');) names.insert(entry);
        return names.contains("all") || names.contains(name);
    }

    static bool write(const platform::Pixels& picture, const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        platform::Pixels copy = picture;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.rgba.data(), copy.width, copy.height, 32,
                                                                  copy.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return false;
        const bool written = IMG_SavePNG(surface, file.string().c_str()) == 0;
        SDL_FreeSurface(surface);
        return written;
    }
};

}  // namespace game::test
