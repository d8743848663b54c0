/*
 * Checks setPrices(), which fills the shop's prices from the list prices according to the price
 * mode, and addItem(), which raises one item count and saves it. The fixture replaces the real
 * list prices with a simple series so that expected values can be computed; the test about the
 * real ones puts them back. Prices and counts are stored encoded, so the checks decode them first.
 */
#include "shop/Shop.h"

#include <gtest/gtest.h>

#include "basedata/BaseDataBoss.h"
#include "basedata/RuleConstants.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"

using core::Value;
using L = game::PlayerDataLayout;
namespace rule = game::rule;

namespace {

class ShopTest : public game::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        startGame();
        realPrices = sysinfo.data->basedataboss->shopPrices;
        // List prices with odd goods, so the sale's truncation shows.
        listPrices = Value::array();
        // Slot 7, for example, costs 10 + 3 * 7 = 31.
        for (int slot = 0; slot < 18; ++slot) listPrices.push(encode(10 + 3 * slot));
        sysinfo.data->basedataboss->shopPrices = listPrices;
        // A fresh shop carries over no prices from the start of the game.
        sysinfo.shop = std::make_shared<game::Shop>();
    }
    game::Shop& shop() { return *sysinfo.shop; }

    Value listPrices;
    Value realPrices;
    game::SpArr spArr;
    game::Img img;
};

TEST_F(ShopTest, NormalModeCopiesTheListPrices) {
    // The mode may be plain or encoded, and a missing or unknown one such as 7 counts as normal
    // too.
    for (const Value& mode : {Value(rule::K1), encode(rule::K1), Value(), Value(7)}) {
        sysinfo.priceMode = mode;
        shop().setPrices(spArr, sysinfo, img);
        ASSERT_EQ(shop().prices.length(), 18u);
        for (int slot = 0; slot < 18; ++slot) {
            EXPECT_EQ(decode(shop().prices.get(slot)), decode(listPrices.get(slot))) << slot;
        }
    }
    // One price is altered in place and another replaced. The list survives both only if the
    // nested values were copied as well.
    shop().prices.get(6).set(0, Value("xx"));
    shop().prices.set(7, encode(1));
    EXPECT_EQ(decode(listPrices.get(6)), 10 + 3 * 6);
    EXPECT_EQ(decode(listPrices.get(7)), 10 + 3 * 7);
}

TEST_F(ShopTest, SaleModesCutTheGoodsAndKeepTheRest) {
    for (const Value& mode : {Value(rule::K2), encode(rule::K4)}) {
        sysinfo.priceMode = mode;
        for (int call = 0; call < 2; ++call) {  // a second call starts again from the list prices
            shop().setPrices(spArr, sysinfo, img);
            ASSERT_EQ(shop().prices.length(), 18u);
            for (int slot = 0; slot < 18; ++slot) {
                const int list = 10 + 3 * slot;
                // Slots 0 to 5 hold no goods and keep their price. For the rest, integer division
                // drops the fraction, as the sale must.
                const int expected = slot < 6 ? list : list / rule::K2;
                EXPECT_EQ(decode(shop().prices.get(slot)), expected) << "slot " << slot << " mode " << mode.toText();
            }
        }
    }
    EXPECT_EQ(decode(listPrices.get(7)), 31);
}

TEST_F(ShopTest, TheRealListPricesAreWholeAndSurviveTheSale) {
    const Value real = realPrices;
    sysinfo.data->basedataboss->shopPrices = real;
    ASSERT_EQ(real.length(), 18u);
    sysinfo.priceMode = rule::K2;
    shop().setPrices(spArr, sysinfo, img);
    for (int slot = 6; slot < 18; ++slot) {
        const double list = decode(real.get(slot));
        // The cast cuts off any fraction, so the two are equal only for a whole price.
        EXPECT_EQ(list, static_cast<int>(list)) << slot;
        // Dropping the fraction could turn a very small list price into 0.
        EXPECT_GE(decode(shop().prices.get(slot)), 1) << "a good on sale must still cost something: " << slot;
    }
}

TEST_F(ShopTest, AddItemRaisesOneCountAndSavesIt) {
    const Value before = sysinfo.data->deepCopy(sysinfo.playerData);
    shop().addItem(sysinfo, 2);
    EXPECT_EQ(decode(sysinfo.playerData.get(L::shop).get(2)), rule::newItemCount + rule::K3);
    EXPECT_EQ(decode(savedOnDisk().get(L::shop).get(2)), rule::newItemCount + rule::K3);
    EXPECT_FALSE(saved().get(L::shop).get(2).sameRef(sysinfo.playerData.get(L::shop).get(2)));

    // With the old count put back, any difference that remains is a change addItem() should not
    // have made.
    sysinfo.playerData.get(L::shop).set(2, before.get(L::shop).get(2));
    EXPECT_EQ(sysinfo.playerData, before) << "addItem changed another entry";

    shop().addItem(sysinfo, 4);
    // Item 4 has a starting count of its own, so it is measured against a separate constant.
    EXPECT_EQ(decode(savedOnDisk().get(L::shop).get(4)), rule::newItem4Count + rule::K3);
}

TEST_F(ShopTest, AddItemToAMissingCountStartsFromZero) {
    // The count is missing from the working data and the saved copy alike, and both have to end at
    // K3.
    sysinfo.playerData.get(L::shop).set(1, Value());
    saved().get(L::shop).set(1, Value());
    shop().addItem(sysinfo, 1);
    EXPECT_EQ(decode(sysinfo.playerData.get(L::shop).get(1)), rule::K3);
    EXPECT_EQ(decode(saved().get(L::shop).get(1)), rule::K3);
}

}  // namespace
