#pragma once

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The shop (Sysinfo::shop): its catalogue of 24 slots, the prices in the current
// price mode, and the item counts it keeps in the player data (sub-array 8).
class Shop {
public:
    Shop();

    core::Value prices = core::Value::array();  // encoded price of slots 0-17 in the current mode
    bool closeRequested = false;                // the shop closes itself on its next frame
    int selectedSlot = -1;
    core::Value slotPictures;  // picture of slots 0-18; + "n" its title, + "b" its description
    core::Value countLayout;   // glyphs shown for an item count of 1..22 characters

    // Fills `prices` from the list prices: in the two sale modes the one-time goods
    // (slots 6 and up) cost a part of their list price, the rest keep it.
    void setPrices(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    // One more of consumable `itemKind` (0-4), saved at once.
    void addItem(Sysinfo& sysinfo, int itemKind);

    // The per-frame checks of the advert flags, reward before button.
    void checkAdvertReward(Img& /*img*/, Sysinfo& /*sysinfo*/, SpArr& /*spArr*/) {}  // built with the adverts
    void checkAdvertButton(Img& /*img*/, Sysinfo& /*sysinfo*/, SpArr& /*spArr*/) {}  // built with the adverts
};

}  // namespace game
