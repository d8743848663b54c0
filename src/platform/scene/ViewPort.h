#pragma once

namespace platform {

// Where a scene sits on the screen, in screen pixels.
struct ViewPort {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace platform
