#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class Shop;

// Spending the consumable items on the running battle, and the advert item's request.
// An item works only while a battle is on screen, undecided and in the player's turn;
// an accepted use saves the new count and the whole run state before any of its
// pictures play.
class ItemUse {
public:
    static void useItem(Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr, int index, int target = -1,
                        int graveIndex = -1);

private:
    static void askForAdvert(Img& img, Sysinfo& sysinfo);
    static void apply(Img& img, Sysinfo& sysinfo, SpArr& spArr, int index, int target, int graveIndex);
    static void addGold(Img& img, Sysinfo& sysinfo, SpArr& spArr);
    static void flyCoin(Img& img, Sysinfo& sysinfo, SpArr& spArr, int coin, double goldBefore);
    static void healAll(Img& img, Sysinfo& sysinfo, SpArr& spArr);
    static void strikeAll(Img& img, Sysinfo& sysinfo, SpArr& spArr);
    static void revive(Img& img, Sysinfo& sysinfo, SpArr& spArr, int tile, int grave);
    static void restore(Img& img, Sysinfo& sysinfo, SpArr& spArr, int monster);
};

}  // namespace game
