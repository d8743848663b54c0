#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "boot/GameRoot.h"
#include "platform/app/HeadlessHost.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlMedia.h"
#include "support/ReadText.h"
#include "support/ReferencePicture.h"
#include "support/RunningGame.h"
#include "tables/BattleFlow.h"
#include "board/UnitAnimator.h"
#include "ui/ImageFactory.h"

namespace game::test {

// Renders the frame to `shot` through the software renderer. With UMBRAFOLD_SCREENS_DIR
// set (docs/screens/take.sh) the picture is kept there too, as `file`.
inline void takeScreenshot(platform::HeadlessHost& host, const std::filesystem::path& shot, const std::string& file) {
    namespace fs = std::filesystem;
    host.screenshot(shot.string());
    if (const char* keep = std::getenv("UMBRAFOLD_SCREENS_DIR")) {
        fs::copy_file(shot, fs::path(keep) / file, fs::copy_options::overwrite_existing);
    }
}

// The screenshot, and how many colours it holds: a real screen has many, a flat fill few.
inline std::size_t screenshotColours(platform::HeadlessHost& host, const std::filesystem::path& shot,
                                     const std::string& file) {
    takeScreenshot(host, shot, file);
    std::string error;
    auto picture = platform::SdlImageLoader().load(shot, error);
    EXPECT_TRUE(picture) << error;
    if (!picture) return 0;
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
        colours.insert(picture->rgba[i] << 16 | picture->rgba[i + 1] << 8 | picture->rgba[i + 2]);
    }
    return colours.size();
}

// The frame looks like the reference picture of the battle (the ground of three owners,
// rock, units, bars, marks where they were), and nothing was reported in the game's
// errors.log while it was drawn.
inline void expectBattlePicture(platform::HeadlessHost& host, const std::filesystem::path& folder,
                                const std::string& file) {
    const std::filesystem::path shot = folder / ("shot-" + file);
    takeScreenshot(host, shot, file);
    ReferencePicture::expectLike(shot, std::filesystem::path(file).stem().string());
    EXPECT_EQ(readText(folder / "errors.log").find("error"), std::string::npos) << readText(folder / "errors.log");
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

    // Floor 1 begun as the fight button begins it, a second into the player's first turn.
    void beginFloorOne() {
        GameRoot& game = *root();
        game.sysinfo.images->startBattle(game.sparr, game.img, game.sysinfo, 0, 0, 0);
        frames(60);
    }
    // Moves entry `index` of run-state list `list` (monsters or heroes) to the tile,
    // gliding there as a step does.
    void moveUnit(int list, int index, int tile) {
        GameRoot& game = *root();
        Sysinfo& sysinfo = game.sysinfo;
        const core::Value unit = sysinfo.runState.get(list).get(index);
        sysinfo.board->sitesOf(list).erase(static_cast<int>(unit.get(UnitKey::site).toInteger()));
        unit.set(UnitKey::site, tile);
        sysinfo.board->rebuildSites(game.sparr, sysinfo, game.img);
        sysinfo.battleFlow->unitAnimator->animateMove(game.sparr, sysinfo, game.img, tile, index,
                                                      BoardUnits::kindName(list));
        frames(20);
    }
    // The field scrolled, as a player would drag it, to put the tile in the middle.
    void centreOn(int tile) {
        GameRoot& game = *root();
        const double size = game.sysinfo.tileSize * game.sysinfo.scale;
        const int columns = game.sysinfo.columns;
        game.sparr.at("gamestage").setX(settings.width / 2.0 - (tile % columns + 0.5) * size);
        game.sparr.at("gamestage").setY(settings.height / 3.0 - (tile / columns) * size);
    }
};

}  // namespace game::test
