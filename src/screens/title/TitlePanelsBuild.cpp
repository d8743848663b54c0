#include "screens/title/TitlePanelsBuild.h"

#include <string>

#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

// The frame stands centred on the screen; the plate and its text are centred on the
// screen both ways, whatever the frame's line.
PanelElements openPanel(PanelPattern& panel, const BuildContext& context, const std::string& title,
                        const std::string& text) {
    const std::string& layer = panel.layer();
    panel.backdrop();
    const PanelElements elements(context, layer, panel.frame(layer + "bg22", "image029", "center"));
    panel.centred(layer + "bg23", title, 7);
    elements.pictureOnScreen(layer + "bg5", "image071", "center", "center");
    elements.pictureOnScreen("versiontext", text, "center", "center");
    panel.footBar(layer + "bg7", 298);
    return elements;
}

}  // namespace

void TitlePanelsBuild::buildRank(const BuildContext& context, const std::string& parent) {
    const std::string layer = "rankstage";
    context.addLayer(layer, parent, BuildContext::Start::Hidden);
    PanelPattern panel(context, layer);
    const PanelElements rank = openPanel(panel, context, "info398", "info397");
    // Above the plate: the heroes the player has defeated in all battles, and the rank
    // that count earns.
    rank.picture({layer + "kills", "info399", 40, 52});
    rank.number({layer + "num", 230, 55});
    rank.picture({layer + "title", "info400", 40, 86});
    rank.picture({layer + "rank", "info401", 170, 84});
    panel.cancelButton(layer + "close", "right100");
    panel.confirmButton(layer + "yes", 100);
}

void TitlePanelsBuild::buildVersion(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    const PanelElements version = openPanel(panel, context, "info370", "info367");
    version.button({layer + "info", "button206", PanelPattern::kPressed, "button088", 55, 310});
    panel.confirmButton(layer + "yes", "center");
    version.button({layer + "close", "button205", PanelPattern::kPressed, "button015", "right55", 310});
}

}  // namespace game
