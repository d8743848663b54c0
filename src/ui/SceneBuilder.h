#pragma once

#include <optional>
#include <string>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "ui/BuildContext.h"

namespace game {

// Builds the whole visible scene once, at start-up, before the first screen shows
// (Sysinfo::sceneBuilder): every layer of every screen and every element a screen will ever
// use. Screens later only show, hide, move, fade and re-picture what it made.
//
// The thirteen top-level layers under "stage", bottom first: "totgamestage",
// "menustage", "settingstage", "aboutstage", "bookstage", "keystage", "shopstage",
// "upgrade2stage", "resetstage", "boxstage", "yesstage", "getappstage",
// "versionstage" — so every panel lies above the menu and the battle, the panels the
// settings screen opens lie above it, and the version panel above everything.
class SceneBuilder {
public:
    // Build steps finished, 0 to 4. The loading sequence waits for 4.
    int buildStage = 0;

    // Needs "stage" in `sparr`, the screen size and scale, the texture source and
    // the image factory in `sysinfo`. All four steps run within this call. Errors
    // are not caught: a step that fails leaves `buildStage` below 4, and the loading
    // sequence waits for good; nothing is rolled back.
    void buildScene(Img& img, Sysinfo& sysinfo, SpArr& sparr);

private:
    // Step 1: the game field, battle bar, information panels and result screen.
    void buildGameScreen(const std::string& layer = "totgamestage");
    // Step 2: title, floor screens, unit list, relics, both difficulty screens, rank.
    void buildMenuScreens(const std::string& layer = "menustage");
    // Step 3: hides and fills the ten panels the body made, starting with settings.
    void buildPanels(const std::string& layer = "settingstage");
    // Step 4: hides and fills the version panel.
    void buildVersionScreen(const std::string& layer = "versionstage");

    const BuildContext& context() const;
    void hide(const std::string& layer) const;

    std::optional<BuildContext> context_;  // only while buildScene runs
};

}  // namespace game
