#include "screens/title/TitleScreenBuild.h"

#include "ui/ImageFactory.h"
#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

constexpr const char* kLayer = "startstage";

// Below the logo's top L: the three start buttons in one centred column, then the
// row of three.
const PanelButton kFromLogo[] = {
    {"start", "button009", "button100", "button010", "center", 100},
    {"encounterstart", "button213", "button100", "button214", "center", 160},
    {"otherstart", "button218", "button100", "button219", "center", 220},
    {"renew", "button008", "button105", "button007", 95, 300},
    {"rank", "button005", "button105", "button006", "center", 300},
    {"setting", "button004", "button105", "button003", "right95", 300},
};

// Both corner buttons stand on one place at the top right, whatever the logo does;
// `rate`, made last, lies above `getapp`.
constexpr int kCornerTop = 5;
const PanelButton kCorner[] = {
    {"getapp", "button210", "button100", "button209", "right5", 0},
    {"rate", "button220", "button100", "button221", "right5", 0},
};

}  // namespace

void TitleScreenBuild::build(const BuildContext& context, const std::string& parent) {
    context.addLayer(kLayer, parent);
    PanelPattern(context, kLayer).backdrop("image001");

    // The logo is a button only so that it takes touches: its pressed picture is its
    // own, and nothing listens for it. The title-logo check counts touches inside it.
    const auto logo = context.images().createImage(context.sparr(), context.img(), context.sysinfo(), "logo",
                                                   "image002", kLayer, "center", "center-150", "image002");
    const PanelElements title(context, kLayer, PanelPattern::referenceLine(*logo, context.sysinfo().scale));
    title.buttons(kFromLogo);
    for (const PanelButton& corner : kCorner) title.buttonOnScreen(corner, kCornerTop);
}

}  // namespace game
