/*
 * Fills the version panel with a plate holding the pictures "info370" and "info367" and three
 * buttons, named by adding "info", "yes" and "close" to the layer's name.
 */
#include "services/VersionPanelBuild.h"

#include "ui/PanelElements.h"
#include "ui/PanelPattern.h"

namespace game {

void VersionPanelBuild::build(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    const PanelElements version = panel.platePanel("info370", "info367");
    version.button({layer + "info", "button206", PanelPattern::kPressed, "button088", 55, 310});
    panel.confirmButton(layer + "yes", "center");
    version.button({layer + "close", "button205", PanelPattern::kPressed, "button015", "right55", 310});
}

}  // namespace game
