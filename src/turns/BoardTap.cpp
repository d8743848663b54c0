/*
 * Resolves a tap in three tries: an order, then a selection, then clearing the selection. Which
 * order it is depends on the highlight over the tile and on what the information panel shows.
 * Selecting opens that panel, and so decides what the next tap means.
 */
#include "turns/BoardTap.h"

#include <string>

#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "data/PlayerDataLayout.h"
#include "tables/Img.h"
#include "tables/RunStateLayout.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "turns/OrderCalls.h"
#include "turns/SkillView.h"

namespace game {

namespace {

// What the information panel opens with for a unit of each list a tap can find.
struct Selectable {
    int kind;
    const char* panelKind;
};
// The order is the priority: the first list with something on the tile wins, so a mob that shares
// a tile with a building is selected before it.
constexpr Selectable kSelectable[] = {
    {UnitKind::mob, "showmob"},
    {UnitKind::hero, "hero"},
    {UnitKind::building, "showbuild"},
    {UnitKind::heroBuilding, "herobuilding"},
    {UnitKind::neutral, "neutralbuilding"},
    {UnitKind::grave, "deadhero"},
};

}  // namespace

void BoardTap::tapTile(int tile) {
    if (giveOrder(tile)) return;
    if (select(tile)) return;
    deselect();
}

// Selections are tested from the narrowest to the widest, and false hands the tap on to select.
bool BoardTap::giveOrder(int tile) {
    const std::string mark = markOn(tile);
    if (mark.empty()) return false;
    const InfoPanel& panel = *sysinfo_.battleFlow->infoPanel;
    OrderCalls orders(img_, sysinfo_, sparr_);
    const SkillView::Armed& armed = sysinfo_.battleFlow->skillView->armed();
    // A chosen skill counts only while its own unit is the one shown. The test for 0 or more keeps
    // two negative indices, no skill and no unit, from matching.
    if (armed.unit >= 0 && armed.unit == panel.shownUnit) {
        // A chosen skill's reach gives no order; the tiles it may be cast on take it.
        if (mark != kTargetMark && mark != kPlaceMark) return false;
        orders.castSkill(armed.unit, armed.entry, tile);
        return true;
    }
    const bool place = mark == kPlaceMark;
    if (panel.shownGrave >= 0) {
        if (!place) return false;
        orders.useItem(PlayerDataLayout::reviveItem, tile, panel.shownGrave);
        return true;
    }
    // The two option cases come before the building's attack below, since shownBuilding is set in
    // all three. While an option is shown, a target mark therefore gives no attack.
    if (panel.shownBuilding >= 0 && panel.shownMobOption >= 0) {
        if (!place) return false;
        orders.summonMob(tile, panel.shownMobOption, panel.shownBuilding);
        return true;
    }
    if (panel.shownBuilding >= 0 && panel.shownBuildOption >= 0) {
        if (!place) return false;
        // The tile only confirms the choice here; the building and the option say what is
        // replaced.
        orders.replaceBuilding(panel.shownBuilding, panel.shownBuildOption);
        return true;
    }
    if (panel.shownUnit >= 0) {
        // A target mark attacks. Either other mark sends the unit to the tile, as a capture if a
        // neutral site lies there and as a plain move if not.
        if (mark == kTargetMark) {
            orders.attack(panel.shownUnit, tile, "mob");
        } else if (sysinfo_.board->neutralSites.contains(tile)) {
            orders.captureBuilding(panel.shownUnit, tile);
        } else {
            orders.moveMob(panel.shownUnit, tile);
        }
        return true;
    }
    if (panel.shownBuilding >= 0 && mark == kTargetMark) {
        orders.attack(panel.shownBuilding, tile, "building");
        return true;
    }
    return false;
}

bool BoardTap::select(int tile) {
    BoardUnits& board = *sysinfo_.board;
    for (const Selectable& each : kSelectable) {
        const BoardUnits::SiteMap& sites = board.sitesOf(each.kind);
        const auto found = sites.find(tile);
        if (found == sites.end()) continue;
        sysinfo_.battleFlow->infoPanel->open(img_, sysinfo_, sparr_, found->second, each.panelKind, true);
        return true;
    }
    return false;
}

void BoardTap::deselect() {
    InfoPanel& panel = *sysinfo_.battleFlow->infoPanel;
    // Only with the panel hidden is the selection cleared here. A panel that is still showing gets
    // a close request instead, and its shown fields stay as they are for now.
    if (panel.state() == InfoPanel::State::Hidden) {
        sysinfo_.board->showTiles(sparr_, sysinfo_, img_);
        panel.clearShown();
        return;
    }
    panel.closeRequested = true;
}

const char* BoardTap::markOn(int tile) const {
    // Each tile's highlight has its own name: tile 37 is looked up as "move37".
    const auto overlay = img_.get("move" + std::to_string(tile));
    if (!overlay || !overlay->visible()) return "";
    const std::string texture = overlay->textureName();
    for (const char* mark : {kStepMark, kTargetMark, kPlaceMark}) {
        // Returns the constant and not the local string's characters, which are gone once the
        // method ends. A visible highlight with any other texture counts as no mark.
        if (texture == mark) return mark;
    }
    return "";
}

}  // namespace game
