/*
 * Calls the shop's sale directly and checks what each kind of slot does to the player data: items
 * for the first currency, an exchange between the currencies, goods for the second currency, and
 * slots that sell nothing. A sale has to show in the working data, the saved copy and the disk
 * alike, while the first two share no nested values. A refusal has to leave the working data and
 * the disk as they were, so a test takes a deep copy and reads the disk just before it tries to
 * buy.
 */
#include "shop/ShopPurchase.h"

#include <gtest/gtest.h>

#include <numeric>

#include "basedata/RuleConstants.h"
#include "data/CountCaps.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopFixture.h"
#include "shop/TreasureBox.h"

namespace game::test {
namespace {

class ShopPurchaseTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        boot();
        // Some goods are on sale only once a certain floor is open, so the floors are opened to
        // keep that from refusing a purchase.
        openAllFloors();
    }
    // Goes past the selection and the buy button, so a refusal seen here comes from the sale
    // itself and not from a disabled button.
    void buy(int slot) { shop().buySlot(img(), sysinfo(), sparr(), slot); }
    // Prices are stored encoded. Reading them from the shop keeps the tests valid when the list
    // prices change.
    double price(int slot) { return decode(shop().prices.get(slot)); }
    core::Value disk() { return onDisk(kMain, "playdata"); }
    // Adds up the levels of all relics, so a test can count raises without knowing which relics
    // received them.
    double relicSum(const core::Value& pd) {
        double sum = 0;
        for (int r = 0; r < L::relics; ++r) sum += decode(pd.get(L::relicLevels).get(r));
        return sum;
    }
    // Nothing of the player data changed, in memory or on disk.
    void expectUnchanged(const core::Value& before, const core::Value& diskBefore, const char* why) {
        // The caller must pass a deep copy as before. A plain reference to the working data would
        // change along with it and still compare equal.
        EXPECT_EQ(working(), before) << why;
        EXPECT_EQ(disk(), diskBefore) << why;
    }
};

TEST_F(ShopPurchaseTest, AnItemCostsItsPriceInTheFirstCurrencyAndRaisesItsCount) {
    for (int item = 0; item < 5; ++item) {
        // Holding exactly the price tests the boundary: a sale that asked for more than the price
        // would refuse here.
        hold(L::scalars, L::firstCurrency, price(item));
        const double held = count(working(), item);
        buy(item);
        for (const core::Value& copy : {working(), saved(), disk()}) {
            EXPECT_EQ(first(copy), 0) << "exactly the price leaves nothing: item " << item;
            EXPECT_EQ(count(copy, item), held + rule::K3) << item;
        }
        // If both versions shared one count, a later change to the working data would slip into
        // the saved copy without a save.
        EXPECT_FALSE(working().get(L::shop).get(item).sameRef(saved().get(L::shop).get(item)));
        EXPECT_EQ(number("shopstagezuannum"), "num0w");
        EXPECT_EQ(number("uizuannum"), "num0w") << "the battle bar follows even outside a battle";
        EXPECT_EQ(number("upgradestagezuan"), "num0w") << "the unit list under the shop does not go stale";
    }
    shop().refresh(sparr(), sysinfo(), img());
    // Item 4 starts from a count of 5, and its one purchase in the loop adds 1, so its cell draws
    // a 6 after the refresh.
    EXPECT_EQ(number("shopthingnum4"), "num6w");
}

TEST_F(ShopPurchaseTest, TooLittleFirstCurrencyChangesNothingAndSaysSo) {
    hold(L::scalars, L::firstCurrency, price(2) - 1);
    // The lowered balance has to be on disk before diskBefore is read, or its late write could
    // pass for an effect of the purchase.
    store().flush();
    const core::Value before = working().deepCopy(), diskBefore = disk();
    buy(2);
    expectUnchanged(before, diskBefore, "one short of the price");
    EXPECT_TRUE(message("shopstage", "info215"));
}

