/*
 * Works the shop screen mostly through taps and frames, and checks selection, opening and closing,
 * sounds, and a whole shopping trip through the treasure box. The shop ignores taps while it
 * slides, so settle() has to run between an opening and the next tap. sounds() hands over what was
 * played since its last call, which is why some tests call it once just to drop earlier sounds.
 */
#include "shop/Shop.h"

#include <gtest/gtest.h>

#include "basedata/RuleConstants.h"
#include "shop/ShopFixture.h"

namespace game::test {
namespace {

using Sounds = std::vector<std::string>;

class ShopScreenTest : public ShopFixture {
protected:
    void SetUp() override { ShopFixture::SetUp(); }
    bool shopShows() { return sparr().at("shopstage").visible(); }
};

TEST_F(ShopScreenTest, OpensOnTheAdvertItemAndTakesNoTapUntilItRests) {
    boot();
    sounds();
    shop().open(sparr(), sysinfo(), img());
    EXPECT_EQ(sounds(), Sounds{"open.mp3"});
    // Slot 5 is the advert item, which is selected when open() is given no index.
    EXPECT_EQ(shop().selectedSlot, 5);
    EXPECT_TRUE(shows("shopthingtype", "image165"));
    // Ten frames are too few for the slide to finish, so the next tap meets a moving shop.
    frames(10);
    tap("shopthing0");
    EXPECT_EQ(shop().selectedSlot, 5) << "a tap during the slide selects nothing";
    settle();
    // At rest the layer is at y 0 and fully opaque, and from here on the same tap counts.
    EXPECT_DOUBLE_EQ(sparr().at("shopstage").y(), 0);
    EXPECT_DOUBLE_EQ(sparr().at("shopstage").alpha(), 1);
    tap("shopthing0");
    EXPECT_EQ(shop().selectedSlot, 0);
    EXPECT_EQ(sounds(), Sounds{"click.mp3"});
}

TEST_F(ShopScreenTest, TheWebBuildOpensOnTheFirstItemAndAnyOtherIndexStays) {
    // Booted this way the game acts as the web build, where an opening without an index selects
    // slot 0 instead of 5.
    boot(2);
    shop().open(sparr(), sysinfo(), img());
    EXPECT_EQ(shop().selectedSlot, 0);
    settle();
    shop().close();
    settle();
    shop().open(sparr(), sysinfo(), img(), 3);
    EXPECT_EQ(shop().selectedSlot, 3);
}

TEST_F(ShopScreenTest, TouchesSkipTheSelectedCellLockedCellsAndWhatLiesOverTheShop) {
    boot();
    openShop(0);
    sounds();
    // Cell 0 is selected already, while 12 and 20 are locked; good 12 needs a floor that a new
    // game has not opened.
    for (const char* cell : {"shopthing0", "shopthing12", "shopthing20"}) {
        tap(cell);
        EXPECT_EQ(shop().selectedSlot, 0) << cell;
    }
    EXPECT_TRUE(sounds().empty()) << "a touch that selects nothing is silent";

    // The edge of a cell belongs to no cell.
    const platform::DisplayObject& cell = img().at("shopthing1");
    const platform::Rect box = cell.bounds(nullptr);
    // A touch exactly on the left edge misses and one unit further in hits, so the edge test has
    // to be strict.
    touchAt(box.x, box.y + box.height / 2);
    EXPECT_EQ(shop().selectedSlot, 0);
    touchAt(box.x + 1, box.y + box.height / 2);
    EXPECT_EQ(shop().selectedSlot, 1);

    sparr().at("upgrade2stage").setVisible(true);
    tap("shopthing2");
    EXPECT_EQ(shop().selectedSlot, 1) << "the skill panel over the shop takes the touch";
}

TEST_F(ShopScreenTest, TheCloseButtonSoundsAndACloseRequestIsSilent) {
    boot();
    openShop();
    sounds();
    tap("shopstageclose");
    // Closing by the button plays the same sound as opening.
    EXPECT_EQ(sounds(), Sounds{"open.mp3"});
    settle();
    EXPECT_FALSE(shopShows());
    EXPECT_EQ(shop().selectedSlot, 5) << "closing keeps the selection";

    shop().closeRequested = true;  // made while hidden: the next opening clears it
    openShop();
    EXPECT_TRUE(shopShows());
    sounds();
    shop().closeRequested = true;
    // The request is only a flag, so a frame has to run before the shop sees it and starts to
    // close.
    frames(1);
    settle();
    EXPECT_FALSE(shopShows());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ShopScreenTest, TheShopClosesWhenTheBattleUnderItIsDecided) {
    boot();
    battleOnScreen();
    openShop(0);
    // Nothing here calls close(): the shop has to notice the visible result layer by itself while
    // frames run.
    sparr().at("winfailstage").setVisible(true);
    settle();
    EXPECT_FALSE(shopShows());
}

TEST_F(ShopScreenTest, TheEncounterListsShopButtonOpensTheShopOnItsAdvertItem) {
    boot();
    frames(20);
    tap("encounterstart");
    settle();
    tap("shop2");
    settle();
    EXPECT_TRUE(shop().isOpen());
    EXPECT_EQ(shop().selectedSlot, 5);
}

TEST_F(ShopScreenTest, TheBackKeyClosesTheOpenShop) {
    boot();
    openShop();
    // The key goes to the screens as a whole, and the open shop has to be the one that answers it.
    EXPECT_TRUE(sysinfo().system->screens().back(sparr()));
    settle();
    EXPECT_FALSE(shopShows());
}

// As a player: the shop opens over the menu, an item is bought twice, a third time
// the money runs out, then a boss is bought and revealed in the box.
TEST_F(ShopScreenTest, APlayerBuysAnItemRunsOutOfMoneyAndBuysABoss) {
    core::Value playdata = markedPlayerData();  // floor 4 open: the boss of good 12 is on sale
    // Item 0 costs 15, so 30 pays for exactly two and the third attempt fails. The boss costs 40,
    // which leaves 10 of the 50.
    playdata[0].set(PlayerDataLayout::firstCurrency, BigInt().TakeButton(30));
    playdata[0].set(PlayerDataLayout::secondCurrency, BigInt().TakeButton(50));
    seed(kMain, "playdata", playdata);
    boot();
    frames(20);  // the loading screen fades from the title
    tap("start");
    settle();
    tap("shop");
    settle();
    ASSERT_TRUE(shop().isOpen());
    EXPECT_TRUE(sparr().at("floorstage").visible()) << "the floor list waits under the shop";
    // Reads the disk afresh at each call, so a check sees what has been written and not just what
    // the game holds in memory.
    const auto diskData = [this] { return onDisk(kMain, "playdata"); };

    tap("shopthing0");
    tap("shopstagebuy");
    EXPECT_EQ(first(diskData()), 15);
    EXPECT_EQ(count(diskData(), 0), rule::newItemCount + 1);
    // The item starts from a count of 3, so the cell shows 4 after this purchase and 5 after the
    // next.
    EXPECT_EQ(number("shopthingnum0"), "num4w");
    tap("shopstagebuy");
    EXPECT_EQ(first(diskData()), 0);
    EXPECT_EQ(number("shopstagezuannum"), "num0w");

    const core::Value before = diskData();
    tap("shopstagebuy");
    EXPECT_TRUE(message("shopstage", "info215"));
    EXPECT_EQ(diskData(), before) << "too little money changes nothing";
    EXPECT_EQ(number("shopthingnum0"), "num5w");

    tap("shopthing12");
    EXPECT_TRUE(shows("shopthingname", "image163n"));
    tap("shopstagebuy");
    EXPECT_EQ(second(diskData()), 10);
    EXPECT_TRUE(diskData().get(L::bosses).get(4).isArray());
    settle();
    EXPECT_TRUE(visible("shopthingsell12")) << "the box redrew the grid under it";
    tap("Boxbox");
    EXPECT_TRUE(shows("Boxgettype", "mob024"));
    EXPECT_TRUE(shows("Boxget", "mob024n"));
    tap("boxstageclose");
    settle();
    EXPECT_TRUE(shopShows()) << "the shop waits under the box";
    // Slot 12 is still selected and is now sold, so the button has to be off when the box uncovers
    // the shop.
    EXPECT_FALSE(enabled("shopstagebuy"));
    tap("shopstageclose");
    settle();
    EXPECT_FALSE(shopShows());
    EXPECT_TRUE(onDisk(kMain, "playdata").get(L::shop).get(12).isDefined());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

class ShopUnitPreviewTest : public ShopFixture {};

// A unit on sale is looked at in the skill panel, as a preview, before it is bought.
TEST_F(ShopUnitPreviewTest, TheInfoButtonShowsAUnitGoodInTheSkillPanel) {
    boot();
    // Slot 6 sells a unit, which gives the info button something to show in the skill panel.
    openShop(6);
    ASSERT_TRUE(img().as<platform::Button>("shopstageinfo").enabled());
    tap("shopstageinfo");
    settle();
    EXPECT_TRUE(sparr().at("upgrade2stage").isShowing());
}

}  // namespace
}  // namespace game::test
