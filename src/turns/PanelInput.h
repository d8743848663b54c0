#pragma once

#include <string>

#include "board/PanelTaps.h"

namespace game {

// Decides what a tap on the open information panel does: a build option shows what
// it would summon or become, with the tiles where; sell and recovery ask for a yes
// in their own small panels; revive marks where the boss may rise; a skill button
// marks the skill's reach. Both points are in the coordinates of the "stage" layer
// (screen pixels); a tap counts only when it began and ended on the same control,
// so a touch that began while the panel was still sliding in, at (0, 0), does nothing.
class PanelInput : public PanelTaps {
public:
    // The share of a unit's price that selling it gives back, in percent.
    static constexpr int kSellBackPercent = 50;

    void handleTap(Img& img, Sysinfo& sysinfo, SpArr& sparr, platform::Point end, platform::Point start,
                   const std::string& layer) override;

    // The gold selling the unit the panel shows gives back.
    static double sellBack(Sysinfo& sysinfo, int kind, int index);
};

}  // namespace game
