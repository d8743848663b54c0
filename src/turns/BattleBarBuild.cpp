#include "turns/BattleBarBuild.h"

#include "ui/PanelElements.h"
#include "ui/PanelPattern.h"

namespace game {

namespace {

constexpr const char* kLayer = "uistage";

// A bar's backdrop, centred across; its top in whole design pixels is the line the
// bar's parts stand on.
int barBackdrop(const BuildContext& context, const std::string& key, const std::string& texture,
                const Position& y) {
    return PanelPattern(context, kLayer).frame(key, texture, y);
}

// The top bar: the turn label and the plate behind the level number, then the level
// number, the battle's gold and the two currencies, below the bar's top.
void buildTopBar(const BuildContext& context) {
    const PanelElements bar(context, kLayer, barBackdrop(context, "uibg", "image050", 40));
    bar.picture({"uiturn", "info390", 45, 7});
    bar.picture({"uimode", "info205", 75, 9});
    bar.number({"uifloornum", 77, 13});
    bar.number({"uigoldnum", 187, 13});
    bar.number({"uizunum", 308, 13});
    bar.number({"uizuannum", 247, 13});
}

// The bottom bar: settings, shop and end of turn, 10 below the bar's top.
void buildBottomBar(const BuildContext& context) {
    const PanelElements bar(context, kLayer, barBackdrop(context, "uibg2", "image099", "bottom58"));
    bar.buttons(std::initializer_list<PanelButton>{
        {"uisetting", "button021", "button102", "button000", 70, 10},
        {"uishop", "button014", "button102", "button013", "center", 10},
        {"uiend", "button019", "button102", "button098", "right70", 10},
    });
}

}  // namespace

void BattleBarBuild::build(const BuildContext& context, const std::string& parent) {
    context.addLayer(kLayer, parent);
    buildTopBar(context);
    buildBottomBar(context);
}

}  // namespace game
