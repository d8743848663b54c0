#pragma once

#include <string>

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The one door from the battle's touch handling to the player's orders, the end of a
// turn, the shop and the battle items. Each call carries the arguments its receiver
// takes; an order this build does not have yet is reported in the error log, so a
// tap that cannot be served is seen, never taken for done.
class OrderCalls {
public:
    OrderCalls(Img& img, Sysinfo& sysinfo, SpArr& sparr) : img_(img), sysinfo_(sysinfo), sparr_(sparr) {}

    // `kind` is "building" for a building of list 3, anything else for a monster of list 0.
    void attack(int index, int tile, const std::string& kind);
    void captureBuilding(int mobIndex, int tile);
    void moveMob(int mobIndex, int tile);
    // Monster `mobIndex` casts entry `skill` of its skill list at the hero on `tile`.
    void castSkill(int mobIndex, int skill, int tile);
    void summonMob(int tile, int mobType, int buildingIndex);
    // `unitId` is 100 plus the new building type.
    void replaceBuilding(int buildingIndex, int unitId);
    void runTurn();
    void openShop();
    // Item 3 raises the boss on `target` from grave `graveIndex`; item 4 restores monster `target`.
    void useItem(int item, int target, int graveIndex = -1);

private:

    Img& img_;
    Sysinfo& sysinfo_;
    SpArr& sparr_;
};

}  // namespace game
