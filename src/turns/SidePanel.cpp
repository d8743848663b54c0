#include "turns/SidePanel.h"

#include "platform/display/DisplayObject.h"
#include "tables/SpArr.h"
#include "turns/OrderCalls.h"

namespace game {

void SidePanel::open(SpArr& sparr, Sysinfo& sysinfo, Img& img, std::function<void()> onConfirm) {
    close();
    sparr_ = &sparr;
    closeRequested = false;
    sparr.at(layer_).setVisible(true);
    open_ = true;
    bindings_.bind(img, confirm_, [this, onConfirm = std::move(onConfirm)] {
        const std::function<void()> action = onConfirm;  // closing takes this handler away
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
    if (!open_) return;
    bindings_.clear();
    sparr_->at(layer_).setVisible(false);
    open_ = false;
}

}  // namespace game
