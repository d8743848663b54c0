/*
 * Turns touches on the battle field into scrolling or a tap on one tile, and keeps a mark on the
 * selected unit or building. attach adds two listeners: touches go to onTouch, and each frame goes
 * to markSelection. A touch that moves beyond the slop is a drag until it ends and can no longer
 * tap. The tables are kept as plain pointers, so they have to outlive the attachment.
 */
#include "turns/BoardTouch.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "board/BoardState.h"
#include "board/InfoPanel.h"
#include "core/GameError.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/texture/TextureSource.h"
#include "tables/Img.h"
#include "tables/ScreenStack.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "turns/BoardTap.h"

namespace game {

namespace {

constexpr const char* kBattleLayer = "totgamestage";

}  // namespace

// The scene may already be coming down around the field: only the listeners go.
BoardTouch::~BoardTouch() {
    if (!attached_) return;
    field_->removeEventListener(touchListener_);
    stageLayer_->removeEventListener(frameListener_);
}

void BoardTouch::attach(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    // Without this a second attach would leave the old listeners in place, and each touch would be
    // handled twice.
    detach();
    tables_ = {&sparr, &sysinfo, &img};
    field_ = sparr.get("gamestage");
    stageLayer_ = sparr.get("stage");
    // Thrown while attached_ is still false, so the destructor does not try to remove listeners
    // that were never added.
    if (!field_ || !stageLayer_) throw core::GameError("the battle has no game field to touch");
    touchListener_ = field_->addEventListener(platform::event::Touch, [this](platform::Event& e) { onTouch(e); });
    frameListener_ = stageLayer_->addEventListener(platform::event::EnterFrame, [this](platform::Event&) {
        markSelection();
    });
    attached_ = true;
    dragging_ = false;
    // NaN stands for "no touch is being followed": onTouch ignores moves and ends until a touch
    // begins.
    began_ = {std::nan(""), std::nan("")};
    showCore();
}

// The battle opens on the player's own core, as near the middle of the view as the
// field's edges allow.
void BoardTouch::showCore() {
    Sysinfo& sysinfo = *tables_.sysinfo;
    const Bounds bounds = scrollBounds();
    const core::Value core =
        BoardState::entry(sysinfo, UnitKind::building, BoardState::pairIndex(BoardState::record(sysinfo).get(BattleRecord::core)));
    if (!core.isArray()) {
        // With no core to show, the field's top left corner is placed in view, just under the
        // upper bar.
        scrollTo(bounds.maxX, bounds.maxY);
        return;
    }
    const int site = BoardState::site(sysinfo, core);
    const double tile = sysinfo.tileSize * sysinfo.scale;
    // The middle of the free strip between the bars: maxY is the lower edge of the upper bar, and
    // the strip ends at the lower bar or, without one, at the screen's edge.
    const double middleY = (bounds.maxY + (tables_.img->get("uibg2") ? tables_.img->at("uibg2").y()
                                                                     : sysinfo.screenHeight)) / 2;
    // The added half aims at the tile's centre. With tiles of 64 on a screen 640 wide, column 7
    // gives 320 - 64 * 7.5 = -160, which scrollTo then holds within the bounds.
    scrollTo(sysinfo.screenWidth / 2.0 - tile * (site % sysinfo.columns + 0.5),
             middleY - tile * (site / sysinfo.columns + 0.5));
}

void BoardTouch::detach() {
    if (!attached_) return;
    field_->removeEventListener(touchListener_);
    stageLayer_->removeEventListener(frameListener_);
    if (selectMark_) selectMark_->removeFromParent(false);
    selectMark_.reset();
    attached_ = false;
}

BoardTouch::Bounds BoardTouch::scrollBounds() const {
    const Sysinfo& sysinfo = *tables_.sysinfo;
    const Img& img = *tables_.img;
    const double tile = sysinfo.tileSize * sysinfo.scale;
    const double top = img.get("uibg") ? img.at("uibg").y() + img.at("uibg").height() : 0;
    const double bottom = img.get("uibg2") ? img.at("uibg2").y() : sysinfo.screenHeight;
    const double width = tile * sysinfo.columns;
    const double height = tile * sysinfo.rows;
    // These are positions of the field, which moves left and up to show its far side. A board 960
    // wide on a screen of 640 may lie from -320 to 0. The min calls cover a board smaller than the
    // view: both ends become equal and it does not scroll that way.
    return {std::min(0.0, sysinfo.screenWidth - width), 0, std::min(top, bottom - height), top};
}

void BoardTouch::scrollTo(double x, double y) {
    const Bounds bounds = scrollBounds();
    // std::clamp requires the lower bound not to exceed the upper one, which scrollBounds ensures.
    field_->setX(std::clamp(x, bounds.minX, bounds.maxX));
    field_->setY(std::clamp(y, bounds.minY, bounds.maxY));
}

void BoardTouch::onTouch(platform::Event& event) {
    auto* touchEvent = event.as<platform::TouchEvent>();
    if (!touchEvent) return;
    const platform::Touch* touch = touchEvent->getTouch(*field_);
    if (!touch) return;
    Sysinfo& sysinfo = *tables_.sysinfo;
    // Measured on the stage layer, because the field itself moves under the finger during a drag
    // and its own coordinates would shift with it.
    const platform::Point at = touch->location(stageLayer_.get());
    if (touch->phase == platform::TouchPhase::Began) {
        // If another screen covers the battle when the touch begins, began_ turns to NaN below and
        // the rest of that touch is ignored.
        dragging_ = !sysinfo.system->screens().isOnTop(*tables_.sparr, kBattleLayer);
        began_ = at;
        fieldAtBegan_ = {field_->x(), field_->y()};
        if (dragging_) began_ = {std::nan(""), std::nan("")};  // a touch the battle never heard begin
        return;
    }
    if (std::isnan(began_.x)) return;
    const double slop = kTapSlop * sysinfo.scale;
    // Stays set until the next touch begins, so a finger that wanders off and comes back to its
    // start does not tap.
    if (std::hypot(at.x - began_.x, at.y - began_.y) > slop) dragging_ = true;
    // Reckoned from where the touch began and not from the last event, so movement lost at an edge
    // does not add up to an offset.
    if (dragging_) scrollTo(fieldAtBegan_.x + at.x - began_.x, fieldAtBegan_.y + at.y - began_.y);
    if (touch->phase != platform::TouchPhase::Ended) return;
    began_ = {std::nan(""), std::nan("")};
    // Taken in the field's own coordinates, which already allow for the scrolling.
    if (!dragging_ && !tapsRefused()) tap(touch->location(field_.get()));
}

// Only taps are refused in the enemy's turn and after the result; dragging the field still works.
bool BoardTouch::tapsRefused() const {
    const BattleFlow& flow = *tables_.sysinfo->battleFlow;
    return flow.enemyTurn || flow.battleOver;
}

void BoardTouch::tap(platform::Point onField) {
    Sysinfo& sysinfo = *tables_.sysinfo;
    const double tile = sysinfo.tileSize * sysinfo.scale;
    // Rounds down before the cast, which alone would cut towards zero: at x = -10 with tiles of 64
    // it would give column 0, and a touch left of the board would hit the first column instead of
    // being turned away.
    const int column = static_cast<int>(std::floor(onField.x / tile));
    const int row = static_cast<int>(std::floor(onField.y / tile));
    if (column < 0 || column >= sysinfo.columns || row < 0 || row >= sysinfo.rows) return;
    BoardTap(*tables_.img, sysinfo, *tables_.sparr).tapTile(row * sysinfo.columns + column);
}

// The mark sits on whatever tile the shown unit or building stands on now, so it
// follows a monster that walks and goes when the panel closes.
void BoardTouch::markSelection() {
    Sysinfo& sysinfo = *tables_.sysinfo;
    const InfoPanel& panel = *sysinfo.battleFlow->infoPanel;
    core::Value shown;
    if (panel.state() != InfoPanel::State::Hidden) {
        if (panel.shownUnit >= 0) shown = BoardState::entry(sysinfo, UnitKind::mob, panel.shownUnit);
        else if (panel.shownBuilding >= 0) shown = BoardState::entry(sysinfo, UnitKind::building, panel.shownBuilding);
    }
    // Reached when the panel is hidden, shows neither a unit nor a building, or points at an entry
    // that is no longer a record. The mark is hidden but kept for the next selection.
    if (!shown.isArray()) {
        if (selectMark_) selectMark_->setVisible(false);
        return;
    }
    // Over the unit, faint enough that the unit still reads through it; a rebuilt board
    // empties the effect layer, and the mark goes back in.
    auto& effects = tables_.sparr->at("effectstage");
    // Made at the first selection, and again after a detach, which drops it.
    if (!selectMark_) {
        selectMark_ = std::make_shared<platform::Image>(sysinfo.textures->getTexture(kSelectMark));
        selectMark_->setScale(sysinfo.scale);
        selectMark_->setAlpha(kSelectMarkAlpha);
        // The mark lies over the field and must not take the touches meant for it.
        selectMark_->setTouchable(false);
    }
    // The parent test keeps the mark from being added again on each frame; at index 0 the layer's
    // other effects are drawn over it.
    if (selectMark_->parent() != &effects) effects.addChildAt(selectMark_, 0);
    const int site = BoardState::site(sysinfo, shown);
    const double tile = sysinfo.tileSize * sysinfo.scale;
    // With 15 columns, site 34 is column 4 of row 2, so the mark goes to 4 tiles across and 2
    // down.
    selectMark_->setX(tile * (site % sysinfo.columns));
    selectMark_->setY(tile * (site / sysinfo.columns));
    selectMark_->setVisible(true);
}

}  // namespace game
