/*
 * Polls keys of the main store and turns them into game events. The reward check takes a reported
 * outcome from "OOo", overwrites it so that it counts once, and opens a treasure box. The button
 * check compares the face now worn with the one "ready" calls for, and repaints only on a
 * difference. Neither does anything in the web build.
 */
#include "shop/AdvertChecks.h"

#include "basedata/RuleConstants.h"
#include "core/Value.h"
#include "platform/store/Store.h"
#include "shop/Shop.h"
#include "shop/ShopChance.h"
#include "shop/ShopGrid.h"
#include "shop/TreasureBox.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"

namespace game {

using core::Value;

namespace {

// The four shop buttons' faces; the battle bar's stands for all four.
constexpr const char* kFaces[] = {"uishopbuttonup", "shop2buttonup", "shopbuttonup", "upgradestageshopbuttonup"};

// Where the hint pops up: by the shop button of the first of these screens that shows.
struct HintPlace {
    const char* screen;
    const char* button;
    const char* layer;
};
constexpr HintPlace kHintPlaces[] = {
    {"upgradestage", "upgradestageshop", "upgradestage"},
    {"floor2stage", "shop2", "floor2stage"},
    {"floorstage", "shop", "floorstage"},
    {"gamestage", "uishop", "uistage"},
};

// A missing key or a value that is no number matches nothing, so an unset mailbox never counts as
// an outcome.
bool holds(const Value& value, int number) { return value.isNumber() && value.toNumber() == number; }

}  // namespace

void AdvertChecks::checkAdvertReward(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    platform::Store& store = *sysinfo.system->store;
    const Value keys = store.data();
    const Value outcome = keys.get("OOo");
    if (ShopGrid::webBuild(sysinfo) || !(holds(outcome, rule::K1) || holds(outcome, rule::K2))) return;
    const bool full = holds(outcome, rule::K1);
    const platform::Store::Hold oneWrite(store);  // the gift and the mark that it was given
    // Handled once, whatever the box does next.
    keys.set("OOo", rule::K3);
    const int amount = full ? rule::K4 + wholeDraw(rule::K3) : (wholeDraw(rule::K2) == rule::K3 ? rule::K2 : rule::K3);
    sysinfo.treasureBox->open(img, sysinfo, spArr, Value(TreasureBox::kCurrencyTag), Value(amount));
    store.flush();
    store.close();
}

void AdvertChecks::checkAdvertButton(const Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    const Value keys = sysinfo.system->store->data();
    if (ShopGrid::webBuild(sysinfo)) return;
    const bool ready = holds(keys.get("ready"), rule::K1);
    const char* wanted = ready ? kAdvertLook : kPlainLook;
    const char* other = ready ? kPlainLook : kAdvertLook;
    // Past this line the look has really changed, so the faces are set and the hint pops up once
    // per change, not once per frame.
    if (!sysinfo.images->showsPicture(img, sysinfo, kFaces[0], other)) return;
    wear(img, sysinfo, wanted);
    if (ready) showHint(img, sysinfo, spArr);
    if (spArr.at(Shop::kLayer).visible()) shop.showSelection(spArr, sysinfo, img);
}

void AdvertChecks::wear(Img& img, Sysinfo& sysinfo, const char* look) {
    for (const char* face : kFaces) sysinfo.images->setPicture(img, sysinfo, face, look);
}

void AdvertChecks::showHint(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    // The table's order decides when several screens show, and one hint at most appears. With none
    // showing there is no hint, and later frames do not make up for it.
    for (const HintPlace& place : kHintPlaces) {
        if (!spArr.at(place.screen).visible()) continue;
        const platform::DisplayObject& button = img.at(place.button);
        // Dividing by the scale gives design pixels, to which the offsets belong: a button at x
        // 200 with scale 2 puts the hint at 103.
        sysinfo.images->showPopup(spArr, sysinfo, kHint, button.x() / sysinfo.scale + 3,
                                  button.y() / sysinfo.scale - 40, PopupMotion{50, 90, 0, 0, 0, 0, 1}, place.layer);
        return;
    }
}

}  // namespace game
