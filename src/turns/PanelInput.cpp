/*
 * Turns one finished tap on the information panel into at most one action. handleTap tries the
 * controls in a fixed order and the first one hit ends the search. The actions learn their unit
 * from the panel's shown indexes, where a negative one means nothing of that kind is shown. Build
 * options, skills and revival only display a choice, while selling and recovery open a side panel
 * whose callback does the work later.
 */
#include "turns/PanelInput.h"

#include <cmath>
#include <memory>

#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "turns/OrderCalls.h"
#include "turns/SidePanel.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;

namespace {

constexpr int kBuildSlots = 5;
constexpr int kSkillButtons = 4;
constexpr double kCountOverlap = 2;  // the shop's, which redraws the count after a purchase

// All four edges count as inside: a box at x 10 with width 20 takes x from 10 to 30. A point on an
// edge shared by two controls is therefore in both, and the one handleTap tries first gets the
// tap.
bool within(const platform::DisplayObject& object, platform::Point point) {
    const platform::Rect box = object.bounds(nullptr);
    return point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y && point.y <= box.y + box.height;
}

// The control a whole tap landed on: showing, enabled when it is a button, and
// holding both the point where the touch began and the point where it ended.
bool tapped(const std::shared_ptr<platform::DisplayObject>& object, platform::Point end, platform::Point start) {
    // A control that is not in the table comes in as null and is simply a miss, so handleTap can
    // ask for names without checking them first.
    if (!object || !object->isShowing()) return false;
    if (const auto* button = dynamic_cast<const platform::Button*>(object.get()); button && !button->enabled()) {
        return false;
    }
    return within(*object, end) && within(*object, start);
}

// Lives for a single tap and owns nothing. The callbacks it gives to the side panels run after it
// is gone, so they capture the referenced tables and plain indexes, never `this`.
class PanelTap {
public:
    PanelTap(Img& img, Sysinfo& sysinfo, SpArr& sparr)
        : img_(img), sysinfo_(sysinfo), sparr_(sparr), panel_(*sysinfo.battleFlow->infoPanel) {}

    // A menu entry that is not a number is an empty slot and does nothing. Ids from
    // firstBuildingId up are buildings, lower ones monsters: with building ids starting at 100,
    // 103 opens "buildbuild" and 7 opens "mob".
    void buildOption(int slot) {
        if (panel_.shownBuilding < 0) return;
        const Value building = BoardState::entry(sysinfo_, UnitKind::building, panel_.shownBuilding);
        if (!building.isArray()) return;
        const Value id = building.get(UnitSlot::buildMenu).get(slot);
        if (!id.isNumber()) return;
        const auto option = static_cast<int>(id.toInteger());
        if (option >= UnitSlot::firstBuildingId) {
            // Clears the option of the other kind, so a monster chosen earlier does not stay
            // selected beside the building.
            panel_.shownMobOption = -1;
            panel_.open(img_, sysinfo_, sparr_, option, "buildbuild");
        } else {
            panel_.shownBuildOption = -1;
            panel_.open(img_, sysinfo_, sparr_, option, "mob");
        }
    }

    // A shown monster takes precedence over a shown building. Kind, index and gold are fixed now
    // and captured, so the yes pays exactly the sum written in the question, whatever the panel
    // shows by then.
    void sell() {
        const bool monster = panel_.shownUnit >= 0;
        const int kind = monster ? UnitKind::mob : UnitKind::building;
        const int index = monster ? panel_.shownUnit : panel_.shownBuilding;
        if (index < 0) return;
        const double back = PanelInput::sellBack(sysinfo_, kind, index);
        sysinfo_.numbers->writeNumber(back, img_, sysinfo_, "UIsellstagenum");
        side(*sysinfo_.battleFlow->extraPanel1)
            .open(sparr_, sysinfo_, img_, [&img = img_, &sysinfo = sysinfo_, &sparr = sparr_, kind, index, back] {
                sellNow(img, sysinfo, sparr, kind, index, back);
            });
    }

