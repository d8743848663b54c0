#pragma once

#include <string>
#include <vector>

#include "core/Value.h"
#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The fifteen relics: their table, their levels in the player data (sub-array 6), and
// the screen that shows them: a tile each (locked, or the relic with its level and
// maximum) and the details of the one the player taps, routed by the menu flow.
class RelicScreen {
public:
    static constexpr const char* kLayer = "shengwustage";
    RelicScreen();

    int selectedSlot = -1;  // the relic whose details show, -1 for none
    // Picture p of each relic; p + "n" is its name, p + "b" its description.
    core::Value relicPictures;
    core::Value relicMaxLevels;  // encoded maximum level of each relic

    // Adds one step to a relic's level (a negative one counting as 0) and saves it,
    // uncapped; with `rederive` the tables are derived again, which caps the level and
    // saves the cap.
    void raiseRelic(Sysinfo& sysinfo, int pick, bool rederive = true);
    // The relics still below their maximum, in ascending order.
    std::vector<int> relicsBelowMax(Sysinfo& sysinfo) const;

    // The selected relic's picture, name and description under the frame on its tile;
    // nothing of them while none is selected.
    void showSelection(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = kLayer);
    // The selection and the fifteen tiles, from the player data.
    void refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    // With nothing selected; nothing while the screen is showing or on its way in or out.
    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = kLayer);

    // Resting open, its close button hooked.
    bool isOpen() const { return hooks_.isOpen(); }

private:
    ScreenHooks hooks_;
};

}  // namespace game
