/*
 * Runs the information panel as a screen on the stack: it fills the contents, slides the panel in,
 * passes taps on and closes it. Opening stores the tables and the layer name, which the listeners,
 * the state query and both ways of closing read later. Whether the panel is hidden, sliding or
 * open is not kept here but asked of the screen stack.
 */
#include "board/InfoPanel.h"

#include <exception>

#include "board/BoardUnits.h"
#include "board/InfoPanelContents.h"
#include "board/PanelTaps.h"
#include "core/GameError.h"
#include "platform/display/Container.h"
#include "platform/display/ErrorReporter.h"
#include "platform/display/TouchEvent.h"
#include "tables/BattleFlow.h"
#include "tables/Img.h"
#include "tables/ScreenStack.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game {

// Errors end here, so open() goes on to show the panel even when filling it failed partway.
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
    // Cleared before the early return below, so a request left from the old contents cannot close
    // a panel that has just been refilled.
    closeRequested = false;
    if (!sparr.get(layer)) throw core::GameError("no layer named '" + layer + "'");
    ScreenStack& screens = sysinfo.system->screens();
    if (!screens.canOpen(layer)) return;  // sliding in or open: the new contents are all

    // Tables and layer name must be set before the stack gets this object, since look() and bind()
    // build image names from the layer name and the listeners use the tables.
    tables_ = {&img, &sysinfo, &sparr};
    layerName_ = layer;
    touchStart_ = {};
    screens.onBack(layer, [this] { close(); });
    screens.open(sparr, sysinfo, img, layer, *this);
}

// The backdrop's name is the layer's plus "bg", "UIinfostagebg" by default; a panel on another
// layer needs an image named the same way.
ScreenSlide::Look InfoPanel::look(const Sysinfo&, const Img& img) const {
    return {kSlideSeconds, img.at(layerName_ + "bg").height(), false, false};
}

void InfoPanel::close() {
    if (!tables_.sysinfo) return;
    Sysinfo& sysinfo = *tables_.sysinfo;
    SpArr& sparr = *tables_.sparr;
    // When the stack refuses, nothing changes and a pending request stays set, so the frame
    // listener tries again at the next frame.
    if (!sysinfo.system->screens().close(sparr, sysinfo, layerName_)) return;
    clearShown();
    closeRequested = false;
    sysinfo.board->showTiles(sparr, sysinfo, *tables_.img);
    sysinfo.system->playSound(sparr, "res/sound/open.mp3");
}

void InfoPanel::dismiss() {
    // Before the first opening there is no layer to hide, and only the indexes and the request are
    // reset.
    if (tables_.sysinfo) {
        ScreenStack& screens = tables_.sysinfo->system->screens();
        screens.release(layerName_);
        screens.hide(*tables_.sparr, layerName_);
    }
    clearShown();
    closeRequested = false;
}

InfoPanel::State InfoPanel::state() const {
    if (!tables_.sysinfo) return State::Hidden;
    // Any life other than opening or open counts as hidden.
    switch (tables_.sysinfo->system->screens().life(layerName_)) {
        case ScreenStack::Life::Opening: return State::SlidingIn;
        case ScreenStack::Life::Open: return State::Open;
        default: return State::Hidden;
    }
}

void InfoPanel::clearShown() {
    // The empty mark is -1 because 0 is a valid unit index.
    shownMobOption = shownBuilding = shownUnit = shownBuildOption = shownGrave = -1;
}

void InfoPanel::bind(SpArr& sparr, Sysinfo&, Img& img) {
    platform::Container& stageLayer = sparr.at("stage");
    bindings_.listen(stageLayer, platform::event::Touch, [this](platform::Event& e) { onTouch(e); });
    // The flag is polled once a frame, so code that sets it in the middle of its own work, such as
    // a pip redraw, finishes before the panel goes.
    bindings_.listen(stageLayer, platform::event::EnterFrame, [this](platform::Event&) {
        if (closeRequested) close();
    });
    bindings_.bind(img, layerName_ + "close", [this] { close(); });
}

// Only touches that began on the panel are its own; the rest of the stage hears
// every touch too, since nothing here stops one.
void InfoPanel::onTouch(platform::Event& event) {
    auto* touchEvent = event.as<platform::TouchEvent>();
    if (!touchEvent) return;
    SpArr& sparr = *tables_.sparr;
    Sysinfo& sysinfo = *tables_.sysinfo;
    // The touch is looked up on the panel's layer but measured in stage coordinates, so the start
    // and end points can be compared.
    const platform::Touch* touch = touchEvent->getTouch(sparr.at(layerName_));
    if (!touch || !sysinfo.system->screens().isOnTop(sparr, layerName_)) return;
    const platform::Point at = touch->location(&sparr.at("stage"));
    // The start point is kept from one event to the next: a touch from (40, 500) to (44, 498)
    // hands both points to the panel input, and moves in between are ignored.
    if (touch->phase == platform::TouchPhase::Began) touchStart_ = at;
    if (touch->phase != platform::TouchPhase::Ended) return;
    sysinfo.battleFlow->panelInput->handleTap(*tables_.img, sysinfo, sparr, at, touchStart_, layerName_);
}

}  // namespace game
