#include "screens/progress/ResetConfirmation.h"

#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ScreenSlide.h"

namespace game {

void ResetConfirmation::open(SpArr& spArr, Sysinfo& sysinfo, Img& img, std::function<bool()> reset,
                             const std::string& layer) {
    if (spArr.at(layer).visible()) return;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    ScreenSlide::open(spArr, sysinfo, layer, [this, &spArr, &sysinfo, &img, reset = std::move(reset), layer] {
        bindings_.bind(img, layer + "close", [this, &spArr, &sysinfo, layer] {
            ScreenSlide::closeScreen(spArr, sysinfo, layer, bindings_);
        });
        bindings_.bind(img, layer + "yes", [this, &spArr, &sysinfo, reset, layer] {
            if (reset()) ScreenSlide::closeScreen(spArr, sysinfo, layer, bindings_);
        });
    });
    sysinfo.system->screens().onBack(layer, [this, &spArr, &sysinfo, layer] {
        if (!bindings_.empty()) ScreenSlide::closeScreen(spArr, sysinfo, layer, bindings_);
    });
}

}  // namespace game
