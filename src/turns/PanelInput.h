#pragma once

#include <string>

#include "platform/display/Point.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Decides what a tap on the open information panel does. Both points are in the
// coordinates of the "stage" layer (screen pixels); the start point is (0, 0) when the
// touch began while the panel was still sliding in.
class PanelInput {
public:
    virtual ~PanelInput() = default;

    virtual void handleTap(Img&, Sysinfo&, SpArr&, platform::Point /*end*/, platform::Point /*start*/,
                           const std::string& /*layer*/) {}
};

}  // namespace game
