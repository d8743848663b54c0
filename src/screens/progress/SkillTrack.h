#pragma once

#include "core/Value.h"

namespace game {

struct Sysinfo;

// One skill of a monster or a boss: where the player data keeps its level and what the
// skill tables say of it. Monster 13 keeps its second and third skills in a companion
// entry, which also holds their maximum, prices and step; its pictures stay its own.
struct SkillTrack {
    static constexpr int kSkills = 4;
    // The monster whose middle skills live in the companion entry.
    static constexpr int kPairedMonster = 13;

    int sub = 0;       // PlayerDataLayout::bosses or PlayerDataLayout::monsters
    int entry = 0;     // the entry of `sub` whose list holds the level
    int position = 0;  // the level's place in that list
    core::Value maximum;  // encoded
    core::Value costs;    // encoded price of the purchase made at each level, 0..maximum
    core::Value step;     // encoded amount of one level

    static SkillTrack of(const Sysinfo& sysinfo, int index, bool isBoss, int skill);
    // The stored level, encoded; absent while the unit is not owned.
    core::Value level(const Sysinfo& sysinfo) const;
    // The gems the levels from `from` up to the stored one cost, whole numbers only:
    // what taking those levels back refunds.
    double costBelow(const Sysinfo& sysinfo, double from) const;

    // The unit's level entry is a list, and for monster 13 its companion's too.
    static bool owned(const Sysinfo& sysinfo, int index, bool isBoss);
};

}  // namespace game
