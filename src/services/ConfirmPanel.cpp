#include "services/ConfirmPanel.h"

#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ScreenSlide.h"

namespace game {

void ConfirmPanel::ask(SpArr& spArr, Sysinfo& sysinfo, Img& img, std::function<void()> onYes) {
    if (open_) return;
    open_ = true;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    sysinfo.system->screens().onBack(kLayer, [this, &spArr, &sysinfo] { close(spArr, sysinfo, true); });
    ScreenSlide::open(spArr, sysinfo, kLayer, [this, &spArr, &sysinfo, &img, onYes = std::move(onYes)] {
        bindings_.bind(img, "yesstageclose", [this, &spArr, &sysinfo] { close(spArr, sysinfo, true); });
        bindings_.bind(img, "yesstageyes", [this, &spArr, &sysinfo, onYes] {
            close(spArr, sysinfo, false);
            onYes();
        });
    });
}

void ConfirmPanel::close(SpArr& spArr, Sysinfo& sysinfo, bool withSound) {
    bindings_.clear();
    if (withSound) sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    ScreenSlide::close(spArr, sysinfo, kLayer, [this] { open_ = false; });
}

}  // namespace game
