#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The chosen skill's marks on the board (BattleFlow::skillView), as the board's
// highlights see them: which monster's skill is armed, a way to draw its reach, and
// the request to take the marks away. The battle's skills, above the board, draw them.
class SkillMarks {
public:
    static constexpr const char* kReachMark = "image055";

    // The monster and the entry of its skill list that is armed; -1 for none.
    struct Armed {
        int unit = -1;
        int entry = -1;
    };

    virtual ~SkillMarks() = default;

    // `skill` is the entry of monster `index`'s skill list.
    virtual void showSkillTiles(Img& img, Sysinfo& sysinfo, SpArr& sparr, int skill, int index) = 0;
    const Armed& armed() const { return armed_; }
    void disarm() { armed_ = {}; }
    // Set to ask the view to take its marks away, as the panels' close requests do.
    bool skillHideRequested = false;

protected:
    void arm(Armed armed) { armed_ = armed; }

private:
    Armed armed_;
};

}  // namespace game
