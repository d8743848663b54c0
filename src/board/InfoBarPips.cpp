/*
 * Redraws the pip rows of a unit's info bar by giving new pictures to images that already exist,
 * found by names built from unit kind, index, row and number. Each public redraw passes its row's
 * drawing code to one wrapper, which fetches the record, opens the bar, notes the unit's name
 * parts and closes the bar again. When the action row of a mob or building comes out at zero, the
 * redraw also tells the player and asks the information panel to close.
 */
#include "board/InfoBarPips.h"

#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "basedata/UnitSlot.h"
#include "platform/display/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "platform/display/Image.h"
#include "platform/store/Store.h"
#include "platform/texture/TextureSource.h"
#include "tables/BattleFlow.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

// The shield row has a fixed length, unlike the other two, whose lengths come from the record;
// points and moves beyond twelve are not drawn.
constexpr int kShieldPips = 12;
constexpr const char* kEndTurnHintFlag = "firstteach0b";
const PopupMotion kHintMotion{30, 120, 0, 0, 0, -0.5, 1};

// The type is tested first, so a value that is not a plain number is never taken for the -1
// marker.
bool takesRecordSlot(const core::Value& passed) { return passed.isNumber() && passed.toNumber() == -1; }

}  // namespace

template <class Redraw>
void InfoBarPips::guarded(int index, int kind, Redraw redraw) {
    try {
        const core::Value unit = unitWithPips(index, kind);
        // This must come before the bar is looked up, since a unit that is gone may have no bar
        // left.
        if (!unit.isArray()) return;
        auto& bar = sparr_.at(BoardState::barKey(BoardUnits::kindName(kind), index));
        bar.unflatten();
        // Both name parts must be set before the redraw runs, because pip() builds every image
        // name from them.
        unitName_ = BoardUnits::kindName(kind);
        unitId_ = std::to_string(index);
        redraw(unit);
        bar.flatten();
    } catch (const core::GameError& error) {
        platform::ErrorReporter::report(error.what());
    }
}

core::Value InfoBarPips::unitWithPips(int index, int kind) const {
    if (kind == UnitKind::neutral || kind == UnitKind::grave) return {};
    return BoardState::entry(sysinfo_, kind, index);
}

int InfoBarPips::valueOr(const core::Value& passed, const core::Value& unit, int slot) const {
    return BoardState::whole(sysinfo_, takesRecordSlot(passed) ? unit.get(slot) : passed);
}

void InfoBarPips::setPip(const std::string& name, const char* texture) {
    sysinfo_.images->setPicture(img_, sysinfo_, name, texture);
}

std::string InfoBarPips::pip(const char* row, int number) const {
    return unitName_ + row + unitId_ + "num" + std::to_string(number);
}

void InfoBarPips::showHp(int index, int kind, const core::Value& hp) {
    guarded(index, kind, [&](const core::Value& unit) {
        const int left = valueOr(hp, unit, UnitSlot::hp);
        const int pips = BoardState::whole(sysinfo_, unit.get(UnitSlot::maxHp));
        // With a maximum of 5 and 3 left, pips 0 to 2 get icon017 and pips 3 and 4 get icon016.
        for (int n = 0; n < pips; ++n) setPip(pip("hp", n), n < left ? "icon017" : "icon016");
    });
}

// Shield points first, spare moves after them; the rest of the row is hidden.
void InfoBarPips::showBlock(int index, int kind, const core::Value& shield, const core::Value& spare) {
    guarded(index, kind, [&](const core::Value& unit) {
        const int points = valueOr(shield, unit, UnitSlot::shield);
        const int moves = valueOr(spare, unit, UnitSlot::spareMoves);
        for (int n = 0; n < kShieldPips; ++n) {
            const std::string name = pip("block", n);
            // With 3 points and 2 moves, pips 0 to 2 show icon022, 3 and 4 show icon025, and 5 to
            // 11 are hidden. The first test matters only if moves is negative: the points still
            // show in full.
            const bool shown = n < points || n < points + moves;
            img_.at(name).setVisible(shown);
            if (shown) setPip(name, n < points ? "icon022" : "icon025");
        }
    });
}

void InfoBarPips::showActions(int index, int kind, const core::Value& action) {
    guarded(index, kind, [&](const core::Value& unit) {
        const core::Value maxActions = unit.get(UnitSlot::maxActionPoints);
        // A record without a maximum has no action row, so nothing is drawn and no message
        // appears.
        if (!maxActions.isPresent()) return;
        const int left = valueOr(action, unit, UnitSlot::actionPoints);
        const int pips = BoardState::whole(sysinfo_, maxActions);
        for (int n = 0; n < pips; ++n) setPip(pip("action", n), n < left ? "icon019" : "icon018");
        if (left == 0 && (kind == UnitKind::mob || kind == UnitKind::building)) outOfActions();
    });
}

// A unit of the player's side has spent its last action: say so, close the panel
// that shows it, and once in a player's life point at the end-turn button.
void InfoBarPips::outOfActions() {
    sysinfo_.system->showMessage(sparr_, sysinfo_, img_, "info257", "tipstage", "");
    // This only raises a flag; the panel closes itself from its own frame listener.
    if (sysinfo_.battleFlow && sysinfo_.battleFlow->infoPanel) sysinfo_.battleFlow->infoPanel->closeRequested = true;
    platform::Store& store = *sysinfo_.system->store;
    // The flag is true until the hint has been shown; the message and the close request above come
    // every time.
    if (!store.data().get(kEndTurnHintFlag).isTruthy()) return;
    const auto& endTurn = img_.at("uiend");
    // Dividing by the scale gives unscaled units: at scale 2, a button at x 400 and y 600 puts the
    // hint at 190 and 250.
    const double x = endTurn.x() / sysinfo_.scale - 10;
    const double y = endTurn.y() / sysinfo_.scale - 50;
    sysinfo_.images->showPopup(sparr_, sysinfo_, "image074", x, y, kHintMotion, "uistage");
    sysinfo_.images->showPopup(sparr_, sysinfo_, "info247", x, y, kHintMotion, "uistage");
    store.data().set(kEndTurnHintFlag, false);
    store.flush();
    store.close();
}

}  // namespace game
