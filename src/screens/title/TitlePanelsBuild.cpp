/*
 * Lays out the rank panel and the get-app panel from the shared panel pattern. Element names are
 * the layer name plus a suffix, and the code that runs the panels finds the counter, rank picture
 * and buttons by those names, so a suffix must change in both places.
 */
#include "screens/title/TitlePanelsBuild.h"

#include <string>

#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

// Body places below F.
constexpr int kPictureBelowText = 150;

}  // namespace

void TitlePanelsBuild::buildRank(const BuildContext& context, const std::string& parent) {
    const std::string layer = "rankstage";
    context.addLayer(layer, parent, BuildContext::Start::Hidden);
    PanelPattern panel(context, layer);
    const PanelElements rank = panel.platePanel("info398", "info397");
    // Above the plate: the heroes the player has defeated in all battles, and the rank
    // that count earns.
    rank.picture({layer + "kills", "info399", 40, 52});
    rank.number({layer + "num", 230, 55});
    rank.picture({layer + "title", "info400", 40, 86});
    // Starts as the picture for fewer than 10 kills; opening the panel replaces it with the rank
    // earned.
    rank.picture({layer + "rank", "info401", 170, 84});
    panel.cancelButton(layer + "close", "right100");
    panel.confirmButton(layer + "yes", 100);
}

// Adds no layer itself, unlike buildRank, so the named layer has to exist already.
void TitlePanelsBuild::buildGetApp(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    panel.backdrop();
    panel.frame(layer + "bg2");
    panel.centred(layer + "bg3", "info372", 8);
    panel.footBar(layer + "bg4");
    panel.centred(layer + "bg5", "info371", PanelPattern::kBodyTop);
    panel.centred(layer + "bg6", "image226", kPictureBelowText);
    // The confirm button carries the "close" name, so the shared close hook serves it.
    panel.confirmButton(layer + "close", "center");
}

}  // namespace game