TEST_F(ShopPurchaseTest, TheExchangeTurnsSecondCurrencyIntoFirstWhileItLeavesEnough) {
    // K3 above the floor K1 is enough for one exchange, which ends exactly on the floor, so the
    // second attempt below has to fail.
    hold(L::scalars, L::secondCurrency, rule::K1 + rule::K3);
    // Starting from 7 shows that the gain is added and does not replace the balance: 7 + K6 makes
    // 12, drawn as the glyphs 1 and 2.
    hold(L::scalars, L::firstCurrency, 7);
    buy(18);
    for (const core::Value& copy : {working(), saved(), disk()}) {
        EXPECT_EQ(second(copy), rule::K1);
        EXPECT_EQ(first(copy), 7 + rule::K6);
    }
    EXPECT_FALSE(working().get(L::shop).get(18).isDefined()) << "the exchange is never marked bought";
    for (const char* widget : {"shopstagezuannum", "uizuannum", "upgradestagezuan"}) {
        EXPECT_EQ(number(widget), "num1w num2w") << widget;
    }
    EXPECT_EQ(number("shopstagezunum"), "num0w");

    const core::Value before = working().deepCopy(), diskBefore = disk();
    buy(18);
    expectUnchanged(before, diskBefore, "the exchange may not go below the floor");
    EXPECT_TRUE(message("shopstage", "info394"));
}

TEST_F(ShopPurchaseTest, TheAdvertSlotAndTheLockedCellsSellNothing) {
    // Both balances are well filled, so a lack of money cannot be what stops these sales.
    hold(L::scalars, L::secondCurrency, 500);
    hold(L::scalars, L::firstCurrency, 500);
    store().flush();
    const core::Value before = working().deepCopy(), diskBefore = disk();
    for (const int slot : {5, 19, 23}) buy(slot);
    expectUnchanged(before, diskBefore, "no sale");
}

TEST_F(ShopPurchaseTest, EachUnitGoodGrantsItsUnitOnceAndShowsItInTheBox) {
    // One unit good: its shop slot, the player data list and the index in it that receive the
    // unit, and the picture the box shows.
    struct Case {
        int slot;
        int sub;
        int entry;
        const char* picture;
    };
    // Slot order and unit order are unrelated (slot 6 gives monster 16, slot 9 gives monster 1),
    // so the pairs are written out instead of being computed.
    for (const Case c : {Case{6, L::monsters, 16, "mob018"}, Case{7, L::monsters, 17, "mob019"},
                         Case{8, L::monsters, 12, "mob012"}, Case{9, L::monsters, 1, "mob005"},
                         Case{10, L::monsters, 13, "mob017"}, Case{11, L::monsters, 14, "mob006"},
                         Case{12, L::bosses, 4, "mob024"}, Case{13, L::bosses, 2, "mob023"},
                         Case{14, L::bosses, 3, "mob025"}, Case{15, L::bosses, 5, "mob026"}}) {
        hold(L::scalars, L::secondCurrency, price(c.slot));
        buy(c.slot);
        // Bosses and monsters have separate tables of starting skills, both indexed by the entry
        // number that the player data uses.
        const core::Value start = (c.sub == L::bosses ? sysinfo().data->bossSkillStart
                                                      : sysinfo().data->mobSkillStart).get(c.entry);
        for (const core::Value& copy : {working(), saved(), disk()}) {
            EXPECT_EQ(second(copy), 0) << c.slot;
            EXPECT_TRUE(copy.get(L::shop).get(c.slot).isDefined()) << "marked bought: " << c.slot;
            EXPECT_EQ(copy.get(c.sub).get(c.entry), start) << c.slot;
        }
        EXPECT_FALSE(working().get(c.sub).get(c.entry).sameRef(start)) << "a copy, not the table itself";
        EXPECT_FALSE(working().get(c.sub).get(c.entry).sameRef(saved().get(c.sub).get(c.entry)));
        EXPECT_TRUE(sparr().at("boxstage").visible()) << c.slot;
        EXPECT_TRUE(shows("Boxgettype", c.picture)) << c.slot;
        // The second picture has the first one's name with an n added, so mob018 is joined by
        // mob018n.
        EXPECT_TRUE(shows("Boxget", std::string(c.picture) + "n")) << c.slot;
        settle();
        tap("Boxbox");  // a box that stays open would hold the next good back
        tap("boxstageclose");
        settle();
    }
    // None of the cases above lists entry 18, so it has to arrive as a side effect of slot 10, the
    // one that grants monster 13.
    EXPECT_EQ(working().get(L::monsters).get(18), sysinfo().data->mobSkillStart.get(18))
        << "monster 13 comes with its companion entry";
}

