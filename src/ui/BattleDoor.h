#pragma once

namespace game {

struct Sysinfo;
class Img;
class SpArr;

// The way into a battle and back out, as the image factory reaches it: the battle lies
// above this toolkit, so start-up installs it (ImageFactory::battleDoor).
class BattleDoor {
public:
    virtual ~BattleDoor() = default;
    virtual void start(SpArr& sparr, Img& img, Sysinfo& sysinfo, int levelCode, int tier, int boss,
                       bool restart) = 0;
    virtual void resume(SpArr& sparr, Img& img, Sysinfo& sysinfo) = 0;
    virtual void leave(SpArr& sparr, Img& img, Sysinfo& sysinfo) = 0;
};

}  // namespace game
