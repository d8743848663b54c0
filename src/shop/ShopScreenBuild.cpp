#include "shop/ShopScreenBuild.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

// Slot origins: a 52-pixel column pitch from x 26 and a 70-pixel row pitch from F+110.
constexpr int kSlotLeft = 26;
constexpr int kSlotTop = 110;
constexpr int kColumnPitch = 52;
constexpr int kRowPitch = 70;
// The slot the shop opens on unless told otherwise: the selection frame waits there
// until the shop first places it.
constexpr int kDefaultSlot = 5;

struct SlotOrigin {
    int x;
    int below;  // below F
};

SlotOrigin originOf(int slot) {
    const int column = slot % ShopScreenBuild::kColumns, row = slot / ShopScreenBuild::kColumns;
    return {kSlotLeft + kColumnPitch * column, kSlotTop + kRowPitch * row};
}

// Column by column, top to bottom in each: the order the slots are made in.
void forEachSlotByColumn(const std::function<void(int)>& make) {
    for (int column = 0; column < ShopScreenBuild::kColumns; ++column) {
        for (int row = 0; row < ShopScreenBuild::kRows; ++row) make(row * ShopScreenBuild::kColumns + column);
    }
}

// A slot's picture, plate, sold mark, count sign, count and price.
void buildSlot(const PanelElements& shop, int slot) {
    const auto [x, y] = originOf(slot);
    const std::string i = std::to_string(slot);
    shop.picture({"shopthing" + i, "image150", x, y});
    shop.picture({"shopthingbg" + i, "image053", x + 4, y + 49});
    shop.picture({"shopthingsell" + i, "image239", x, y});
    shop.picture({"shopthingx" + i, "numxw", x + 13, y + 34});
    shop.number({"shopthingnum" + i, x + 16.0, y + 34});
    shop.number({"shopthingpirce" + i, x + 22.0, y + 53});
}

}  // namespace

void ShopScreenBuild::build(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    panel.backdrop();
    const int line = panel.frame(layer + "bg1", "image030", "center-189");
    const PanelElements shop(context, layer, line);

    // The grid's frame, the foot bar, the grid's backdrop over its frame, and the
    // currency bar with both currencies.
    panel.centred(layer + "bg4", "image029", 98);
    panel.footBar(layer + "bg5", 396);
    panel.centred(layer + "bg6", "image240", 98);
    shop.picture({layer + "bg2", "info278", "right45", 10});
    shop.number({layer + "zuannum", 236, 14});
    shop.number({layer + "zunum", 296, 14});

    forEachSlotByColumn([&shop](int slot) { buildSlot(shop, slot); });

    // The chosen good's details and the selection frame, over the slots.
    shop.picture({"shopthingtype", "image101", 40, 40});
    shop.picture({"shopthingname", "image150n", -8, 8});
    shop.picture({"shopthinginfo", "image100b", 113, 32});
    shop.number({"shopthinginfopirce", 151, 13, 0});
    shop.picture({"shopthingsellee", "image250", 100, 7});
    const SlotOrigin waiting = originOf(kDefaultSlot);
    shop.picture({layer + "choose", "image202", waiting.x, waiting.below});

    forEachSlotByColumn([&shop](int slot) {
        const auto [x, y] = originOf(slot);
        shop.picture({"shopthingtypesell" + std::to_string(slot), "image249", x, y});
    });

    shop.buttons(std::initializer_list<PanelButton>{
        {layer + "info", "button216", PanelPattern::kPressed, "button217", 35, 409},
        {layer + "buy", "button029", PanelPattern::kPressed, "button028", 110, 409},
        {layer + "use", "button030", PanelPattern::kPressed, "button031", "right110", 409},
        // Its middle picture is its own, not the cancel look's.
        {layer + "close", "button015", PanelPattern::kPressed, "button027", "right35", 409},
    });
}

}  // namespace game
