#pragma once

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The free monsters of the first challenge: on even turns, one at most, more allowed
// as the turns go by, on the first free tile of the level's spawn list that suits it.
class FreeMonsters {
public:
    static constexpr int kLevelCode = 2000;
    static constexpr int kTurnsPerMonster = 10;

    void spawnFreeMob(SpArr& sparr, Sysinfo& sysinfo, Img& img);

private:
    // The first spawn tile with no unit on it that suits the monster, or -1.
    static int spawnTile(const Sysinfo& sysinfo, const core::Value& monster);
};

}  // namespace game
