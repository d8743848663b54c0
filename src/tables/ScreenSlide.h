#pragma once

#include <functional>
#include <string>

namespace game {

struct Sysinfo;
class SpArr;

// The one way a screen comes and goes. By default it slides in from 100 design pixels
// above its place while it fades in, and slides back out to there while it fades away;
// a screen may have a look of its own (`Look`), such as a sheet that rises from below.
// A screen binds its touch and button handlers in `onOpened`, once it rests in place,
// so a tap during the slide reaches nothing.
class ScreenSlide {
public:
    static constexpr double kSeconds = 0.5;
    static constexpr double kOffset = -100;  // design pixels

    // How a screen comes and goes.
    struct Look {
        double seconds;    // of the slide in, and of the slide out; 0: it shows at once
        double offset;     // screen pixels from its place to where its slide begins; below is positive
        bool fades;        // its alpha rises with the slide in and falls with the slide out
        bool slidesOut;    // false: it vanishes at once when it closes
    };
    // What shows and hides at once, such as the battle.
    static constexpr Look kAtOnce{0, 0, false, false};
    // The slide of the screens: from above, fading.
    static Look fromAbove(const Sysinfo& sysinfo);

    // Shows SpArr[layer] where the look's slide begins and slides it in; when the slide
    // ends it rests at y 0 (alpha 1 when it fades), and `onOpened` runs. A look of no
    // slide leaves y and alpha alone.
    static void open(SpArr& spArr, const std::string& layer, const Look& look, std::function<void()> onOpened = {});
    // Slides SpArr[layer] out, or not as its look says; once it is hidden, `onClosed` runs.
    static void close(SpArr& spArr, const std::string& layer, const Look& look, std::function<void()> onClosed = {});
};

}  // namespace game
