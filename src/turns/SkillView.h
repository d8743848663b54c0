#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Draws a chosen skill's reach over the board once every other highlight is hidden:
// the tiles it reaches in a mark of their own that gives no order, and those it may
// be cast on in the attack's mark (a summon's, for a totem). The skill stays chosen,
// armed, until the board shows any other highlight; a tap on one of those casts it.
class SkillView {
public:
    static constexpr const char* kReachMark = "image055";

    // The monster and the entry of its skill list that is armed; -1 for none.
    struct Armed {
        int unit = -1;
        int entry = -1;
    };

    virtual ~SkillView() = default;

    // `skill` is the entry of monster `index`'s skill list.
    virtual void showSkillTiles(Img& img, Sysinfo& sysinfo, SpArr& sparr, int skill, int index);
    const Armed& armed() const { return armed_; }
    void disarm() { armed_ = {}; }
    // Set to ask the view to take its marks away, as the panels' close requests do.
    bool skillHideRequested = false;

private:
    Armed armed_;
};

}  // namespace game
