#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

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
//
// The screens' layout units lie above this toolkit: start-up registers each one with the
// step and the layer it fills, in the order they are built.
class SceneBuilder {
public:
    // A screen's layout unit: fills `layer` with its elements.
    using LayoutUnit = void (*)(const BuildContext& context, const std::string& layer);
    // Step 1: the game field, battle bar, information panels and result screen, on
    // "totgamestage". Step 2: title, floor screens, unit list, relics, both difficulty
    // screens, rank, on "menustage". Step 3: the ten panels the body made, starting with
    // settings. Step 4: the version panel. The panels of steps 3 and 4 are each hidden
    // before they are filled.
    enum class Step { GameScreen, MenuScreens, Panels, Version };

    // Build steps finished, 0 to 4. The loading sequence waits for 4.
    int buildStage = 0;

    // Adds a unit to its step, after the units registered there before it.
    void addLayout(Step step, const std::string& layer, LayoutUnit build);

    // Needs "stage" in `sparr`, the screen size and scale, the texture source and
    // the image factory in `sysinfo`. All four steps run within this call. Errors
    // are not caught: a step that fails leaves `buildStage` below 4, and the loading
    // sequence waits for good; nothing is rolled back.
    void buildScene(Img& img, Sysinfo& sysinfo, SpArr& sparr);

private:
    struct Layout {
        std::string layer;
        LayoutUnit build;
    };
    static constexpr std::size_t kSteps = 4;

    void runStep(Step step);

    const BuildContext& context() const;
    void hide(const std::string& layer) const;

    std::array<std::vector<Layout>, kSteps> layouts_;
    std::optional<BuildContext> context_;  // only while buildScene runs
};

}  // namespace game
