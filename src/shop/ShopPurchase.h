#pragma once

#include <string>

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class Shop;

// Buying in the shop: the consumables with the first currency, the exchange of the
// second currency into the first, and the one-time goods with the second currency,
// revealed in the treasure box. Every change goes to both copies of the player data
// before anything is drawn; a refusal says why and changes nothing.
class ShopPurchase {
public:
    static void buySlot(Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr, int index,
                        const std::string& layer = "shopstage");

private:
    static void buyItem(Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr, int item, const std::string& layer);
    static void exchange(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::string& layer);
    static void buyGood(Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr, int good, const std::string& layer);
    // Writes what the good gives and returns the picture the box shows for it.
    static std::string grant(Sysinfo& sysinfo, SpArr& spArr, Img& img, int good);
    static void raiseRandomRelics(Sysinfo& sysinfo, SpArr& spArr, Img& img);
    // The count of a battle panel's item, its button and its message, while the
    // panel is on screen: a purchase may have made the item usable.
    static void updatePanel(SpArr& spArr, Sysinfo& sysinfo, Img& img, const char* panel, int item,
                            const char* button, const char* count, const char* message);
};

}  // namespace game
