/*
 * Runs the shop screen from opening to closing. open keeps pointers to the tables, draws the
 * contents and hands the screen to the screen stack; bind ties the buttons, the frame event and
 * the touches to it. selectedSlot links the parts: touches change it, while buying, using and the
 * info button act on it. Drawing, purchases, item use and the advert checks are passed on to their
 * own classes. open has to run before bind and its handlers, which work on the pointers and layer
 * name it keeps.
 */
#include "shop/Shop.h"
#include "data/CountCaps.h"
#include "screens/progress/SkillUpgradePanel.h"
#include "screens/progress/MenuFlow.h"

#include <cmath>

#include "basedata/BaseDataBoss.h"
#include "basedata/RuleConstants.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "platform/store/Store.h"
#include "shop/AdvertChecks.h"
#include "shop/ItemUse.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopGrid.h"
#include "shop/ShopPurchase.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;

namespace {

constexpr int kFirstGoodSlot = 6;  // the one-time goods, paid in the second currency
constexpr double kOverlap = 2;

constexpr const char* kSlotPictures[] = {
    "image150", "image151", "image152", "image153", "image154", "image165", "image160",
    "image159", "image161", "image158", "image162", "image157", "image163", "image155",
    "image156", "image164", "image168", "image169", "image167"};

constexpr int kCountLayout[] = {1, 2, 3, 4, 3, 4, 4, 3, 4, 4, 3, 4, 4, 3, 4, 4, 3, 4, 4, 3, 4, 4};

}  // namespace

Shop::Shop() {
    slotPictures = Value::array();
    for (const char* picture : kSlotPictures) slotPictures.push(Value(picture));
    countLayout = Value::array();
    for (int glyphs : kCountLayout) countLayout.push(glyphs);
}

// Starts from a fresh copy of the list on every call, so the division is never applied twice and
// the base data keeps its prices. Only two price modes change anything, and then only from slot 6
// upward.
void Shop::setPrices(SpArr&, Sysinfo& sysinfo, Img&) {
    const BigInt& codec = *sysinfo.codec;
    prices = sysinfo.data->deepCopy(sysinfo.data->basedataboss->shopPrices);
    const double mode = codec.ButtontoUse(sysinfo.priceMode);
    if (mode != rule::K2 && mode != rule::K4) return;
    for (std::size_t slot = kFirstGoodSlot; slot < prices.length(); ++slot) {
        // The price is cut to a 32-bit whole number before the division and the result is cut
        // again, so prices stay whole.
        const std::int32_t listPrice = DataManager::truncate32(codec.ButtontoUse(prices.get(slot)));
        prices.set(slot, codec.TakeButton(std::trunc(codec.division(listPrice, rule::K2))));
    }
}

// Works out the new count with kItemCount as its cap and saves it at once, so callers need no save
// of their own.
void Shop::addItem(Sysinfo& sysinfo, int itemKind) {
    const BigInt& codec = *sysinfo.codec;
    PlayerDataWriter copies(sysinfo);
    const Value count = sysinfo.playerData.get(PlayerDataLayout::shop).get(itemKind);
    const double filled = CountCaps::filled(codec.ButtontoUse(count), rule::K3, CountCaps::kItemCount);
    copies.write(PlayerDataLayout::shop, itemKind, codec.TakeButton(filled));
    copies.save();
}

void Shop::open(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, const std::string& layer) {
    spArr_ = &spArr;
    sysinfo_ = &sysinfo;
    img_ = &img;
    layer_ = layer;
    // An item use leaves this flag set; without the reset checkClose would shut the screen again
    // as soon as its frame handler ran.
    closeRequested = false;
    // The web build does not start on the default slot but on the first one; any other requested
    // slot is kept.
    if (ShopGrid::webBuild(sysinfo) && index == kDefaultSlot) index = 0;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    const Value scalars = sysinfo.playerData.get(PlayerDataLayout::scalars);
    sysinfo.numbers->writeNumber(scalars.get(PlayerDataLayout::firstCurrency), img, sysinfo, layer + "zuannum",
                                 NumberWidgets::kFourGlyphs, kOverlap);
    sysinfo.numbers->writeNumber(scalars.get(PlayerDataLayout::secondCurrency), img, sysinfo, layer + "zunum",
                                 NumberWidgets::kFourGlyphs, kOverlap);
    // Set before refresh, which draws from this object and so needs the new selection.
    selectedSlot = index;
    refresh(spArr, sysinfo, img);
    // A second press of a shop button while the screen comes or rests only selects.
    ScreenStack& screens = sysinfo.system->screens();
    screens.onBack(layer, [this] { close(0); });
    screens.open(spArr, sysinfo, img, layer, *this);
}

// Before the first open there is no sysinfo_ to ask, and the shop counts as closed.
bool Shop::isOpen() const { return sysinfo_ && sysinfo_->system->screens().isOpen(layer_); }

