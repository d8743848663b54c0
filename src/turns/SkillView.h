#pragma once

#include "board/SkillMarks.h"

namespace game {

// Draws a chosen skill's reach over the board once every other highlight is hidden:
// the tiles it reaches in a mark of their own that gives no order, and those it may
// be cast on in the attack's mark (a summon's, for a totem). The skill stays chosen,
// armed, until the board shows any other highlight; a tap on one of those casts it.
class SkillView : public SkillMarks {
public:
    void showSkillTiles(Img& img, Sysinfo& sysinfo, SpArr& sparr, int skill, int index) override;
};

}  // namespace game
