#include "board/InfoPanel.h"

#include <exception>

#include "board/BoardUnits.h"
#include "board/InfoPanelContents.h"
#include "platform/display/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/GameError.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tween.h"
#include "tables/ScreenStack.h"
#include "tables/BattleFlow.h"
#include "board/PanelTaps.h"

namespace game {

InfoPanel::~InfoPanel() { detachListeners(); }

void InfoPanel::refresh(Img& img, Sysinfo& sysinfo, SpArr& sparr, int index, const std::string& kind, bool reset,
                        const std::string& layer) {
    try {
        InfoPanelContents(img, sysinfo, sparr, *this, layer).fill(index, kind, reset);
    } catch (const std::exception& error) {
        platform::ErrorReporter::report(error.what());
    }
}

void InfoPanel::open(Img& img, Sysinfo& sysinfo, SpArr& sparr, int index, const std::string& kind, bool reset,
                     const std::string& layer) {
    refresh(img, sysinfo, sparr, index, kind, reset, layer);
    closeRequested = false;
    auto panel = sparr.get(layer);
    if (!panel) throw core::GameError("no layer named '" + layer + "'");
    if (panel->visible()) return;

    platform::Stage* stage = sparr.at("stage").stage();
    if (!stage) throw core::GameError("the layer 'stage' is not on the stage");
    tables_ = {&img, &sysinfo, &sparr};
    layerName_ = layer;
    layer_ = panel;
    touchStart_ = {};
    panel->setVisible(true);
    panel->setY(img.at(layer + "bg").height());
    stage->juggler()
        .tween(panel, kSlideSeconds, "easeInOutBack")
        ->animate(platform::TweenProperty::Y, 0)
        .onComplete([this] { attachListeners(); });
}

void InfoPanel::close() {
    dismiss();
    if (!tables_.sysinfo) return;
    Sysinfo& sysinfo = *tables_.sysinfo;
    sysinfo.board->showTiles(*tables_.sparr, sysinfo, *tables_.img);
    sysinfo.system->playSound(*tables_.sparr, "res/sound/open.mp3");
}

void InfoPanel::dismiss() {
    detachListeners();
    if (layer_) layer_->setVisible(false);
    clearShown();
    closeRequested = false;
}

InfoPanel::State InfoPanel::state() const {
    if (!layer_ || !layer_->visible()) return State::Hidden;
    return listening_ ? State::Open : State::SlidingIn;
}

void InfoPanel::clearShown() {
    shownMobOption = shownBuilding = shownUnit = shownBuildOption = shownGrave = -1;
}

void InfoPanel::attachListeners() {
    if (listening_) return;
    stageLayer_ = tables_.sparr->get("stage");
    closeButton_ = tables_.img->get(layerName_ + "close");
    if (!stageLayer_ || !closeButton_) throw core::GameError("the panel's stage or close button is missing");
    touchListener_ = stageLayer_->addEventListener(platform::event::Touch, [this](platform::Event& e) { onTouch(e); });
    frameListener_ = stageLayer_->addEventListener(platform::event::EnterFrame, [this](platform::Event&) {
        if (closeRequested) close();
    });
    closeListener_ = closeButton_->addEventListener(platform::event::Triggered, [this](platform::Event&) { close(); });
    // The back key does what the close button does while the panel is the screen on top.
    tables_.sysinfo->system->screens().onBack(layerName_, [this] {
        if (listening_) close();
    });
    listening_ = true;
}

void InfoPanel::detachListeners() {
    if (!listening_) return;
    stageLayer_->removeEventListener(touchListener_);
    stageLayer_->removeEventListener(frameListener_);
    closeButton_->removeEventListener(closeListener_);
    listening_ = false;
}

// Only touches that began on the panel are its own; the rest of the stage hears
// every touch too, since nothing here stops one.
void InfoPanel::onTouch(platform::Event& event) {
    auto* touchEvent = event.as<platform::TouchEvent>();
    if (!touchEvent || !layer_) return;
    const platform::Touch* touch = touchEvent->getTouch(*layer_);
    Sysinfo& sysinfo = *tables_.sysinfo;
    if (!touch || !sysinfo.system->screens().isOnTop(*tables_.sparr, layerName_)) return;
    const platform::Point at = touch->location(stageLayer_.get());
    if (touch->phase == platform::TouchPhase::Began) touchStart_ = at;
    if (touch->phase != platform::TouchPhase::Ended) return;
    sysinfo.battleFlow->panelInput->handleTap(*tables_.img, sysinfo, *tables_.sparr, at, touchStart_, layerName_);
}

}  // namespace game
