/*
 * Checks how the shop's 24 cells and its selection panel follow the player data, the price mode,
 * the "andoff" key and the battle. Tests change those values directly, then call refresh for the
 * cells or select for the panel; a new price mode also needs setPrices before either. Cells 0 to 4
 * are items, 5 is the advert item, 6 to 17 are the goods under the story lock and 18 is the
 * exchange. A cell's whole look is packed into one string, so that a missing or extra mark fails
 * the comparison.
 */
#include "shop/ShopGrid.h"

#include <gtest/gtest.h>

#include "basedata/RuleConstants.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "shop/ShopFixture.h"

namespace game::test {
namespace {

class ShopGridTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        boot();
    }
    // Gives the fixture's boot a default target of 0, which SetUp uses for every test of this
    // class.
    void boot(int target = 0) { ShopFixture::boot(target); }
    void refresh() { shop().refresh(sparr(), sysinfo(), img()); }
    // Redraws the panel but not the cells. A slot of -1 selects nothing.
    void select(int slot) {
        shop().selectedSlot = slot;
        shop().showSelection(sparr(), sysinfo(), img());
    }
    // A cell's look: its picture, its plate and which of its marks show.
    std::string look(int cell) {
        const std::string i = std::to_string(cell);
        std::string out = img().as<platform::Image>("shopthing" + i).textureName() + "/" +
                          img().as<platform::Image>("shopthingbg" + i).textureName();
        // The marks are added in a fixed order, so a good on sale reads "image160/image251 price
        // sale" and can be compared as a whole.
        if (visible("shopthingpirce" + i)) out += " price";
        if (visible("shopthingnum" + i)) out += " count";
        if (visible("shopthingx" + i)) out += " x";
        if (visible("shopthingsell" + i)) out += " sold";
        if (visible("shopthingtypesell" + i)) out += " sale";
        return out;
    }
};

TEST_F(ShopGridTest, ANewGameShowsItsItemsAdvertAndExchangeAndLocksTheRest) {
    refresh();
    for (int cell = 0; cell < 5; ++cell) {
        EXPECT_EQ(look(cell), shop().slotPictures.get(cell).toText() + "/image201 price count x") << cell;
    }
    EXPECT_EQ(look(5), "image165/image244");
    for (int cell = 6; cell <= 17; ++cell) EXPECT_EQ(look(cell), "image116/image053") << "story lock " << cell;
    EXPECT_EQ(look(18), "image167/image244");
    for (int cell = 19; cell < 24; ++cell) EXPECT_EQ(look(cell), "image116/image053") << cell;
    EXPECT_EQ(number("shopthingnum0"), "num3w") << "a new game holds three of item 0";
    // The last letter of a glyph's name is its colour: w for white, y for the yellow of a sale.
    EXPECT_EQ(number("shopthingpirce0").back(), 'w');
}

TEST_F(ShopGridTest, TheStoryLockOpensGoodByGoodAndAndoffLiftsIt) {
    // The entry holds 0 for an open floor. Opening this one frees slot 6 and leaves slot 7 locked.
    working().get(L::storyStates).set(2, 0);  // floor 3 open: the first good, slot 6
    refresh();
    EXPECT_EQ(look(6), "image160/image251 price");
    EXPECT_EQ(look(7), "image116/image053");

    setKey("andoff", true);
    working().get(L::shop).set(8, encode(rule::K1));  // bought, its floor still closed
    refresh();
    for (int cell = 6; cell <= 17; ++cell) EXPECT_NE(look(cell), "image116/image053") << cell;
    EXPECT_EQ(look(8), "image161/image053 sold");

    // The lock is tested before the bought mark: slot 8 is still bought, yet its sold look goes
    // away.
    setKey("andoff", false);
    refresh();
    EXPECT_EQ(look(8), "image116/image053") << "a bought good under the story lock shows locked, not sold";
}

