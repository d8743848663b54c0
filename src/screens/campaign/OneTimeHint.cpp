/*
 * Reads and spends a persisted flag, and draws a hint beside a picture; point never looks at the
 * flag, so the two work independently.
 */
#include "screens/campaign/OneTimeHint.h"

#include "platform/store/Store.h"
#include "tables/SystemCore.h"

namespace game {

namespace {

constexpr const char* kPointer = "image074";

}  // namespace

bool OneTimeHint::take(Sysinfo& sysinfo, const std::string& flag) {
    platform::Store& store = *sysinfo.system->store;
    // Only the boolean true counts; anything else returns before the store is changed.
    if (!store.data().get(flag).strictEquals(true)) return false;
    store.data().set(flag, false);
    store.flush();
    store.close();
    return true;
}

void OneTimeHint::point(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Place& place, PopupMotion motion,
                        std::initializer_list<Line> lines, const std::string& layer) {
    const platform::DisplayObject& anchor = img.at(place.anchor);
    // Dividing by the scale gives design pixels: an anchor at 300 with scale 2 and left 20 gives
    // 130.
    const double x = anchor.x() / sysinfo.scale - place.left;
    const double y = anchor.y() / sysinfo.scale - place.up;
    for (const Line& line : lines) {
        motion.delayFrames = line.delayFrames;
        sysinfo.images->showPopup(spArr, sysinfo, kPointer, x, y, motion, layer);
        sysinfo.images->showPopup(spArr, sysinfo, line.text, x, y, motion, layer);
    }
}

}  // namespace game
