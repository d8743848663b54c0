#pragma once

#include <string>

namespace game {

struct Sysinfo;
class Img;

// The page arrows and the three page dots of a list screen.
class PagerLook {
public:
    static constexpr int kDots = 3;

    struct Keys {
        std::string left;
        std::string right;
        std::string dotPrefix;  // dots are the prefix and 0, 1, 2
    };

    // The left arrow works above page 0, the right one below `lastPage`; the dot of
    // the page lights (none on a page past the dots).
    static void draw(Img& img, Sysinfo& sysinfo, const Keys& keys, int page, int lastPage);
};

}  // namespace game