    void recover() {
        const int monster = panel_.shownUnit;
        if (monster < 0) return;
        const core::Value items = sysinfo_.playerData.get(PlayerDataLayout::shop);
        const double count = std::trunc(sysinfo_.codec->ButtontoUse(items.get(PlayerDataLayout::recoveryItem)));
        // As on a grave: with none left the use is off and the count red, until a
        // purchase in the shop brings one.
        const bool usable = count > 0;
        sysinfo_.numbers->writeNumber(count, img_, sysinfo_, "UIhuifustagenum", NumberWidgets::kFourGlyphs,
                                      kCountOverlap, usable ? "w" : "r");
        img_.as<platform::Button>("huifuyes").setEnabled(usable);
        // The side panel opens even when the count is 0; only its yes button is off then.
        side(*sysinfo_.battleFlow->extraPanel2)
            .open(sparr_, sysinfo_, img_, [&img = img_, &sysinfo = sysinfo_, &sparr = sparr_, monster] {
                OrderCalls(img, sysinfo, sparr).useItem(PlayerDataLayout::recoveryItem, monster);
            });
    }

    void revive() {
        if (panel_.shownGrave >= 0) sysinfo_.board->showTiles(sparr_, sysinfo_, img_, panel_.shownGrave, "deadhero");
    }

    // Costs nothing yet: this only shows tiles, and the action points are taken in
    // PlayerOrders::castSkill.
    void skill(int slot) {
        if (panel_.shownUnit >= 0) sysinfo_.board->showTiles(sparr_, sysinfo_, img_, panel_.shownUnit, "skill", slot);
    }

    void buyMore() { OrderCalls(img_, sysinfo_, sparr_).openShop(); }

private:
    // Selling gives the gold back at once and takes the unit off the board; a building
    // leaves what stands after it, a monster simply goes.
    static void sellNow(Img& img, Sysinfo& sysinfo, SpArr& sparr, int kind, int index, double back) {
        // The unit may have left the board while the question was open; then no gold is paid.
        if (!BoardState::entry(sysinfo, kind, index).isArray()) return;
        const BigInt& codec = *sysinfo.codec;
        const Value battle = BoardState::record(sysinfo);
        battle.set(2, codec.TakeButton(codec.ButtontoUse(battle.get(2)) + back));
        // Only the written number is truncated; the record keeps the exact sum.
        sysinfo.numbers->writeNumber(std::trunc(codec.ButtontoUse(battle.get(2))), img, sysinfo, "uigoldnum");
        sysinfo.battleFlow->infoPanel->closeRequested = true;
        sysinfo.board->removeUnit(sparr, sysinfo, img, index, 0, kind, kind == UnitKind::building, true);
    }

    // An unchecked downcast: extraPanel1 and extraPanel2 must really hold SidePanel objects.
    static SidePanel& side(BattlePanel& panel) { return static_cast<SidePanel&>(panel); }

    Img& img_;
    Sysinfo& sysinfo_;
    SpArr& sparr_;
    InfoPanel& panel_;
};

}  // namespace

double PanelInput::sellBack(Sysinfo& sysinfo, int kind, int index) {
    const Value record = BoardState::entry(sysinfo, kind, index);
    if (!record.isArray()) return 0;
    // Rounds down after taking the share: a price of 75 gives 75 * 50 / 100 = 37.5, so 37 gold.
    return std::floor(sysinfo.codec->ButtontoUse(record.get(UnitSlot::price)) * kSellBackPercent / 100);
}

// A tap that hits none of these controls falls through and changes nothing. The layer name is not
// used.
void PanelInput::handleTap(Img& img, Sysinfo& sysinfo, SpArr& sparr, platform::Point end, platform::Point start,
                           const std::string&) {
    PanelTap tap(img, sysinfo, sparr);
    for (int slot = 0; slot < kBuildSlots; ++slot) {
        // The build options are looked up in sparr, while the other controls are in img.
        if (tapped(sparr.get("uibuildstage" + std::to_string(slot)), end, start)) return tap.buildOption(slot);
    }
    for (int slot = 0; slot < kSkillButtons; ++slot) {
        if (tapped(img.get("uiskill" + std::to_string(slot)), end, start)) return tap.skill(slot);
    }
    if (tapped(img.get("uisell"), end, start)) return tap.sell();
    if (tapped(img.get("uihuifu"), end, start)) return tap.recover();
    if (tapped(img.get("uifuhuo"), end, start)) return tap.revive();
    if (tapped(img.get("UIdeadinfostagebuy"), end, start)) return tap.buyMore();
}

}  // namespace game
