/*
 * Carries out purchases: buySlot picks the path by slot number, and each path works out the
 * balance that would remain, refuses before touching any data, then writes, saves and redraws the
 * currency widgets. Amounts are stored coded, so they are decoded for arithmetic and coded again
 * when written. The one-time goods take a longer way: grant hands out the content and names a
 * picture, the bought mark is saved, derived data is rebuilt, and the treasure box then shows that
 * picture.
 */
#include "shop/ShopPurchase.h"

#include <cmath>

#include "basedata/RuleConstants.h"
#include "data/BigInt.h"
#include "data/CountCaps.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/display/Button.h"
#include "platform/store/Store.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "screens/progress/ResultScreen.h"
#include "shop/Shop.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopChance.h"
#include "shop/ShopGrid.h"
#include "shop/TreasureBox.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;
using Catalogue = ShopCatalogue;

namespace {

constexpr double kOverlap = 2;
constexpr const char* kShopLayer = "shopstage";  // messages always show over the shop

Value scalar(Sysinfo& sysinfo, int entry) { return sysinfo.playerData.get(L::scalars).get(entry); }

void draw(Sysinfo& sysinfo, Img& img, const Value& value, const std::string& widget, const char* colour = "w") {
    sysinfo.numbers->writeNumber(value, img, sysinfo, widget, NumberWidgets::kFourGlyphs, kOverlap, colour);
}

}  // namespace

void ShopPurchase::buySlot(Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr, int index,
                           const std::string& layer) {
    // A price and what it pays for are one write.
    const platform::Store::Hold oneWrite(*sysinfo.system->store);
    // The hold lasts until this function returns, early refusals included. Slot 5 and slots above
    // 18 match no branch, so nothing is bought for them.
    if (Catalogue::isItem(index)) {
        buyItem(shop, img, sysinfo, spArr, index, layer);
    } else if (Catalogue::isGood(index)) {
        buyGood(shop, img, sysinfo, spArr, index, layer);
    } else if (index == Catalogue::kExchange) {
        exchange(img, sysinfo, spArr, layer);
    }
}

void ShopPurchase::buyItem(Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr, int item,
                           const std::string& layer) {
    const BigInt& codec = *sysinfo.codec;
    // left is the decoded balance after paying; exactly 0 is still enough, and only a negative
    // result is refused.
    const double left = codec.reduce(Value(codec.ButtontoUse(scalar(sysinfo, L::firstCurrency))),
                                     Value(codec.ButtontoUse(shop.prices.get(item))));
    if (left < 0) {
        sysinfo.system->showMessage(spArr, sysinfo, img, "info215", kShopLayer);
        return;
    }
    const Value count = sysinfo.playerData.get(L::shop).get(item);
    // The room for rule::K3 more is checked before the first write, so a full count costs nothing.
    // The same K3 is added below; the two must stay equal or the cap could be passed.
    if (!CountCaps::fits(codec.ButtontoUse(count), rule::K3, CountCaps::kItemCount)) {
        sysinfo.system->showMessage(spArr, sysinfo, img, CountCaps::kItemsFull, kShopLayer);
        return;
    }
    PlayerDataWriter copies(sysinfo);
    copies.write(L::scalars, L::firstCurrency, codec.TakeButton(left));
    copies.write(L::shop, item, codec.TakeButton(codec.O0OO(Value(codec.ButtontoUse(count)), rule::K3)));
    copies.save();
    // These panels read the count back from the player data, so they are updated after the write.
    updatePanel(spArr, sysinfo, img, "UIhuifustage", Catalogue::kRecoveryItem, "huifuyes", "UIhuifustagenum",
                "info359");
    updatePanel(spArr, sysinfo, img, "UIdeadinfostage", Catalogue::kReviveItem, "uifuhuo", "UIdeadinfostagenum",
                "info272");
    shop.refresh(spArr, sysinfo, img);
    const Value first = scalar(sysinfo, L::firstCurrency);
    draw(sysinfo, img, first, "uizuannum");
    draw(sysinfo, img, first, layer + "zuannum");
    // The unit list under the shop shows the first currency too; it must not go stale.
    draw(sysinfo, img, first, "upgradestagezuan");
    sysinfo.system->playSound(spArr, "res/sound/get.mp3");
}

