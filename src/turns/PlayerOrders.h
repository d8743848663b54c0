#pragma once

#include <string>

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The orders the player gives one unit of theirs on a highlighted tile: attack,
// capture a neutral building, step onto a neighbouring tile, cast an active skill,
// summon a monster from a building, and replace a building. Each either refuses with one message and changes
// nothing, or is carried out whole. The caller offers only the tiles the board's
// highlights allow; the orders test what the player must pay. An order given while the
// heroes' turn runs, or once the battle is over, does nothing.
class PlayerOrders {
public:
    // The capture's delay before the new building shows, in seconds.
    static constexpr double kCaptureSeconds = 0.25;

    // `kind` "building": the building at `unitIndex` of list 3 attacks; anything else:
    // the monster at `unitIndex` of list 0.
    void attack(Img& img, Sysinfo& sysinfo, SpArr& sparr, int unitIndex, int targetTile, const std::string& kind);
    void captureBuilding(Img& img, Sysinfo& sysinfo, SpArr& sparr, int monsterIndex, int targetTile);
    void moveMob(Img& img, Sysinfo& sysinfo, SpArr& sparr, int monsterIndex, int targetTile);
    // Entry `skill` of the monster's skill list, at the hero on `targetTile`, for the
    // skill's price in action points. A stunned monster casts nothing, nor does a skill
    // that challenges keep shut.
    void castSkill(Img& img, Sysinfo& sysinfo, SpArr& sparr, int monsterIndex, int skill, int targetTile);
    void summonMob(Img& img, Sysinfo& sysinfo, SpArr& sparr, int tile, int monsterType, int buildingIndex);
    // `unitId` is 100 + the new building's type.
    void replaceBuilding(Img& img, Sysinfo& sysinfo, SpArr& sparr, int buildingIndex, int unitId);

private:
    static bool playersTurn(const Sysinfo& sysinfo);
    static void refuse(SpArr& sparr, Sysinfo& sysinfo, Img& img, const char* textImage);
    // Gives the tile the player's ground, painted; returns the new value.
    static int claimTile(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile);
    // The floating text over a tile that the capture and the step show.
    static void tileText(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, const char* textImage);
    static void heal(SpArr& sparr, Sysinfo& sysinfo, Img& img, int monsterIndex, double amount);
    static void showGold(Sysinfo& sysinfo, Img& img);
};

}  // namespace game
