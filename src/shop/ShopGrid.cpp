/*
 * Turns the player data, the prices and the stored flags into what the shop shows: pictures,
 * plates, counts, prices and enabled buttons. refresh redoes the panel of the selected slot and
 * then each cell in turn, while showSelection also works alone when just the choice has changed.
 * No state is kept here; the drawing code asks small predicates about lock, sale and ownership.
 * ShopPurchase asks soldOut and relicsAllFull as well, so a buy button and the purchase behind it
 * follow the same rule.
 */
#include "shop/ShopGrid.h"

#include <cmath>
#include <cstdio>

#include "basedata/BaseDataBoss.h"
#include "basedata/RuleConstants.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "platform/store/Store.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "shop/Shop.h"
#include "tables/BattleFlow.h"
#include "shop/ShopCatalogue.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "turns/BattleScreen.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using Catalogue = ShopCatalogue;

namespace {

constexpr double kOverlap = 2;
constexpr const char* kLockedPlate = "image053";
constexpr const char* kItemPlate = "image201";
constexpr const char* kPlainPlate = "image244";
constexpr const char* kGoodPlate = "image251";

// Count mark x and count widget x, in design pixels from the cell's column, by layout 1-4.
struct CountPlace {
    int mark;
    int widget;
};
// Indexed by layout minus 1, so a layout has to lie in 1-4. Higher layouts start further left,
// which leaves room for more glyphs.
constexpr CountPlace kCountPlaces[] = {{55, 53}, {51, 51}, {48, 50}, {44, 48}};
constexpr int kColumnPitch = 52;

Value storedFlag(Sysinfo& sysinfo, const char* key) { return sysinfo.system->store->data().get(key); }
// The type is tested first, so a flag that is missing or stored as text matches no number.
bool isNumber(const Value& value, double number) { return value.isNumber() && value.toNumber() == number; }

// For slots 0-4 the entry is a coded count; for the one-time goods it is a mark whose mere
// presence means bought.
Value shopEntry(Sysinfo& sysinfo, int slot) { return sysinfo.playerData.get(PlayerDataLayout::shop).get(slot); }

void show(Img& img, const std::string& name, bool shown) { img.at(name).setVisible(shown); }
void enable(Img& img, const std::string& name, bool enabled) { img.as<platform::Button>(name).setEnabled(enabled); }

// The decimal text of a whole count, however long.
std::string wholeText(double value) {
    // "%.0f" rounds by itself, so the fraction is cut off first: 2.7 has to read 2, not 3.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value));
    return text;
}

}  // namespace

// The table starts at a count of one character, hence the minus 1. A length it holds no number for
// gets layout 4, the last row of kCountPlaces.
int ShopGrid::countLayout(const Shop& shop, int characters) {
    const Value glyphs = shop.countLayout.get(characters - 1);
    return glyphs.isNumber() ? static_cast<int>(glyphs.toNumber()) : 4;
}

bool ShopGrid::itemsUsable(SpArr& spArr, Sysinfo& sysinfo) {
    // The battle's flags matter only while the battle screen is open and a run exists; without
    // both, the answer is no whatever they hold.
    if (!sysinfo.system->screens().isOpen(BattleScreen::kLayer) || !sysinfo.runState.isArray()) return false;
    const BattleFlow& flow = *sysinfo.battleFlow;
    return !flow.battleOver && !flow.enemyTurn && !resultShowing(spArr);
}

bool ShopGrid::resultShowing(SpArr& spArr) {
    // The stage is looked up with get and tested, so a result stage that does not exist counts as
    // not showing.
    const auto result = spArr.get("winfailstage");
    return result && result->isShowing();
}

bool ShopGrid::webBuild(Sysinfo& sysinfo) { return isNumber(storedFlag(sysinfo, "state"), 2); }

bool ShopGrid::saleMode(Sysinfo& sysinfo) {
    const double mode = sysinfo.codec->ButtontoUse(sysinfo.priceMode);
    return mode == rule::K2 || mode == rule::K4;
}

