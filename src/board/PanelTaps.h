#pragma once

#include <string>

#include "platform/display/Point.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Where the open information panel hands a tap on it (BattleFlow::panelInput): what
// the tap does is the battle's orders', above the board. `end` and `start` are where
// the touch ended and began.
class PanelTaps {
public:
    virtual ~PanelTaps() = default;

    virtual void handleTap(Img& img, Sysinfo& sysinfo, SpArr& sparr, platform::Point end, platform::Point start,
                           const std::string& layer) = 0;
};

}  // namespace game
