/*
 * Asks a yes-or-no question on a panel and runs the caller's action on yes. The action is stored
 * before the screen opens, because binding the buttons copies it.
 */
#include "services/ConfirmPanel.h"

#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game {

void ConfirmPanel::ask(SpArr& spArr, Sysinfo& sysinfo, Img& img, std::function<void()> onYes) {
    ScreenStack& screens = sysinfo.system->screens();
    // A refused question returns before the stored action is replaced.
    if (!screens.canOpen(kLayer)) return;
    onYes_ = std::move(onYes);
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    screens.onBack(kLayer, [this, &spArr, &sysinfo] { close(spArr, sysinfo, true); });
    screens.open(spArr, sysinfo, img, kLayer, *this);
}

void ConfirmPanel::bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    bindings_.bind(img, "yesstageclose", [this, &spArr, &sysinfo] { close(spArr, sysinfo, true); });
    // The button keeps its own copy of the action, which must not be empty because it is called
    // untested. Yes closes the panel silently before running it; the close button and the back key
    // close with the sound.
    bindings_.bind(img, "yesstageyes", [this, &spArr, &sysinfo, onYes = onYes_] {
        close(spArr, sysinfo, false);
        onYes();
    });
}

void ConfirmPanel::close(SpArr& spArr, Sysinfo& sysinfo, bool withSound) {
    const bool closing = sysinfo.system->screens().close(spArr, sysinfo, kLayer);
    if (closing && withSound) sysinfo.system->playSound(spArr, "res/sound/open.mp3");
}

}  // namespace game