TEST_F(ShopGridTest, SaleModesMarkTheGoodsInYellowButNotTheItems) {
    setKey("andoff", true);
    // Both modes count as a sale and must look alike; K1, set at the end, is the mode without one.
    for (const int mode : {rule::K2, rule::K4}) {
        sysinfo().priceMode = encode(mode);
        // Prices are worked out from the mode here, before refresh draws them.
        shop().setPrices(sparr(), sysinfo(), img());
        working().get(L::shop).set(9, encode(rule::K1));
        refresh();
        EXPECT_EQ(look(6), "image160/image251 price sale") << mode;
        EXPECT_EQ(number("shopthingpirce6").back(), 'y');
        EXPECT_EQ(look(9), "image158/image053 sold") << "a bought good has no price and no badge";
        EXPECT_EQ(number("shopthingpirce0").back(), 'w') << "items keep their white price";

        select(9);  // the panel shows the list price even of a bought good
        EXPECT_TRUE(visible("shopthinginfopirce"));
        EXPECT_TRUE(visible("shopthingsellee"));
        EXPECT_EQ(number("shopthinginfopirce").back(), 'y');
        select(0);
        EXPECT_FALSE(visible("shopthinginfopirce"));
    }
    sysinfo().priceMode = encode(rule::K1);
    shop().setPrices(sparr(), sysinfo(), img());
    // An unbought good is chosen because an item shows no panel price even during a sale.
    select(6);
    EXPECT_FALSE(visible("shopthinginfopirce")) << "no price in the panel outside a sale";
    EXPECT_FALSE(visible("shopthingsellee"));
}

TEST_F(ShopGridTest, TheCountMarkAndCountStandByTheLengthOfTheCount) {
    struct Case {
        double count;
        int mark;
        int widget;
        const char* glyphs;
    };
    const double t = sysinfo().scale;
    // From 1000 on the count is shortened with a k, and the layout goes by the glyphs shown, not
    // by the size of the number. So 12345, shown as 1 2 k, stands where 123 does, and 123456
    // stands where 1000 does.
    for (const Case c : {Case{0, 55, 53, "num0w"}, Case{42, 51, 51, "num4w num2w"},
                         Case{123, 48, 50, "num1w num2w num3w"}, Case{1000, 44, 48, "num1w numdw num0w numkw"},
                         Case{12345, 48, 50, "num1w num2w numkw"}, Case{123456, 44, 48, "num1w num2w num3w numkw"}}) {
        working().get(L::shop).set(2, encode(c.count));
        refresh();
        // Cell 2 lies two columns of 52 to the right, and the sum is scaled: a count of 42 puts
        // the mark at (51 + 104) * t.
        EXPECT_DOUBLE_EQ(img().at("shopthingx2").x(), (c.mark + 52 * 2) * t) << c.count;
        EXPECT_DOUBLE_EQ(sparr().at("shopthingnum2").x(), (c.widget + 52 * 2) * t) << c.count;
        EXPECT_EQ(number("shopthingnum2"), c.glyphs) << c.count;
    }
    EXPECT_EQ(ShopGrid::countLayout(shop(), 23), 4) << "beyond the table";
    // A missing count is not the same as 0: zero is drawn as a number, while a missing one locks
    // the cell.
    working().get(L::shop).set(1, core::Value());
    refresh();
    EXPECT_EQ(look(1), "image116/image053") << "an item without a count shows locked";
}

