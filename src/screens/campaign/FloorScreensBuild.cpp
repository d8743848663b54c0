#include "screens/campaign/FloorScreensBuild.h"

#include <initializer_list>
#include <string>

#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

constexpr int kTitle = 8;
constexpr int kFootBar = 298;
constexpr int kFootRow = 312;

// Three page dots, 16 apart, whatever the number of pages.
constexpr int kDots = 3;
constexpr int kDotLeft = 160, kDotPitch = 16, kDotRow = 261;

// The page arrows at the frame's sides.
constexpr int kArrowSide = 45;

// The story floors: 15 tiles a page, 5 across and 3 down.
struct Tiles {
    static constexpr int kColumns = 5, kRows = 3;
    static constexpr int kLeft = 20, kColumnPitch = 67;
    static constexpr int kTop = 43, kRowPitch = 68;
    // The parts of a tile, from the tile's top-left corner: the stars just inside its
    // top, the tier mark standing out above it, the number below the stars.
    static constexpr int kStarsDown = 2, kMarkDown = -7;
    static constexpr int kNumberAcross = 18, kNumberDown = 16;
    static constexpr int kArrows = 246;
};

// The encounter and challenge levels: 6 entries a page, 2 across and 3 down.
struct Entries {
    static constexpr int kColumns = 2, kRows = 3;
    static constexpr int kLeft = 20, kColumnPitch = 166;
    static constexpr int kTop = 35, kRowPitch = 70;
    static constexpr int kArrows = 250;
};

// Inside an entry's frame (160 x 64): the level's banner across the top; below it
// either the stars and the best tier (encounters) or the score label, its icon and
// the best score (challenges), which share the lower half.
struct EntryParts {
    static constexpr int kBannerAcross = 5, kBannerDown = 5;
    static constexpr int kStarsAcross = 8, kStarsDown = 34;
    static constexpr int kTierAcross = 78, kTierDown = 33;
    static constexpr int kLabelAcross = 8, kLabelDown = 33;
    static constexpr int kIconAcross = 82, kIconDown = 33;
    static constexpr int kScoreAcross = 102, kScoreDown = 32;
};

// The keys of the foot row's first three buttons: unit list, relics, shop.
struct FootRow {
    const char* units;
    const char* relics;
    const char* shop;
};

// The page arrows, then the foot row ending in the close button.
void arrowsAndFootRow(const PanelElements& screen, const std::string& arrowPrefix, int arrowRow,
                      const FootRow& keys) {
    const std::string& layer = screen.layer();
    const std::string pressed = PanelPattern::kPressed;
    screen.buttons(std::initializer_list<PanelButton>{
        {arrowPrefix + "left", "button017", "button101", "", kArrowSide, arrowRow},
        {arrowPrefix + "right", "button018", "button101", "", "right" + std::to_string(kArrowSide), arrowRow},
        {keys.units, "button002", pressed, "button001", "center-120", kFootRow},
        {keys.relics, "button012", pressed, "button011", "center-40", kFootRow},
        {keys.shop, "button014", pressed, "button013", "center40", kFootRow},
        // The cancel look turned over: the other panels' middle picture is the face.
        {layer + "close", "button016", pressed, "button015", "center120", kFootRow},
    });
}

void dot(const PanelElements& screen, const std::string& prefix, int k) {
    screen.picture({prefix + std::to_string(k), "image018", kDotLeft + kDotPitch * k, kDotRow});
}

// Backdrop, frame and title, then the foot bar; returns F.
int frame(const BuildContext& context, const std::string& layer) {
    PanelPattern pattern(context, layer);
    pattern.backdrop();
    const int line = pattern.frame(layer + "bg1");
    pattern.centred(layer + "bg3", "info217", kTitle);
    pattern.footBar(layer + "bg4", kFootBar);
    return line;
}

void entry(const PanelElements& screen, int i, int left, int top) {
    using P = EntryParts;
    const std::string n = std::to_string(i);
    screen.pictures(std::initializer_list<PanelPicture>{
        {"floor2bg" + n, "image227", left, top},
        {"floor2info" + n, "map801", left + P::kBannerAcross, top + P::kBannerDown},
        {"floor2a" + n, "image000", left + P::kStarsAcross, top + P::kStarsDown},
        {"floor2b" + n, "image229", left + P::kTierAcross, top + P::kTierDown},
        {"floor2othera" + n, "info391", left + P::kLabelAcross, top + P::kLabelDown},
        {"floor2otherb" + n, "icon010", left + P::kIconAcross, top + P::kIconDown},
    });
    screen.number({"floor2otherc" + n, static_cast<double>(left + P::kScoreAcross), top + P::kScoreDown});
}

void buildLevelList(const BuildContext& context, const std::string& parent) {
    const std::string layer = "floor2stage";
    context.addLayer(layer, parent, BuildContext::Start::Hidden);
    const PanelElements screen(context, layer, frame(context, layer));
    // Made column by column, numbered row by row; dot k comes with entry k.
    for (int column = 0; column < Entries::kColumns; ++column) {
        for (int row = 0; row < Entries::kRows; ++row) {
            const int i = row * Entries::kColumns + column;
            entry(screen, i, Entries::kLeft + Entries::kColumnPitch * column, Entries::kTop + Entries::kRowPitch * row);
            if (i < kDots) dot(screen, "floor2dian", i);
        }
    }
    arrowsAndFootRow(screen, "floor2", Entries::kArrows, {"up2", "bag2", "shop2"});
}

void tile(const PanelElements& screen, int i, int left, int top) {
    using T = Tiles;
    const std::string n = std::to_string(i);
    screen.pictures(std::initializer_list<PanelPicture>{
        {"floorbg" + n, "image007", left, top},
        {"floora" + n, "image000", left, top + T::kStarsDown},
        {"floorb" + n, "image009", left, top + T::kMarkDown},
    });
    screen.number({"floornum" + n, static_cast<double>(left + T::kNumberAcross), top + T::kNumberDown});
}

void buildStoryFloors(const BuildContext& context, const std::string& parent) {
    const std::string layer = "floorstage";
    context.addLayer(layer, parent, BuildContext::Start::Hidden);
    const PanelElements screen(context, layer, frame(context, layer));
    // Made column by column, numbered row by row; dot k comes after column k.
    for (int column = 0; column < Tiles::kColumns; ++column) {
        for (int row = 0; row < Tiles::kRows; ++row) {
            tile(screen, row * Tiles::kColumns + column, Tiles::kLeft + Tiles::kColumnPitch * column,
                 Tiles::kTop + Tiles::kRowPitch * row);
        }
        if (column < kDots) dot(screen, "floordian", column);
    }
    arrowsAndFootRow(screen, "floor", Tiles::kArrows, {"up", "bag", "shop"});
}

}  // namespace

void FloorScreensBuild::build(const BuildContext& context, const std::string& parent) {
    buildLevelList(context, parent);
    buildStoryFloors(context, parent);
}

}  // namespace game