bool ShopGrid::storyLocked(Sysinfo& sysinfo, int good) {
    // Only a stored boolean true lifts the lock; a number 1 does not. Otherwise a good is locked
    // when its floor's state is the number -1: good 6 looks at floor 2, good 17 at floor 4. The
    // good must be 6-17, as it indexes the floor table unchecked.
    if (storedFlag(sysinfo, "andoff").strictEquals(Value(true))) return false;
    return isNumber(sysinfo.playerData.get(PlayerDataLayout::storyStates).get(Catalogue::unlockingFloor(good)), -1);
}

bool ShopGrid::soldOut(Sysinfo& sysinfo, int slot) {
    // Callers must sort out slots 0-4 beforehand: their entry is a count, so even a stored zero
    // would read as sold out here.
    if (shopEntry(sysinfo, slot).isDefined()) return true;
    if (!Catalogue::isUnitGood(slot)) return false;
    // Without a mark, ownership of the unit decides: slot 12 looks at entry K5 of the bosses. For
    // slot 10 just entry K10 of the monsters is asked, not the companion's K11.
    const Catalogue::Unit unit = Catalogue::unitOf(slot);
    return sysinfo.playerData.get(unit.isBoss ? PlayerDataLayout::bosses : PlayerDataLayout::monsters)
        .get(unit.entry)
        .isPresent();
}

bool ShopGrid::relicsAllFull(Sysinfo& sysinfo) {
    return sysinfo.menuFlow->relicScreen->relicsBelowMax(sysinfo).empty();
}

void ShopGrid::refresh(const Shop& shop, SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string&) {
    showSelection(shop, spArr, sysinfo, img);
    for (int cell = 0; cell < Catalogue::kSlots; ++cell) drawCell(shop, spArr, sysinfo, img, cell);
}

void ShopGrid::drawCell(const Shop& shop, SpArr& spArr, Sysinfo& sysinfo, Img& img, int cell) {
    const std::string i = std::to_string(cell);
    // The branches below only switch things on, so the marks, the count and the price are hidden
    // first; a cell whose state has changed would otherwise keep the old ones.
    spArr.at("shopthingnum" + i).setVisible(false);
    spArr.at("shopthingpirce" + i).setVisible(false);
    for (const char* mark : {"shopthingx", "shopthingsell", "shopthingtypesell"}) show(img, mark + i, false);

    const ImageFactory& images = *sysinfo.images;
    const Value entry = shopEntry(sysinfo, cell);
    const bool present = entry.isDefined();
    // The picture table ends at slot 18. Later cells get an empty name here, which the lock below
    // replaces, as they are always locked.
    const std::string own = cell < static_cast<int>(shop.slotPictures.length()) ? shop.slotPictures.get(cell).toText() : "";
    std::string picture = own, plate = kPlainPlate;
    const auto showPrice = [&](const std::string& colour) {
        spArr.at("shopthingpirce" + i).setVisible(true);
        sysinfo.numbers->writeNumber(shop.prices.get(cell), img, sysinfo, "shopthingpirce" + i,
                                     NumberWidgets::kFourGlyphs, kOverlap, colour);
    };
    // Four reasons to lock: a cell past the exchange, a consumable without an entry, the advert
    // slot without an entry on the web build, and a good whose floor is closed.
    const bool lockedCell = cell > Catalogue::kExchange || (Catalogue::isItem(cell) && !present) ||
                            (cell == Catalogue::kAdvertSlot && !present && webBuild(sysinfo)) ||
                            (Catalogue::isGood(cell) && storyLocked(sysinfo, cell));
    // The order of the branches matters. Lock wins over sold, so a good behind a closed floor
    // shows no sold mark, and consumables come before soldOut because their count would pass for a
    // mark. An unmarked slot 5 or 18 matches no branch and keeps its own picture on the plain
    // plate, without a price.
    if (lockedCell) {
        picture = kLocked;
        plate = kLockedPlate;
    } else if (Catalogue::isItem(cell)) {
        plate = kItemPlate;
        showPrice("w");
        drawCount(shop, spArr, sysinfo, img, cell, wholeText(sysinfo.codec->ButtontoUse(entry)));
        sysinfo.numbers->writeNumber(entry, img, sysinfo, "shopthingnum" + i, NumberWidgets::kFourGlyphs, kOverlap);
    } else if (soldOut(sysinfo, cell)) {
        plate = kLockedPlate;
        show(img, "shopthingsell" + i, true);
    } else if (Catalogue::isGood(cell)) {
        plate = kGoodPlate;
        const bool sale = saleMode(sysinfo);
        showPrice(sale ? "y" : "w");
        show(img, "shopthingtypesell" + i, sale);
    }
    images.setPicture(img, sysinfo, "shopthing" + i, picture);
    images.setPicture(img, sysinfo, "shopthingbg" + i, plate);
}

