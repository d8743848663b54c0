#pragma once

#include <string>

#include "screens/progress/ResetConfirmation.h"
#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The panel of one monster or boss: its numbers and its four skills, with the level,
// the maximum, the step and the price of the next level, and the purchase of levels
// with gems. Owned mode shows the player's unit as it fights (levels and relics
// applied) and sells; preview mode shows the base unit a shop good offers, levels 0,
// and sells nothing. The menu flow holds the one instance.
class SkillUpgradePanel {
public:
    static constexpr const char* kLayer = "upgrade2stage";

    // Draws the panel; with `refreshOnly` only what a purchase changes (gems, numbers,
    // levels, prices, steps and purchase buttons). In owned mode the unit must be owned.
    void refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, bool isBoss, bool preview,
                 bool refreshOnly = false, const std::string& layer = kLayer);
    // Draws the unit in full and slides the panel in; its buttons work once it rests.
    // Nothing while the panel is showing or on its way in or out.
    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, bool isBoss = false, bool preview = false,
              const std::string& layer = kLayer);
    // Asks before the unit's levels go back to the reset level for the gems they cost.
    void openReset(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, bool isBoss, bool preview,
                   const std::string& layer = ResetConfirmation::kLayer);

    // Resting open, its buttons hooked.
    bool isOpen() const { return hooks_.isOpen(); }

private:
    struct Shown {
        int index;
        bool isBoss;
        bool preview;
        std::string layer;
    };

    void hook(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Shown& unit);
    // One level more for the gems it costs, both copies written before one flush.
    void buySkillLevel(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Shown& unit, int skill);
    bool resetUnit(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Shown& unit);

    ScreenHooks hooks_;
    ResetConfirmation confirmation_;
};

}  // namespace game
