#pragma once

namespace game {

// The information panel on a selected unit, building, option or grave. What others
// reach of it: the five indices it shows (-1 for none) and its close request, which
// closes it at its next frame check while it is open; only its own opening clears it.
class InfoPanel {
public:
    int shownUnit = -1;         // list 0
    int shownBuilding = -1;     // list 3
    int shownBuildOption = -1;  // 100 + building type
    int shownMobOption = -1;    // monster id
    int shownGrave = -1;        // list 9
    bool closeRequested = false;
};

}  // namespace game