void ShopPurchase::updatePanel(SpArr& spArr, Sysinfo& sysinfo, Img& img, const char* panel, int item,
                               const char* button, const char* count, const char* message) {
    // The panel's own flag outlives the panel that holds it: only what shows counts.
    if (!spArr.at(panel).isShowing()) return;
    const Value held = sysinfo.playerData.get(L::shop).get(item);
    // A count of 0 shows the message, disables the button and draws in "r"; from 1 on the button
    // works and the count is drawn in "w".
    const bool usable = sysinfo.codec->ButtontoUse(held) > 0;
    if (!usable) sysinfo.system->showMessage(spArr, sysinfo, img, message);
    img.as<platform::Button>(button).setEnabled(usable);
    draw(sysinfo, img, held, count, usable ? "w" : "r");
}

void ShopPurchase::exchange(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::string& layer) {
    const BigInt& codec = *sysinfo.codec;
    // Trades K3 of the second currency for K6 of the first. No bought mark is written, so the
    // exchange can be repeated while the balance and the cap allow it.
    const double left = codec.reduce(Value(codec.ButtontoUse(scalar(sysinfo, L::secondCurrency))), rule::K3);
    if (left < rule::K1) {
        sysinfo.system->showMessage(spArr, sysinfo, img, "info394", kShopLayer);
        return;
    }
    const double held = codec.ButtontoUse(scalar(sysinfo, L::firstCurrency));
    // The cap is tested with the same K6 that is added below, and before the second currency is
    // taken.
    if (!CountCaps::fits(held, rule::K6, CountCaps::kCurrency)) {
        sysinfo.system->showMessage(spArr, sysinfo, img, CountCaps::kGemsFull, kShopLayer);
        return;
    }
    const double first = codec.O0OO(Value(held), rule::K6);
    PlayerDataWriter copies(sysinfo);
    copies.write(L::scalars, L::secondCurrency, codec.TakeButton(left));
    copies.write(L::scalars, L::firstCurrency, codec.TakeButton(first));
    copies.save();
    // Both balances are read back from the player data, so the widgets show what was stored.
    const Value second = scalar(sysinfo, L::secondCurrency);
    draw(sysinfo, img, second, "uizunum");
    draw(sysinfo, img, second, layer + "zunum");
    for (const std::string& widget : {layer + "zuannum", std::string("uizuannum"), std::string("upgradestagezuan")}) {
        draw(sysinfo, img, scalar(sysinfo, L::firstCurrency), widget);
    }
    sysinfo.system->playSound(spArr, "res/sound/get.mp3");
}

void ShopPurchase::buyGood(Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr, int good,
                           const std::string& layer) {
    // Asked again here, apart from the button's state, so a second press on a bought good takes no
    // money.
    if (ShopGrid::soldOut(sysinfo, good)) return;
    // Nothing left to raise: the button is off, and a stray press takes no money.
    if (good == Catalogue::kRelicGood && ShopGrid::relicsAllFull(sysinfo)) return;
    const BigInt& codec = *sysinfo.codec;
    const double left = codec.reduce(Value(codec.ButtontoUse(scalar(sysinfo, L::secondCurrency))),
                                     Value(codec.ButtontoUse(shop.prices.get(good))));
    if (left < 0) {
        sysinfo.system->showMessage(spArr, sysinfo, img, "info394", kShopLayer);
        return;
    }
    // The lowered balance enters the player data before the grant, so code run by the grant
    // already sees it. The writer below reads it from there and writes it again with the mark.
    sysinfo.playerData.get(L::scalars).set(L::secondCurrency, codec.TakeButton(left));
    const std::string picture = grant(sysinfo, spArr, img, good);
    PlayerDataWriter copies(sysinfo);
    copies.write(L::scalars, L::secondCurrency, scalar(sysinfo, L::secondCurrency));
    // Any defined entry counts as bought. Goods 16 and 17 depend on this mark alone, since they
    // have no unit whose ownership could tell.
    copies.write(L::shop, good, codec.TakeButton(rule::K1));
    copies.save();
    const Value second = scalar(sysinfo, L::secondCurrency);
    draw(sysinfo, img, second, "uizunum");
    draw(sysinfo, img, second, layer + "zunum");
    // The derived data has to follow the grant before the box opens and the progress is submitted.
    sysinfo.data->deriveAll(sysinfo);
    sysinfo.treasureBox->open(img, sysinfo, spArr, Value(picture), Value(picture));
    sysinfo.battleFlow->resultScreen->submitProgress(sysinfo, spArr);
}

