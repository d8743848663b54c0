#pragma once

#include <string>

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class Shop;

// What the shop screen shows of its slots: every cell's look, count, price and marks,
// and the panel of the selected slot with its use, buy and info buttons. Everything
// is drawn afresh from the player data, the prices and the stored flags, so either
// may run at any time, shown or not.
class ShopGrid {
public:
    static constexpr const char* kLocked = "image116";

    static void refresh(const Shop& shop, SpArr& spArr, Sysinfo& sysinfo, Img& img,
                        const std::string& layer = "shopstage");
    static void showSelection(const Shop& shop, SpArr& spArr, Sysinfo& sysinfo, Img& img,
                              const std::string& layer = "shopstage");

    // The glyphs the count widget shows for a count of that many characters.
    static int countLayout(const Shop& shop, int characters);
    // Whether items can be used now: a battle is on screen, not yet decided, and the
    // player's to play (nothing changes the board while the heroes move).
    static bool itemsUsable(SpArr& spArr, Sysinfo& sysinfo);
    static bool saleMode(Sysinfo& sysinfo);
    static bool webBuild(Sysinfo& sysinfo);
    // The result screen lies inside the battle screen: once it shows, the battle is decided.
    static bool resultShowing(SpArr& spArr);
    // A good whose floor is not open yet shows locked, unless the story lock is off.
    static bool storyLocked(Sysinfo& sysinfo, int good);
    // The relic good has nothing to give while every relic is at its maximum.
    static bool relicsAllFull(Sysinfo& sysinfo);
    // A one-time good or the exchange marked bought, or a unit good whose unit is
    // owned already (an old save's marks may miss it): it is not sold again.
    static bool soldOut(Sysinfo& sysinfo, int slot);

private:
    static void drawCell(const Shop& shop, SpArr& spArr, Sysinfo& sysinfo, Img& img, int cell);
    static void drawCount(const Shop& shop, SpArr& spArr, Sysinfo& sysinfo, Img& img, int cell,
                          const std::string& count);
};

}  // namespace game
