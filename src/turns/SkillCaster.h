#pragma once

#include <vector>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// What the active skills of monsters and bosses do. A skill is named by the record
// slot that holds its pair: its price in action points, then its strength. It
// reaches the tiles beside its caster, those in the caster's range, or the widest
// ring the board knows; it strikes one hero there, every hero beside the caster, or
// one hero and those beside it, each for its strength and the caster's spell power;
// and some then bind what they struck, heal the caster by what they dealt, or take
// the caster to the free tile beside it farthest from its target. One raises a totem
// on a free tile of the player's ground beside its caster instead.
class SkillCaster {
public:
    enum class Reach { Beside, InRange, Far };
    enum class Shape { One, AllBeside, OneAndBeside, RaiseTotem };
    enum class After { Nothing, Binds, Drains, SlipsAway };
    struct Skill {
        int slot;
        Reach reach;
        Shape shape;
        After after;
    };

    // The skill whose pair lives in that slot, or null.
    static const Skill* inSlot(int slot);
    // The tiles the skill reaches from where the caster stands.
    static std::vector<int> reach(Sysinfo& sysinfo, const core::Value& caster, const Skill& skill);
    // The tiles in reach the skill is cast on, by choosing one: those with a hero on
    // them, or for a totem the free tiles of the player's ground.
    static std::vector<int> targets(Sysinfo& sysinfo, const core::Value& caster, const Skill& skill);
    // The mark of those tiles: an attack's, or for a totem a summon's.
    static const char* targetMark(const Skill& skill);
    // Monster `casterIndex` casts at `targetTile`, which must be one of `targets`; the
    // price is the caller's to take.
    static void cast(SpArr& sparr, Sysinfo& sysinfo, Img& img, int casterIndex, const Skill& skill, double strength,
                     int targetTile);

private:
    static void slipAway(SpArr& sparr, Sysinfo& sysinfo, Img& img, int casterIndex, int fromTile);
    static void raiseTotem(SpArr& sparr, Sysinfo& sysinfo, Img& img, const core::Value& summoner, int tile);
};

}  // namespace game
