#pragma once

#include "platform/display/Point.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The title-logo gift: a touch strictly inside the visible logo (the point in the
// coordinates of the "stage" layer) is counted in `count` while the player lacks
// boss 1; the first five click, the sixth grants boss 1 at its start levels, saved at
// once. The boss table owns the count, so it starts at 0 with every scene.
class TitleLogoGift {
public:
    static void touch(Sysinfo& sysinfo, SpArr& spArr, Img& img, platform::Point touchPoint, int& count);
};

}  // namespace game