TEST_F(ShopGridTest, TheSelectionPanelSetsItsButtonsBySlot) {
    // With every floor open, no button below is off because of the story lock.
    openAllFloors();
    struct Case {
        int slot;
        bool use, buy, info;
    };
    const auto check = [&](const Case& c, const char* when) {
        select(c.slot);
        EXPECT_EQ(enabled("shopstageuse"), c.use) << when << " slot " << c.slot;
        EXPECT_EQ(enabled("shopstagebuy"), c.buy) << when << " slot " << c.slot;
        EXPECT_EQ(enabled("shopstageinfo"), c.info) << when << " slot " << c.slot;
    };
    // Without a battle or a ready advert no slot can be used. The info button is on for goods 6
    // and 15 and off from 16 onwards.
    for (const Case c : {Case{0, false, true, false}, Case{3, false, true, false}, Case{5, false, false, false},
                         Case{6, false, true, true}, Case{15, false, true, true}, Case{16, false, true, false},
                         Case{17, false, true, false}, Case{18, false, true, false}}) {
        check(c, "in the menu");
    }
    battleOnScreen();
    setKey("ready", 0);
    // The battle turns on use for items 0 and 2 but not for item 4, which works on one chosen
    // monster. Slot 5 is on because of the ready advert.
    for (const Case c : {Case{0, true, true, false}, Case{2, true, true, false}, Case{4, false, true, false},
                         Case{5, true, false, false}}) {
        check(c, "in a battle, an advert ready");
    }
    // Buying a good turns off its buy button and leaves its info button on.
    working().get(L::shop).set(10, encode(rule::K1));
    check({10, false, false, true}, "bought");

    select(6);
    EXPECT_TRUE(visible("shopstagechoose"));
    EXPECT_DOUBLE_EQ(img().at("shopstagechoose").x(), img().at("shopthing6").x());
    EXPECT_DOUBLE_EQ(img().at("shopstagechoose").y(), img().at("shopthing6").y());
    // The panel's pictures are named after the cell's: image160 with n for the name and b for the
    // text.
    EXPECT_TRUE(shows("shopthingname", "image160n"));
    EXPECT_TRUE(shows("shopthinginfo", "image160b"));
    EXPECT_TRUE(shows("shopthingtype", "image160"));

    // Slot 6 was selected before and had info on, which is why that button is expected to stay on.
    select(-1);
    EXPECT_FALSE(visible("shopstagechoose"));
    EXPECT_FALSE(visible("shopthingtype"));
    EXPECT_FALSE(enabled("shopstageuse"));
    EXPECT_FALSE(enabled("shopstagebuy"));
    EXPECT_TRUE(enabled("shopstageinfo")) << "with no selection the info button keeps its state";
}

TEST_F(ShopGridTest, ItemsCannotBeUsedOnceTheBattleIsDecided) {
    battleOnScreen();
    select(0);
    ASSERT_TRUE(enabled("shopstageuse"));
    // The test sets no battleOver flag: the visible layer has to be enough to stop the use of
    // items.
    sparr().at("winfailstage").setVisible(true);
    select(1);
    EXPECT_FALSE(enabled("shopstageuse"));
}

TEST_F(ShopGridTest, TheRelicGoodCannotBeBoughtWhileEveryRelicIsFull) {
    openAllFloors();
    select(17);
    EXPECT_TRUE(enabled("shopstagebuy"));
    const core::Value maxima = sysinfo().menuFlow->relicScreen->relicMaxLevels;
    // Each level is a copy of its maximum, so the player data shares no value with the relic
    // screen's table.
    for (int r = 0; r < L::relics; ++r) working().get(L::relicLevels).set(r, maxima.get(r).deepCopy());
    // Selected again because the panel works out its buttons when a selection is shown.
    select(17);
    EXPECT_FALSE(enabled("shopstagebuy"));
}

// Built directly on ShopFixture because the class above boots target 0 in SetUp, and this test
// needs the web build to be its one boot.
class WebShopGridTest : public ShopFixture {};

TEST_F(WebShopGridTest, TheWebBuildHasNoAdvertItem) {
    boot(2);
    shop().refresh(sparr(), sysinfo(), img());
    // Cell 5 takes the same picture and plate as a locked cell.
    EXPECT_TRUE(shows("shopthing5", "image116"));
    EXPECT_TRUE(shows("shopthingbg5", "image053"));
}

}  // namespace
}  // namespace game::test
