#pragma once

#include "platform/display/Point.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The taps on the tiles of the relic screen and the unit list, which are pictures, not
// buttons: a relic tile selects that relic, an owned unit's tile opens its skill panel.
// A tile answers only while its screen rests open with nothing above it, so a tap
// during a slide or under a panel reaches nothing.
class MenuTaps {
public:
    // `at` in stage coordinates, at the end of the touch.
    static void tap(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at);

private:
    static bool tapRelic(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at);
    static bool tapUnit(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at);
};

}  // namespace game