void ShopGrid::drawCount(const Shop& shop, SpArr& spArr, Sysinfo& sysinfo, Img& img, int cell,
                         const std::string& count) {
    const std::string i = std::to_string(cell);
    // The row is chosen by text length and the x by column. With layout 2, cell 8 lies in column
    // 2, so mark and widget both go to (51 + 52 * 2) = 155 times the scale. The y stays as built.
    const CountPlace place = kCountPlaces[countLayout(shop, static_cast<int>(count.size())) - 1];
    const int column = cell % Catalogue::kColumns;
    img.at("shopthingx" + i).setX((place.mark + kColumnPitch * column) * sysinfo.scale);
    spArr.at("shopthingnum" + i).setX((place.widget + kColumnPitch * column) * sysinfo.scale);
    show(img, "shopthingx" + i, true);
    spArr.at("shopthingnum" + i).setVisible(true);
}

void ShopGrid::showSelection(const Shop& shop, SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    const int s = shop.selectedSlot;
    const char* panelPictures[] = {"shopthingtype", "shopthinginfo", "shopthingname"};
    if (s < 0) {
        show(img, layer + "choose", false);
        for (const char* name : panelPictures) show(img, name, false);
        enable(img, layer + "use", false);
        enable(img, layer + "buy", false);
        return;
    }
    show(img, layer + "choose", true);
    for (const char* name : panelPictures) show(img, name, true);
    // The frame takes its position from the cell's picture, so it follows wherever the cell was
    // placed.
    const platform::DisplayObject& cell = img.at("shopthing" + std::to_string(s));
    img.at(layer + "choose").setX(cell.x());
    img.at(layer + "choose").setY(cell.y());
    const std::string own = shop.slotPictures.get(s).toText();
    sysinfo.images->setPicture(img, sysinfo, "shopthinginfo", own + "b");
    sysinfo.images->setPicture(img, sysinfo, "shopthingname", own + "n");
    sysinfo.images->setPicture(img, sysinfo, "shopthingtype", own);

    bool use = false, buy = true, info = false;
    spArr.at("shopthinginfopirce").setVisible(false);
    show(img, "shopthingsellee", false);
    if (Catalogue::isItem(s)) {
        // The revive and recovery items are never used from this button, not even in a battle.
        use = s != Catalogue::kReviveItem && s != Catalogue::kRecoveryItem && itemsUsable(spArr, sysinfo);
    } else if (s == Catalogue::kAdvertSlot) {
        buy = false;
        // The advert slot is never bought; its use button waits for the stored "ready" flag to be
        // the number 0.
        use = isNumber(storedFlag(sysinfo, "ready"), 0);
    }
    if (s >= Catalogue::kFirstGood && s <= Catalogue::kExchange) buy = !soldOut(sysinfo, s);
    if (s == Catalogue::kRelicGood && relicsAllFull(sysinfo)) buy = false;
    if (Catalogue::isGood(s)) {
        // During a sale the cell shows the mode's price from shop.prices, while the panel adds the
        // figure from the base data.
        if (saleMode(sysinfo)) {
            spArr.at("shopthinginfopirce").setVisible(true);
            show(img, "shopthingsellee", true);
            sysinfo.numbers->writeNumber(sysinfo.data->basedataboss->shopPrices.get(s), img, sysinfo,
                                         "shopthinginfopirce", NumberWidgets::kFourGlyphs, kOverlap, "y");
        }
        // Goods 6-15 grant a unit that can be previewed; 16 and 17 have none.
        info = s < Catalogue::kPageLimitGood;
    }
    enable(img, layer + "use", use);
    enable(img, layer + "buy", buy);
    enable(img, layer + "info", info);
}

}  // namespace game
