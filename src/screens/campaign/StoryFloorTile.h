#pragma once

#include <string>

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// A story floor's tile, drawn alike on the floor screen and the story difficulty
// screen: the locked background alone, or the open background with the floor's
// number, its stars and the mark of the highest tier cleared.
class StoryFloorTile {
public:
    struct Keys {
        std::string background;
        std::string stars;
        std::string mark;
        std::string number;  // a number widget
    };

    // The pictures of the stars won (none for 0) and of the tier marks.
    static const char* starsPicture(int stars);
    static const char* tierMark(int tier);

    static void draw(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Keys& keys, int floor);
};

}  // namespace game
