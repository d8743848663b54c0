#include "services/AboutPanel.h"

#include "basedata/BaseDataBoss.h"
#include "data/DataManager.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ScreenSlide.h"

namespace game {

void AboutPanel::open(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    if (open_) return;
    open_ = true;
    sysinfo.data->basedataboss->settingsCounter = 0;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    sysinfo.system->screens().onBack(kLayer, [this, &spArr, &sysinfo] { close(spArr, sysinfo); });
    ScreenSlide::open(spArr, sysinfo, kLayer, [this, &spArr, &sysinfo, &img] {
        bindings_.bind(img, "aboutstageclose", [this, &spArr, &sysinfo] { close(spArr, sysinfo); });
    });
}

void AboutPanel::close(SpArr& spArr, Sysinfo& sysinfo) {
    bindings_.clear();
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    ScreenSlide::close(spArr, sysinfo, kLayer, [this, &sysinfo] {
        sysinfo.data->basedataboss->settingsCounter = 0;
        open_ = false;
    });
}

}  // namespace game
