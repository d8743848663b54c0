#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Draws a skill's reach over the board once every other highlight is hidden: the
// tiles within the unit's range, in a mark of their own that gives no order.
class SkillView {
public:
    static constexpr const char* kReachMark = "image055";

    virtual ~SkillView() = default;

    virtual void showSkillTiles(Img& img, Sysinfo& sysinfo, SpArr& sparr, int skill, int index);
    // Set to ask the view to take its marks away, as the panels' close requests do.
    bool skillHideRequested = false;
};

}  // namespace game
