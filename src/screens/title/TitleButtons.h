#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The title screen's buttons: the story floors, the encounter levels, the challenge
// levels, the rank panel and the get-app panel. The settings button and `renew` are
// not among them. Each acts only while the title is the
// screen on top.
class TitleButtons {
public:
    // Hooks them for the life of the scene.
    static void hook(Img& img, Sysinfo& sysinfo, SpArr& spArr);
};

}  // namespace game
