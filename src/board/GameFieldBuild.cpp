#include "board/GameFieldBuild.h"

#include "ui/ImageFactory.h"
#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

// Faint over the effects: the top of the field.
constexpr double kCloudAlpha = 0.2;

// One picture per tile of the board, entered column by column, each column from
// the top: that is their drawing order until the board units re-order them. The
// key is the prefix and the tile index, row × columns + column.
void buildGrid(const BuildContext& context, const std::string& layer, const std::string& prefix,
               const std::string& texture, int shiftX) {
    const Sysinfo& sysinfo = context.sysinfo();
    for (int column = 0; column < sysinfo.columns; ++column) {
        for (int row = 0; row < sysinfo.rows; ++row) {
            const int index = row * sysinfo.columns + column;
            context.images().createImage(context.sparr(), context.img(), context.sysinfo(),
                                         prefix + std::to_string(index), texture, layer,
                                         sysinfo.tileSize * column + shiftX, sysinfo.tileSize * row);
        }
    }
}

// A bar's backdrop, centred across; its top in whole design pixels is the line the
// bar's parts stand on.
int barBackdrop(const BuildContext& context, const std::string& key, const std::string& texture,
                const Position& y) {
    return PanelPattern(context, "uistage").frame(key, texture, y);
}

// The top bar: the turn label and the plate behind the level number, then the level
// number, the battle's gold and the two currencies, below the bar's top.
void buildTopBar(const BuildContext& context) {
    const PanelElements bar(context, "uistage", barBackdrop(context, "uibg", "image050", 40));
    bar.picture({"uiturn", "info390", 45, 7});
    bar.picture({"uimode", "info205", 75, 9});
    bar.number({"uifloornum", 77, 13});
    bar.number({"uigoldnum", 187, 13});
    bar.number({"uizunum", 308, 13});
    bar.number({"uizuannum", 247, 13});
}

// The bottom bar: settings, shop and end of turn, 10 below the bar's top.
void buildBottomBar(const BuildContext& context) {
    const PanelElements bar(context, "uistage", barBackdrop(context, "uibg2", "image099", "bottom58"));
    bar.buttons(std::initializer_list<PanelButton>{
        {"uisetting", "button021", "button102", "button000", 70, 10},
        {"uishop", "button014", "button102", "button013", "center", 10},
        {"uiend", "button019", "button102", "button098", "right70", 10},
    });
}

}  // namespace

void GameFieldBuild::build(const BuildContext& context, const std::string& parent) {
    context.addLayer("gamestage", parent);
    context.addLayer("landstage", "gamestage");
    buildGrid(context, "landstage", "land", "map200", kGroundShift);
    context.addLayer("Peoplestage", "gamestage");
    context.addLayer("HPstage", "gamestage");
    context.addLayer("Movestage", "gamestage");
    buildGrid(context, "Movestage", "move", "image057", 0);
    context.addLayer("effectstage", "gamestage");
    context.addLayer("yunstage", "gamestage").setAlpha(kCloudAlpha);

    context.addLayer("tipstage", parent);
    context.addLayer("uistage", parent);
    buildTopBar(context);
    buildBottomBar(context);
}

}  // namespace game
