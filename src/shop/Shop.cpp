#include "shop/Shop.h"

#include <cmath>

#include "basedata/BaseDataBoss.h"
#include "basedata/RuleConstants.h"
#include "tables/Sysinfo.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"

namespace game {

using core::Value;

namespace {

constexpr int kFirstGoodSlot = 6;  // the one-time goods, paid in the second currency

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

void Shop::setPrices(SpArr&, Sysinfo& sysinfo, Img&) {
    const BigInt& codec = *sysinfo.codec;
    prices = sysinfo.data->deepCopy(sysinfo.data->basedataboss->shopPrices);
    const double mode = codec.ButtontoUse(sysinfo.priceMode);
    if (mode != rule::K2 && mode != rule::K4) return;
    for (std::size_t slot = kFirstGoodSlot; slot < prices.length(); ++slot) {
        const std::int32_t listPrice = DataManager::truncate32(codec.ButtontoUse(prices.get(slot)));
        prices.set(slot, codec.TakeButton(std::trunc(codec.division(listPrice, rule::K2))));
    }
}

void Shop::addItem(Sysinfo& sysinfo, int itemKind) {
    const BigInt& codec = *sysinfo.codec;
    PlayerDataWriter copies(sysinfo);
    const Value count = sysinfo.playerData.get(PlayerDataLayout::shop).get(itemKind);
    copies.write(PlayerDataLayout::shop, itemKind, codec.TakeButton(codec.O0OO(count, rule::K3)));
    copies.save();
}

}  // namespace game
