/*
 * Shows popup messages and the loading screen through the image factory in `sysinfo`. Both calls
 * fetch it with imagesFor() first, so without a factory they throw GameError before anything on
 * screen changes.
 */
#include "ui/SystemPictures.h"

#include "core/GameError.h"
#include "platform/display/Container.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/BuildContext.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

constexpr const char* kBackdropTexture = "loading001";
constexpr const char* kPictureTexture = "loading002";
constexpr double kRiseSpeed = -0.5;

ImageFactory& imagesFor(const Sysinfo& sysinfo, const char* call) {
    if (!sysinfo.images) throw core::GameError(std::string(call) + ": the registry has no image factory");
    return *sysinfo.images;
}

}  // namespace

void SystemPictures::showMessage(SpArr& sparr, Sysinfo& sysinfo, const std::string& textImage,
                                 const std::string& layer, bool rises) const {
    ImageFactory& images = imagesFor(sysinfo, "showMessage");
    PopupMotion motion;
    motion.shownFrames = SystemCore::kMessageFrames;
    motion.fadeFrames = SystemCore::kMessageFadeFrames;
    motion.driftY = rises ? kRiseSpeed : 0;
    // The first message on a layer creates an empty entry here. lock() gives null for it, and also
    // for a message that is already gone, so there is nothing to remove; the same reference then
    // takes the new popup.
    std::weak_ptr<platform::DisplayObject>& shown = messages_[layer];
    if (auto earlier = shown.lock()) earlier->removeFromParent(true);
    shown = images.showPopup(sparr, sysinfo, textImage, "center", "center", motion, layer);
}

void SystemPictures::showLoading(Img& img, Sysinfo& sysinfo, SpArr& sparr, const std::string& above) const {
    ImageFactory& images = imagesFor(sysinfo, "startLoading");
    // The layer comes first because both pictures are placed on it by name.
    BuildContext(img, sysinfo, sparr).addLayer(SystemCore::kLoadingLayer, above);
    auto backdrop = images.createImage(sparr, img, sysinfo, SystemCore::kLoadingBackdrop, kBackdropTexture,
                                       SystemCore::kLoadingLayer, 0, 0);
    // Width and height are set separately, so the backdrop fills the screen whatever its own
    // proportions.
    backdrop->setWidth(sysinfo.screenWidth);
    backdrop->setHeight(sysinfo.screenHeight);
    images.createImage(sparr, img, sysinfo, SystemCore::kLoadingPicture, kPictureTexture, SystemCore::kLoadingLayer,
                       "center", "center");
}

}  // namespace game