std::string ShopPurchase::grant(Sysinfo& sysinfo, SpArr& spArr, Img& img, int good) {
    DataManager& data = *sysinfo.data;
    if (Catalogue::isUnitGood(good)) {
        const Catalogue::Unit unit = Catalogue::unitOf(good);
        const int sub = unit.isBoss ? L::bosses : L::monsters;
        const Value& start = unit.isBoss ? data.bossSkillStart : data.mobSkillStart;
        PlayerDataWriter copies(sysinfo);
        // The unit's id picks the starting data and its entry the place it goes: good 12 copies
        // boss 4 to entry K5. The deep copy keeps the player's unit apart from the starting table,
        // which later changes to the unit would otherwise reach.
        copies.write(sub, unit.entry, data.deepCopy(start.get(unit.id)));
        // A companion has one number for both uses: good 10 copies monster 13 to entry K10, and
        // starting entry K11 to entry K11. The save for these writes is called in buyGood.
        if (unit.companion) copies.write(sub, *unit.companion, data.deepCopy(start.get(*unit.companion)));
        return (unit.isBoss ? data.bossNames : data.mobNames).get(unit.id).toText();
    }
    // buySlot lets only 6-17 through to here, so the other branch is the relic good.
    if (good == Catalogue::kPageLimitGood) {
        PlayerDataWriter(sysinfo).write(L::scalars, L::encounterPageLimit,
                                        sysinfo.codec->TakeButton(rule::boughtEncounterPageLimit));
    } else {
        raiseRandomRelics(sysinfo, spArr, img);
    }
    return good == Catalogue::kPageLimitGood ? "image168" : "image169";
}

void ShopPurchase::raiseRandomRelics(Sysinfo& sysinfo, SpArr& spArr, Img& img) {
    RelicScreen& relics = *sysinfo.menuFlow->relicScreen;
    for (int raise = 0; raise < rule::K14; ++raise) {
        // The list is fetched anew in each round, because a raise may bring a relic to its
        // maximum. The same relic can be drawn more than once, and rounds with nothing left to
        // raise simply pass.
        const std::vector<int> below = relics.relicsBelowMax(sysinfo);
        if (below.empty()) continue;
        // The draw runs from 0 to size - 1, so it stays inside the list. With three relics, a
        // random number below 0.25 gives index 0, one below 0.75 index 1, and the rest index 2;
        // with one relic it is always 0.
        relics.raiseRelic(sysinfo, below[wholeDraw(static_cast<double>(below.size()) - 1)], false);
    }
    sysinfo.data->deriveAll(sysinfo);
    // The bag button is touched only while the floor stage is visible.
    if (!spArr.at("floorstage").visible()) return;
    const Value levels = sysinfo.playerData.get(L::relicLevels);
    bool owned = false;
    for (std::size_t r = 0; r < levels.length(); ++r) {
        // Levels are decoded and cut to whole numbers; one that is not 0 is enough to enable the
        // bag.
        owned = owned || DataManager::truncate32(sysinfo.codec->ButtontoUse(levels.get(r))) != 0;
    }
    img.as<platform::Button>("bag").setEnabled(owned);
}

}  // namespace game
