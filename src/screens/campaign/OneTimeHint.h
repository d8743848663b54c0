#pragma once

#include <initializer_list>
#include <string>

#include "ui/ImageFactory.h"

namespace game {

// A hint that a screen gives once per store: the pointer picture and then its texts,
// standing by one of the screen's pictures, while a persisted flag (true by default)
// says the hint is still to come.
class OneTimeHint {
public:
    struct Line {
        const char* text;
        double delayFrames;  // texts of one hint follow one another at one place
    };
    struct Place {
        std::string anchor;  // the picture the hint points at
        double left;         // design pixels left of the picture's corner
        double up;           // design pixels above it
    };

    // True once: when the flag is true it is set false and saved at once.
    static bool take(Sysinfo& sysinfo, const std::string& flag);
    // Each line: the pointer, then its text, both with `motion` and the line's delay.
    static void point(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Place& place, PopupMotion motion,
                      std::initializer_list<Line> lines, const std::string& layer);
};

}  // namespace game
