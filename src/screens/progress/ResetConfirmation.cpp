/*
 * Shows a question on its own layer and runs the caller's function when the player says yes, while
 * the close button and the back key both dismiss it without running anything.
 */
#include "screens/progress/ResetConfirmation.h"

#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game {

void ResetConfirmation::open(SpArr& spArr, Sysinfo& sysinfo, Img& img, std::function<bool()> reset,
                             const std::string& layer) {
    if (!hooks_.canOpen()) return;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    hooks_.open(spArr, sysinfo, img, layer, [this, &spArr, &sysinfo, &img, reset = std::move(reset), layer] {
        hooks_.onPressed(img, layer + "close", [this, &spArr, &sysinfo] {
            hooks_.close(spArr, sysinfo);
        });
        hooks_.onPressed(img, layer + "yes", [this, &spArr, &sysinfo, reset, layer] {
            // When reset returns false the question stays up, and the player can press yes again
            // or close it.
            if (reset()) hooks_.close(spArr, sysinfo);
        });
    });
    sysinfo.system->screens().onBack(layer, [this, &spArr, &sysinfo] {
        hooks_.close(spArr, sysinfo);
    });
}

}  // namespace game