void Shop::bind(SpArr&, Sysinfo&, Img& img) {
    bindings_.bind(img, layer_ + "close", [this] { close(0); });
    bindings_.bind(img, layer_ + "buy", [this] { onBuy(); });
    bindings_.bind(img, layer_ + "use", [this] { onUse(); });
    bindings_.bind(img, layer_ + "info", [this] { onInfo(); });
    platform::Container& stage = spArr_->at("stage");
    // Closing is polled each frame because other code, such as ItemUse, only sets closeRequested
    // and does not call close itself.
    bindings_.listen(stage, platform::event::EnterFrame, [this](platform::Event&) { checkClose(); });
    // Cells take touches only while the screen rests open and nothing lies over it.
    bindings_.listen(spArr_->at(layer_), platform::event::Touch, [this, &stage](platform::Event& event) {
        const auto* touches = event.as<platform::TouchEvent>();
        // A cell is chosen when the finger lifts, not when it goes down.
        const platform::Touch* touch = touches ? touches->getTouch(stage, platform::TouchPhase::Ended) : nullptr;
        if (!touch || !sysinfo_->system->screens().isOnTop(*spArr_, layer_)) return;
        const platform::Point at = touch->location(&stage);
        touchSlots(*spArr_, *sysinfo_, *img_, Value::object({{"x", at.x}, {"y", at.y}}));
    });
}

// Mode 0 is a close by the player, through the close button or the back handler, and has a sound;
// checkClose uses mode 1, which is silent. The sound also needs the stack to report that the
// screen is closing, so a repeated press does not play it again.
void Shop::close(int mode) {
    if (!sysinfo_) return;
    const bool closing = sysinfo_->system->screens().close(*spArr_, *sysinfo_, layer_);
    if (closing && mode == 0) sysinfo_->system->playSound(*spArr_, "res/sound/open.mp3");
}

void Shop::checkClose() {
    // closeRequested stays set until the next open, so close(1) may be called in several frames
    // running.
    if (closeRequested || ShopGrid::resultShowing(*spArr_)) close(1);
}

// A unit good can be looked at in the skill panel before it is bought.
void Shop::onInfo() {
    // Slots that are not unit goods have nothing to show in the skill panel, so the press is
    // ignored.
    if (!ShopCatalogue::isUnitGood(selectedSlot)) return;
    const ShopCatalogue::Unit unit = ShopCatalogue::unitOf(selectedSlot);
    sysinfo_->menuFlow->skillUpgradePanel->open(*spArr_, *sysinfo_, *img_, unit.id, unit.isBoss, true);
}

void Shop::onBuy() { buySlot(*img_, *sysinfo_, *spArr_, selectedSlot); }

void Shop::onUse() {
    // -1 stands for no selection. Whether the slot holds a usable item is decided in ItemUse.
    if (selectedSlot != -1) useItem(*img_, *sysinfo_, *spArr_, selectedSlot);
}

void Shop::touchSlots(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Value& point) {
    if (spArr.at("boxstage").visible() || spArr.at("upgrade2stage").visible()) return;
    const double x = point.get("x").toNumber(), y = point.get("y").toNumber();
    for (int cell = 0; cell < ShopCatalogue::kSlots; ++cell) {
        const std::string name = "shopthing" + std::to_string(cell);
        // The selected cell is skipped, so tapping it again neither redraws nor clicks; locked
        // cells cannot be selected.
        if (cell == selectedSlot || sysinfo.images->showsPicture(img, sysinfo, name, ShopGrid::kLocked)) continue;
        const platform::DisplayObject& picture = img.at(name);
        // The edges themselves do not count: a cell at x 100 with width 50 takes 101 to 149. The
        // point is in stage coordinates, so the match relies on the cells' parents being neither
        // shifted nor scaled against the stage.
        if (!(picture.x() < x && x < picture.x() + picture.width() && picture.y() < y &&
              y < picture.y() + picture.height())) {
            continue;
        }
        selectedSlot = cell;
        showSelection(spArr, sysinfo, img);
        sysinfo.system->playSound(spArr, "res/sound/click.mp3");
        return;
    }
}

void Shop::refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) const {
    ShopGrid::refresh(*this, spArr, sysinfo, img, layer);
}

void Shop::showSelection(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) const {
    ShopGrid::showSelection(*this, spArr, sysinfo, img, layer);
}

void Shop::buySlot(Img& img, Sysinfo& sysinfo, SpArr& spArr, int index, const std::string& layer) {
    ShopPurchase::buySlot(*this, img, sysinfo, spArr, index, layer);
}

// The shop passes itself along so that ItemUse can request its closing and redraw the counts.
void Shop::useItem(Img& img, Sysinfo& sysinfo, SpArr& spArr, int index, int target, int graveIndex) {
    ItemUse::useItem(*this, img, sysinfo, spArr, index, target, graveIndex);
}

void Shop::checkAdvertReward(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    AdvertChecks::checkAdvertReward(img, sysinfo, spArr);
}

// Needs the shop object, unlike the reward check, because a change of look redraws the selection
// when the shop is visible.
void Shop::checkAdvertButton(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    AdvertChecks::checkAdvertButton(*this, img, sysinfo, spArr);
}

}  // namespace game
