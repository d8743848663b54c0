/*
 * Plays sounds and picks the textures through the runtime, and leaves the drawing to the installed
 * display. Either one missing throws GameError when it is needed, while a missing store just means
 * default settings. `startLoading` comes before `finishLoading`, which finds the loading layer by
 * its name in SpArr.
 */
#include "tables/SystemCore.h"

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "platform/app/AppHost.h"
#include "platform/display/Stage.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

// Messages without a layer of their own show over every screen, shop included.
constexpr const char* kTopLayer = "bgstage";

platform::AppHost& runtimeOf(const SystemCore& system) {
    if (!system.runtime) throw core::GameError("the system object has no runtime");
    return *system.runtime;
}

}  // namespace

void SystemCore::playSound(SpArr&, const std::string& path) const {
    // The setting is tested first, so a muted game never asks for the runtime.
    if (store && store->data().get("othersoundoff").isTruthy()) return;
    runtimeOf(*this).sound().playEffect(path);
}

void SystemCore::showMessage(SpArr& sparr, Sysinfo& sysinfo, Img&, const std::string& textImage,
                             const std::string& layer, const std::string& tag) const {
    displayFor("showMessage").showMessage(sparr, sysinfo, textImage, layer.empty() ? kTopLayer : layer, tag == "get");
}

void SystemCore::startLoading(Img& img, Sysinfo& sysinfo, SpArr& sparr) {
    // Fetched before anything changes, so a missing display leaves the textures and `loadPhase` as
    // they were.
    const SystemDisplay& pictures = displayFor("startLoading");
    // Any stored value but "chn", or no store, gives the English textures.
    const bool chinese = store && store->data().get("chn").strictEquals("chn");
    sysinfo.textures = runtimeOf(*this).textureSource(chinese ? "chn" : "eng");
    pictures.showLoading(img, sysinfo, sparr, kTopLayer);
    loadPhase = 2;
}

void SystemCore::finishLoading(SpArr& sparr) {
    // The game is ready the moment its scene is: the fade runs over the title
    // rather than holding the boot back by its length.
    loadDone = true;
    auto layer = sparr.get(kLoadingLayer);
    platform::Stage* stage = layer ? layer->stage() : nullptr;
    // Without a stage there is no juggler to run the fade, so the layer is hidden at once.
    if (!stage) {
        hideLoading(sparr);
        return;
    }
    // The callback holds `sparr` by reference, so the table must outlive the fade.
    stage->juggler().tween(layer, kFadeSeconds, "easeIn")->fadeTo(0).onComplete([&sparr] { hideLoading(sparr); });
}

void SystemCore::hideLoading(SpArr& sparr) {
    if (auto layer = sparr.get(kLoadingLayer)) layer->setVisible(false);
}

const SystemDisplay& SystemCore::displayFor(const char* call) const {
    if (!display) throw core::GameError(std::string(call) + ": the system object has no display");
    return *display;
}

}  // namespace game
