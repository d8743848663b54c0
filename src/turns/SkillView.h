#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Draws a skill's target tiles over the board once every other highlight is hidden.
// The skills' own rules replace it; as it stands a skill marks nothing.
class SkillView {
public:
    virtual ~SkillView() = default;

    virtual void showSkillTiles(Img&, Sysinfo&, SpArr&, int /*skill*/, int /*index*/) {}
    // Set to ask the view to take its marks away, as the panels' close requests do.
    bool skillHideRequested = false;
};

}  // namespace game