TEST_F(ShopPurchaseTest, ABoughtGoodCannotBeBoughtAgainAndTooLittleMoneyChangesNothing) {
    hold(L::scalars, L::secondCurrency, price(9) - 1);
    store().flush();
    const core::Value before = working().deepCopy(), diskBefore = disk();
    buy(9);
    expectUnchanged(before, diskBefore, "one short");
    // Being short of the second currency has a message of its own, info394, where the first
    // currency gives info215.
    EXPECT_TRUE(message("shopstage", "info394"));
    EXPECT_FALSE(sparr().at("boxstage").visible());

    // Twice the price means the second attempt could be paid for, so only the earlier purchase can
    // be what stops it.
    hold(L::scalars, L::secondCurrency, 2 * price(9));
    buy(9);
    settle();
    const core::Value after = working().deepCopy(), diskAfter = disk();
    buy(9);
    expectUnchanged(after, diskAfter, "bought already");
    EXPECT_EQ(second(working()), price(9));
}

TEST_F(ShopPurchaseTest, ThePageLimitGoodOpensTheLaterEncounterPages) {
    hold(L::scalars, L::secondCurrency, price(16));
    buy(16);
    for (const core::Value& copy : {working(), saved(), disk()}) {
        // This good grants no unit. Its effect is a single encoded number among the scalars.
        EXPECT_EQ(decode(copy.get(L::scalars).get(L::encounterPageLimit)), rule::K2);
    }
    EXPECT_TRUE(shows("Boxgettype", "image168"));
    EXPECT_TRUE(shows("Boxget2", "image168n"));
}

TEST_F(ShopPurchaseTest, TheRelicGoodRaisesRelicsBelowTheirMaximumOnly) {
    const core::Value maxima = sysinfo().menuFlow->relicScreen->relicMaxLevels;
    // Every relic full but one, which has room for two raises: the batch stops there.
    for (int r = 0; r < L::relics; ++r) hold(L::relicLevels, r, decode(maxima.get(r)));
    // With the other relics full, this one can take two levels, so the total may grow by 2. A
    // raise past any maximum would push it higher.
    hold(L::relicLevels, 4, decode(maxima.get(4)) - 2);
    hold(L::scalars, L::secondCurrency, price(17));
    const double before = relicSum(working());
    buy(17);
    for (const core::Value& copy : {working(), saved(), disk()}) {
        EXPECT_EQ(relicSum(copy), before + 2) << "only up to the maximum";
        EXPECT_TRUE(copy.get(L::shop).get(17).isDefined());
    }
    EXPECT_TRUE(shows("Boxgettype", "image169"));

    // A full batch: every raise lands somewhere below the maximum.
    for (int r = 0; r < L::relics; ++r) hold(L::relicLevels, r, 0);
    // Takes the bought mark off again, because the good would otherwise be refused as already
    // sold.
    working().get(L::shop).set(17, core::Value());
    hold(L::scalars, L::secondCurrency, price(17));
    settle();
    buy(17);
    // The levels start from zero here, so their total is the number of raises in the batch.
    EXPECT_EQ(relicSum(working()), rule::K14);
    for (int r = 0; r < L::relics; ++r) EXPECT_LE(decode(working().get(L::relicLevels).get(r)), decode(maxima.get(r)));
}

// An old save's upgrade marks only some unit goods bought; the others' units may be owned.
TEST_F(ShopPurchaseTest, AnOwnedUnitsGoodShowsSoldAndIsNotSoldAgain) {
    for (int slot = ShopCatalogue::kFirstUnitGood; slot <= ShopCatalogue::kLastUnitGood; ++slot) {
        SCOPED_TRACE("good " + std::to_string(slot));
        const ShopCatalogue::Unit unit = ShopCatalogue::unitOf(slot);
        // The unit is put in place by hand and the bought mark is cleared, which leaves the unit
        // itself as the only sign that the good is owned.
        const core::Value levels = core::Value::array({encode(3), encode(2), encode(1), encode(1)});
        working().get(unit.isBoss ? L::bosses : L::monsters).set(unit.entry, levels);
        // The saved copy gets an array of its own; with a shared one, a change to the working unit
        // would alter both.
        saved().get(unit.isBoss ? L::bosses : L::monsters).set(unit.entry, levels.deepCopy());
        working().get(L::shop).set(slot, core::Value());
        saved().get(L::shop).set(slot, core::Value());
        hold(L::scalars, L::secondCurrency, price(slot));
        store().flush();
        openShop(slot);
        EXPECT_TRUE(visible("shopthingsell" + std::to_string(slot)));
        EXPECT_FALSE(enabled("shopstagebuy"));
        const core::Value before = working().deepCopy(), diskBefore = disk();
        // The disabled button already keeps a player out. Calling the sale directly shows that it
        // refuses by itself as well.
        buy(slot);
        expectUnchanged(before, diskBefore, "owned already");
        EXPECT_FALSE(sparr().at("boxstage").visible());
    }
}

