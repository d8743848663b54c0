/*
 * Shows a confirmation on the screen stack and runs the kept action when the player agrees.
 * Opening stores the tables and the action, binding ties the buttons and a frame listener to them,
 * and closing goes through the stack under the layer's name.
 */
#include "turns/SidePanel.h"

#include "platform/display/DisplayObject.h"
#include "tables/ScreenStack.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "turns/OrderCalls.h"

namespace game {

void SidePanel::open(SpArr& sparr, Sysinfo& sysinfo, Img& img, std::function<void()> onConfirm) {
    sparr_ = &sparr;
    sysinfo_ = &sysinfo;
    onConfirm_ = std::move(onConfirm);
    // A request left from an earlier showing would close the panel at its first frame.
    closeRequested = false;
    ScreenStack& screens = sysinfo.system->screens();
    screens.onBack(layer_, [this] { close(); });
    screens.open(sparr, sysinfo, img, layer_, *this);
}

void SidePanel::bind(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    bindings_.bind(img, confirm_, [this] {
        const std::function<void()> action = onConfirm_;  // a copy: the action may open the panel anew
        close();
        action();
    });
    bindings_.bind(img, layer_ + "close", [this] { close(); });
    if (!buy_.empty()) {
        bindings_.bind(img, buy_, [&sparr, &sysinfo, &img] { OrderCalls(img, sysinfo, sparr).openShop(); });
    }
    bindings_.listen(sparr.at("stage"), "enterFrame", [this](platform::Event&) {
        if (closeRequested) close();
    });
}

void SidePanel::close() {
    // Before the first open there is no stack to ask, so nothing happens.
    if (sysinfo_) sysinfo_->system->screens().close(*sparr_, *sysinfo_, layer_);
}

bool SidePanel::isOpen() const { return sysinfo_ && sysinfo_->system->screens().isOpen(layer_); }

}  // namespace game
