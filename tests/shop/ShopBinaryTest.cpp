#include <gtest/gtest.h>

#include <string>

#include "boot/BootFixture.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "support/PlayGame.h"
#include "support/SaveScript.h"

namespace game::test {
namespace {

using L = PlayerDataLayout;

// The built game, run as a person runs it, in the shop.
class ShopBinaryTest : public BootFixture {
protected:
    // The script's start: a player with this data, 30 gems and 50 crystals, goes into the
    // shop from the story floor list.
    static std::string intoTheShop(core::Value playdata) {
        playdata[L::scalars].set(L::firstCurrency, BigInt().TakeButton(30));
        playdata[L::scalars].set(L::secondCurrency, BigInt().TakeButton(50));
        return "set Umbrafoldsysinfo playdata " + core::ValueJson::write(playdata).text + "\n";
    }
};

// Into the shop from the story floor list: an item bought twice, a third time refused,
// a boss bought and revealed in the box (the scenario file).
TEST_F(ShopBinaryTest, APlayerBuysAnItemRunsOutOfMoneyAndBuysABossFromTheFloorList) {
    // Floor 4 open: the boss of good 12 is on sale.
    const std::string script = including("driven/shop_from_the_floor_list.txt", intoTheShop(markedPlayerData()));
    const GameRun run = playGame(folder, script);
    EXPECT_EQ(run.exitCode, 0) << readText(folder / "stderr.txt");
}

// An old save: monster 16 owned without the mark of its good, an item at its cap. The
// good shows sold, and neither it nor the item takes money.
TEST_F(ShopBinaryTest, AnOwnedUnitIsNotSoldAgainAndAnItemAtItsCapIsNotSold) {
    core::Value playdata = markedPlayerData();
    playdata[L::monsters].set(16, core::ValueJson::read("[" + encoded(3) + "," + encoded(2) + "," + encoded(1) + "," +
                                                         encoded(1) + "]"));
    playdata[L::shop].set(0, BigInt().TakeButton(99999));
    playdata[L::storyStates].set(2, 1);  // the floor that puts good 6 on sale
    const std::string script =
        including("common/into_the_shop.txt", intoTheShop(playdata)) +
        "expect view shopthingsell6 visible 1\n"
        "tap shopthing6\ntap shopstagebuy\n" +
        stored("0.6", encoded(50)) + stored("5.16.0", encoded(3)) +
        "expect view boxstage visible 0\n"
        "tap shopthing0\ntap shopstagebuy\n" +
        stored("0.0", encoded(30)) + stored("8.0", encoded(99999));
    const GameRun run = playGame(folder, script);
    EXPECT_EQ(run.exitCode, 0) << readText(folder / "stderr.txt");
}

}  // namespace
}  // namespace game::test
