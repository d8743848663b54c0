#include "services/SettingsPanelBuild.h"

#include <string>

#include "tables/SystemCore.h"
#include "platform/store/Store.h"
#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

constexpr const char* kOptions = "showsettingstage";
constexpr const char* kPressed = PanelPattern::kPressed;

// The two columns and four rows of the option buttons, measured on the screen.
constexpr int kLeft = 95;
constexpr const char* kRight = "right95";
constexpr const char* kRows[] = {"center-120", "center-60", "center", "center60"};

struct Option {
    PanelButton button;
    int row;
};

// Whether a stored switch is set: read for truth, as the music and the sounds read
// the same switches; a missing key, or no store at all, is a first start.
bool switchIsSet(const Sysinfo& sysinfo, const std::string& key) {
    if (!sysinfo.system || !sysinfo.system->store) return false;
    return sysinfo.system->store->data().get(key).isTruthy();
}

}  // namespace

void SettingsPanelBuild::build(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    panel.backdrop();
    panel.frame(layer + "bg2", "image029", "center-35");
    panel.footBar(layer + "bg5", 300);
    panel.centred(layer + "bg3", "info212", 6);
    panel.cancelButton(layer + "close", "center", 313);

    context.addLayer(kOptions, layer);
    const PanelElements options(context, kOptions, 0);
    const Sysinfo& sysinfo = context.sysinfo();
    // The switches show their stored state; the settings screen swaps the same
    // pictures by the same rule when a switch is flipped.
    const char* music = switchIsSet(sysinfo, "soundoff") ? "button083" : "button084";
    const char* effects = switchIsSet(sysinfo, "othersoundoff") ? "button085" : "button086";
    const char* action = switchIsSet(sysinfo, "actioneffectoff") ? "button097" : "button096";
    // In the order they are made; `book` and `language` share one place and the
    // settings screen shows one of them.
    const Option table[] = {
        {{"sound", "button077", kPressed, music, kLeft, 0}, 0},
        {{"effect", "button078", kPressed, effects, kRight, 0}, 0},
        {{"actioneffect", action, kPressed, "button095", kLeft, 0}, 1},
        {{"book", "button080", kPressed, "button088", kRight, 0}, 1},
        {{"language", "button022", kPressed, "button033", kRight, 0}, 1},
        {{"settingkey", "button081", kPressed, "button089", kLeft, 0}, 2},
        {{"about", "button079", kPressed, "button090", kRight, 0}, 2},
        {{"restart", "button091", kPressed, "button092", kRight, 0}, 3},
        {{"home", "button082", kPressed, "button087", kLeft, 0}, 3},
    };
    for (const Option& option : table) options.buttonOnScreen(option.button, kRows[option.row]);
}

}  // namespace game
