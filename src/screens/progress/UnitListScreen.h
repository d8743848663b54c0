#pragma once

#include <string>

#include "screens/progress/ResetConfirmation.h"
#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The list of the player's units: the six bosses and eighteen monsters as tiles (the
// unit's own picture once owned), the gems, and the ways on to the shop, the reset of
// every unit's skills and back. A tap on an owned unit's tile, routed by the menu flow,
// opens its skill-upgrade panel. The menu flow holds the one instance.
class UnitListScreen {
public:
    static constexpr const char* kLayer = "upgradestage";

    // The gems and the 24 tiles, from the player data.
    void refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = kLayer);
    // Nothing while the list is showing or on its way in or out.
    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = kLayer);
    // Asks before every unit's levels go back to the reset level for the gems they cost.
    void openReset(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = ResetConfirmation::kLayer);

    // The player's gems into the list's counter, wherever they changed.
    static void drawGems(Img& img, Sysinfo& sysinfo, const std::string& layer = kLayer);

    // Resting open, its buttons hooked.
    bool isOpen() const { return hooks_.isOpen(); }

private:
    bool resetAll(SpArr& spArr, Sysinfo& sysinfo, Img& img);

    ScreenHooks hooks_;
    ResetConfirmation confirmation_;
};

}  // namespace game
