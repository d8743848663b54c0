#include "screens/progress/UnitListRelicBuild.h"

#include <initializer_list>
#include <string>

#include "core/GameError.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"
#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

// The unit list counts from 98 above its frame's top; every place below is from the
// frame's top F itself, which stands that much lower.
constexpr int kAboveFrame = 98;

// Six columns of tiles: the bosses in one row, the 18 monsters in three rows under it.
struct UnitTiles {
    static constexpr int kColumns = 6, kMonsterRows = 3;
    static constexpr int kLeft = 20, kPitch = 54;
    static constexpr int kBossRow = 42, kFirstMonsterRow = 104;
    // A frame stands 1 left of and 5 above its tile, drawn over it.
    static constexpr int kFrameLeft = -1, kFrameUp = -5;
};

// Five columns of relic slots in three rows; under each slot its plate with the
// level and the maximum side by side.
struct RelicSlots {
    static constexpr int kColumns = 5, kRows = 3;
    static constexpr int kLeft = 50, kPitch = 53;
    static constexpr int kTop = 140, kRowPitch = 80;
    static constexpr int kPlateAcross = 4, kPlateDown = 50;
    static constexpr int kLevelAcross = 14, kMaximumAcross = 30, kNumbersDown = 54;
};

void unitTile(const PanelElements& screen, const std::string& prefix, int i, int left, int top) {
    const std::string n = std::to_string(i);
    screen.picture({prefix + n, "mob001", left, top});
    screen.picture({prefix + "bg" + n, "button104", left + UnitTiles::kFrameLeft, top + UnitTiles::kFrameUp});
}

void buildUnitList(const BuildContext& context, const std::string& parent) {
    const std::string layer = "upgradestage";
    context.addLayer(layer, parent, BuildContext::Start::Hidden);
    PanelPattern pattern(context, layer);
    pattern.backdrop();
    const int base = pattern.frame(layer + "bg1", "image004", "center-40", -kAboveFrame);
    const PanelElements screen(context, layer, base + kAboveFrame);
    screen.pictures(std::initializer_list<PanelPicture>{
        {layer + "bg3", "info240", 20, 6},
        {layer + "bg2", "info241", 220, 7},
    });
    pattern.footBar(layer + "bg4", kAboveFrame + 269);
    screen.number({layer + "zuan", 315, 13});

    // Made column by column: the column's monsters top to bottom, then its boss.
    using U = UnitTiles;
    for (int column = 0; column < U::kColumns; ++column) {
        const int left = U::kLeft + U::kPitch * column;
        for (int row = 0; row < U::kMonsterRows; ++row) {
            unitTile(screen, "upgramob", row * U::kColumns + column, left, U::kFirstMonsterRow + U::kPitch * row);
        }
        unitTile(screen, "upgraboss", column, left, U::kBossRow);
    }

    const std::string pressed = PanelPattern::kPressed;
    screen.buttons(std::initializer_list<PanelButton>{
        {layer + "close", PanelPattern::kCancelFace, pressed, PanelPattern::kCancelMiddle, "right70", 280},
        {layer + "reset", "button211", pressed, "button212", "center", 280},
        {layer + "shop", "button014", pressed, "button013", 70, 280},
    });
}

// The relic numbers hold one glyph each.
void relicNumber(const BuildContext& context, const std::string& layer, const std::string& key, double x, int y) {
    context.numbers().makeNumber(context.sparr(), context.sysinfo(), context.img(), key, layer, x, y, 1, 2);
}

void relicSlot(const BuildContext& context, const PanelElements& screen, int i, int left, int top) {
    using R = RelicSlots;
    const std::string n = std::to_string(i);
    screen.picture({"shengwu" + n, "image101", left, top});
    screen.picture({"shengwubg" + n, "image054", left + R::kPlateAcross, top + R::kPlateDown});
    const int numbers = screen.line() + top + R::kNumbersDown;
    relicNumber(context, screen.layer(), "shengwunum" + n, left + R::kLevelAcross, numbers);
    relicNumber(context, screen.layer(), "shengwutotnum" + n, left + R::kMaximumAcross, numbers);
}

void buildRelics(const BuildContext& context, const std::string& parent) {
    const std::string layer = "shengwustage";
    context.addLayer(layer, parent, BuildContext::Start::Hidden);
    PanelPattern pattern(context, layer);
    pattern.backdrop();
    const int line = pattern.frame(layer + "bg1", "image030", "center-189");
    const PanelElements screen(context, layer, line);
    pattern.centred(layer + "bg4", "image029", 98);
    pattern.centred(layer + "bg3", "info209", 103);
    pattern.footBar(layer + "bg5", 396);

    // Made column by column, numbered row by row like the relics themselves.
    using R = RelicSlots;
    for (int column = 0; column < R::kColumns; ++column) {
        for (int row = 0; row < R::kRows; ++row) {
            relicSlot(context, screen, row * R::kColumns + column, R::kLeft + R::kPitch * column,
                      R::kTop + R::kRowPitch * row);
        }
    }

    // The chosen relic's details in the top box; its choice frame over the grid is
    // placed by the relic screen on the chosen slot.
    screen.pictures(std::initializer_list<PanelPicture>{
        {"shengwutype", "image101", 40, 40},
        {"shengwuname", "image100n", "center", 6},
        {"shengwuinfo", "image100b", 113, 32},
    });
    context.images().createImage(context.sparr(), context.img(), context.sysinfo(), layer + "choose", "image055",
                                 layer);
    screen.button({layer + "close", "button075", PanelPattern::kPressed, "button019", "center", 409});
}

}  // namespace

void UnitListRelicBuild::build(const BuildContext& context, const std::string& parent) {
    buildUnitList(context, parent);
    buildRelics(context, parent);
}

}  // namespace game
