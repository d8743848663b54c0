#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/app/HeadlessHost.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlMedia.h"
#include "support/ReadText.h"
#include "support/RunningGame.h"

namespace game::test {

// Renders the frame to folder/file through the software renderer and checks it reads as
// a battle: many colours (ground of three owners, rock, units, bars, marks), not a flat
// fill, and nothing reported in the game's errors.log while it was drawn. With
// UMBRAFOLD_SCREENS_DIR set (docs/screens/take.sh) the picture is kept there too.
inline void expectBattlePicture(platform::HeadlessHost& host, const std::filesystem::path& folder,
                                const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path shot = folder / ("shot-" + file);
    host.screenshot(shot.string());
    std::string error;
    auto picture = platform::SdlImageLoader().load(shot, error);
    ASSERT_TRUE(picture) << error;
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
        colours.insert(picture->rgba[i] << 16 | picture->rgba[i + 1] << 8 | picture->rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 200u);
    EXPECT_EQ(readText(folder / "errors.log").find("error"), std::string::npos) << readText(folder / "errors.log");
    if (const char* keep = std::getenv("UMBRAFOLD_SCREENS_DIR")) {
        fs::copy_file(shot, fs::path(keep) / file, fs::copy_options::overwrite_existing);
    }
}

// The whole game booted headless with the SDL build's text, pictures and screenshots,
// for tests that draw a battle and look at it.
class PicturedGame : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        media = platform::SdlMedia::headless(settings, [](const std::string&) {});
        boot();
    }
    void expectPicture(const std::string& file) { expectBattlePicture(host(), folder, file); }
};

}  // namespace game::test
