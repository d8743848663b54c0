#pragma once

#include <string>

#include "core/Value.h"
#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The shop (Sysinfo::shop): its catalogue of 24 slots, the prices in the current
// price mode, the item counts it keeps in the player data (sub-array 8), and its
// screen "shopstage", which opens over the menus or a running battle.
class Shop : public Screen {
public:
    static constexpr const char* kLayer = "shopstage";
    static constexpr int kDefaultSlot = 5;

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

    // Opens the screen with slot `index` selected (-1: none). The web build has no
    // advert item, so there the default selects the first item instead.
    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index = kDefaultSlot, const std::string& layer = kLayer);
    // Slides the screen away: mode 0 with the closing sound, 1 silently.
    void close(int mode = 0);
    bool isOpen() const;
    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }

    // Selects the cell under a touch that ended at `point` (stage coordinates).
    void touchSlots(SpArr& spArr, Sysinfo& sysinfo, Img& img, const core::Value& point);
    void refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = kLayer) const;
    void showSelection(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = kLayer) const;
    // Buys what slot `index` offers; refusals say why and change nothing.
    void buySlot(Img& img, Sysinfo& sysinfo, SpArr& spArr, int index, const std::string& layer = kLayer);
    // Spends one of item `index` on the running battle, or asks for an advert (slot 5).
    void useItem(Img& img, Sysinfo& sysinfo, SpArr& spArr, int index, int target = -1, int graveIndex = -1);

    // The per-frame checks of the advert flags, reward before button.
    void checkAdvertReward(Img& img, Sysinfo& sysinfo, SpArr& spArr);
    void checkAdvertButton(Img& img, Sysinfo& sysinfo, SpArr& spArr);

private:
    void checkClose();
    void onBuy();
    void onInfo();
    void onUse();

    std::string layer_ = kLayer;
    // The tables of the scene that opened the screen; its handlers work on them.
    SpArr* spArr_ = nullptr;
    Sysinfo* sysinfo_ = nullptr;
    Img* img_ = nullptr;
    ButtonBindings bindings_;
};

}  // namespace game
