#include "turns/SidePanel.h"

#include "platform/display/DisplayObject.h"
#include "tables/SpArr.h"

namespace game {

void SidePanel::open(SpArr& sparr, Sysinfo&, Img& img, std::function<void()> onConfirm) {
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
