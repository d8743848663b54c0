#include "services/SmallPanelsBuild.h"

#include <string>

#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

// Backdrop and standard frame; F is the frame's top.
PanelElements openPanel(PanelPattern& panel, const BuildContext& context) {
    panel.backdrop();
    return PanelElements(context, panel.layer(), panel.frame(panel.layer() + "bg2"));
}

// Body places below F.
constexpr int kQuestionPlate = 120;   // the plate behind a question
constexpr int kQuestionOnPlate = 5;  // the question inside its plate
// The book's arrows stand under the page, at the story floor list's arrow places.
constexpr int kBookArrows = 246;
constexpr int kArrowSide = 45;
// The keypad's places: a 58-pixel column pitch from x 69, rows 60 apart from F+100.
constexpr int kKeyLeft = 69, kKeyTop = 100, kKeyColumnPitch = 58, kKeyRowPitch = 60;

}  // namespace

void SmallPanelsBuild::buildAbout(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    const PanelElements about = openPanel(panel, context);
    panel.centred(layer + "bg3", "info385", 6);
    // A button so the long text takes touches; nothing handles its press.
    about.button({layer + "bg4", "info384", "info384", "", "center", PanelPattern::kBodyTop});
    panel.footBar(layer + "bg5");
    panel.confirmButton(layer + "close", "center");
}

void SmallPanelsBuild::buildBook(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    const PanelElements book = openPanel(panel, context);
    panel.centred(layer + "bg3", "info361", 8);
    panel.footBar(layer + "bg4");
    // The page and its backing share one place.
    panel.centred(layer + "bg5", "image224", PanelPattern::kBodyTop);
    panel.centred(layer + "info", "book000", PanelPattern::kBodyTop);
    panel.confirmButton(layer + "close", "center");
    book.button({layer + "left", "button017", "button101", "", kArrowSide, kBookArrows});
    book.button({layer + "right", "button018", "button101", "", "right45", kBookArrows});
}

void SmallPanelsBuild::buildYesNo(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    openPanel(panel, context);
    panel.centred(layer + "bg3", "info377", 8);
    panel.centred(layer + "bg4", "image071", kQuestionPlate);
    panel.centred(layer + "bg5", "info376", kQuestionPlate + kQuestionOnPlate);
    panel.footBar(layer + "bg6");
    panel.cancelButton(layer + "close", "right100");
    panel.confirmButton(layer + "yes", 100);
}

void SmallPanelsBuild::buildGiftCode(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    const PanelElements keypad = openPanel(panel, context);
    panel.centred(layer + "bg3", "info362", 8);
    panel.footBar(layer + "bg4");
    for (int column = 0; column < kKeyColumns; ++column) {
        for (int row = 0; row < kKeyRows; ++row) {
            keypad.picture({"keything" + std::to_string(row * kKeyColumns + column), "image101",
                            kKeyLeft + kKeyColumnPitch * column, kKeyTop + kKeyRowPitch * row});
        }
    }
    panel.cancelButton("keyclose", "right90");
    panel.confirmButton("keyyes", 90);
}

}  // namespace game
