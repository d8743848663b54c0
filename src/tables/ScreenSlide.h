#pragma once

#include <functional>
#include <string>

namespace game {

struct Sysinfo;
class SpArr;

// The one way a screen comes and goes: it slides in from 100 design pixels above its
// place while it fades in, and slides back out to there while it fades away. A
// screen binds its touch and button handlers in `onOpened`, once it rests in place,
// so a tap during the slide reaches nothing.
class ScreenSlide {
public:
    static constexpr double kSeconds = 0.5;
    static constexpr double kOffset = -100;  // design pixels

    // Shows SpArr[layer] at the offset with alpha 0 and slides it in; when the slide
    // ends it rests at y 0, alpha 1, and `onOpened` runs.
    static void open(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer,
                     std::function<void()> onOpened = {});
    // Slides SpArr[layer] out; when the slide ends it is hidden and `onClosed` runs.
    static void close(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer,
                      std::function<void()> onClosed = {});
};

}  // namespace game
