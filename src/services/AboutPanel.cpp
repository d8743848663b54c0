/*
 * Opens and closes the about panel through the screen stack, which gets this object as the screen
 * to bind. The close button and the back key share one closing path.
 */
#include "services/AboutPanel.h"

#include "basedata/BaseDataBoss.h"
#include "data/DataManager.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game {

void AboutPanel::open(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    ScreenStack& screens = sysinfo.system->screens();
    if (!screens.canOpen(kLayer)) return;
    // Set only after the stack allows the opening, so a refused call leaves the counter alone.
    sysinfo.data->basedataboss->settingsCounter = 0;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    screens.onBack(kLayer, [this, &spArr, &sysinfo] { close(spArr, sysinfo); });
    screens.open(spArr, sysinfo, img, kLayer, *this);
}

void AboutPanel::bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    bindings_.bind(img, "aboutstageclose", [this, &spArr, &sysinfo] { close(spArr, sysinfo); });
}

void AboutPanel::close(SpArr& spArr, Sysinfo& sysinfo) {
    // The counter reset is handed over as a callback, and the sound plays only if the stack
    // accepts the close.
    const bool closing = sysinfo.system->screens().close(
        spArr, sysinfo, kLayer, [&sysinfo] { sysinfo.data->basedataboss->settingsCounter = 0; });
    if (closing) sysinfo.system->playSound(spArr, "res/sound/open.mp3");
}

}  // namespace game