TEST_F(ShopPurchaseTest, APurchasePastACountsCapIsRefusedAndSaysSo) {
    // The count is already at its cap and the price is at hand, so the cap alone can refuse the
    // sale.
    hold(L::shop, 2, CountCaps::kItemCount);
    hold(L::scalars, L::firstCurrency, price(2));
    store().flush();
    core::Value before = working().deepCopy(), diskBefore = disk();
    buy(2);
    expectUnchanged(before, diskBefore, "no item past its cap");
    EXPECT_TRUE(message("shopstage", CountCaps::kItemsFull));

    // One purchase adds K3 and lands exactly on the cap, which is allowed. The refusal above took
    // no money, so the price is still held.
    hold(L::shop, 2, CountCaps::kItemCount - rule::K3);
    buy(2);
    EXPECT_EQ(count(disk(), 2), CountCaps::kItemCount) << "up to the cap it sells";

    // Adding K6 to this balance would give kCurrency + 1, the smallest whole overshoot of the cap.
    hold(L::scalars, L::firstCurrency, CountCaps::kCurrency - rule::K6 + 1);
    hold(L::scalars, L::secondCurrency, 1000);
    store().flush();
    before = working().deepCopy();
    diskBefore = disk();
    buy(ShopCatalogue::kExchange);
    expectUnchanged(before, diskBefore, "no exchange past the gems' cap");
    EXPECT_TRUE(message("shopstage", CountCaps::kGemsFull));
}

TEST_F(ShopPurchaseTest, TheRelicGoodIsNotSoldWhileEveryRelicIsFull) {
    const core::Value maxima = sysinfo().menuFlow->relicScreen->relicMaxLevels;
    // With no level left to raise, the good must be refused outright, unlike the case above where
    // room for two raises was enough for a sale.
    for (int r = 0; r < L::relics; ++r) hold(L::relicLevels, r, decode(maxima.get(r)));
    hold(L::scalars, L::secondCurrency, price(17));
    store().flush();
    const core::Value before = working().deepCopy(), diskBefore = disk();
    buy(17);
    expectUnchanged(before, diskBefore, "nothing to give, nothing taken");
    EXPECT_FALSE(sparr().at("boxstage").visible());
}

TEST_F(ShopPurchaseTest, ABattlePanelOnScreenFollowsTheCountOfItsItem) {
    battleOnScreen();
    sparr().at("UIhuifustage").setVisible(true);
    // The panel follows item 4, so its count starts at zero while the money covers both purchases.
    hold(L::shop, 4, 0);
    hold(L::scalars, L::firstCurrency, 500);

    buy(0);  // another item: the panel's own count is still 0
    EXPECT_TRUE(message("bgstage", "info359"));
    EXPECT_FALSE(enabled("huifuyes"));
    EXPECT_EQ(number("UIhuifustagenum"), "num0r");

    buy(4);
    // The count has gone from 0 to 1, which is enough to switch the button on and to change the
    // number's glyphs from the r set to the w set.
    EXPECT_TRUE(enabled("huifuyes"));
    EXPECT_EQ(number("UIhuifustagenum"), "num1w");
}

TEST_F(ShopPurchaseTest, APanelFlagLeftSetUnderAHiddenLayerIsNotOnScreen) {
    // The information panel last showed a grave; its revive panel keeps its own flag.
    sparr().at("UIdeadinfostage").setVisible(true);
    // A zero count is what would bring out the message and switch the button off if the panel were
    // taken to be on screen.
    hold(L::shop, 3, 0);
    hold(L::scalars, L::firstCurrency, 500);
    // Switched on by hand, so that a wrong update of the hidden panel would show as a disabled
    // button.
    img().as<platform::Button>("uifuhuo").setEnabled(true);
    buy(0);
    EXPECT_FALSE(message("bgstage", "info272")) << "no message about a panel nobody sees";
    EXPECT_TRUE(enabled("uifuhuo"));
}

}  // namespace
}  // namespace game::test
