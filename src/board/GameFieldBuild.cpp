#include "board/GameFieldBuild.h"

#include "ui/ImageFactory.h"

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
}

}  // namespace game
