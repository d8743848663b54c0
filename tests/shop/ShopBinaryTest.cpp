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
        return "set Umbrafoldsysinfo playdata " + core::ValueJson::write(playdata).text + "\n"
               "watchdog 900\nframes 200\n"
               "tap start\nframes 40\n"
               "tap shop\nframes 40\n";
    }
};

// Into the shop from the story floor list: an item bought twice, a third time refused,
// a boss bought and revealed in the box.
TEST_F(ShopBinaryTest, APlayerBuysAnItemRunsOutOfMoneyAndBuysABossFromTheFloorList) {
    const std::string script =
        intoTheShop(markedPlayerData()) +  // floor 4 open: the boss of good 12 is on sale
        "expect view shopstage visible 1\n"
        "tap shopthing0\ntap shopstagebuy\n" +
        stored("0.0", encoded(15)) + stored("8.0", encoded(4)) +
        "tap shopstagebuy\n" + stored("0.0", encoded(0)) +
        "tap shopstagebuy\n" + stored("0.0", encoded(0)) + stored("8.0", encoded(5)) +  // too little: refused
        "tap shopthing12\ntap shopstagebuy\n" + stored("0.6", encoded(10)) + stored("8.12", encoded(0)) +
        "frames 40\ntap Boxbox\n"
        "expect view Boxgettype tex \"mob024\"\n"
        "tap boxstageclose\nframes 40\n"
        "expect view boxstage visible 0\n"
        "expect view shopstage visible 1\n"
        "expect view shopthingsell12 visible 1\n"
        "tap shopstageclose\nframes 40\n"
        "expect view shopstage visible 0\n"
        "expect view floorstage visible 1\n";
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
        intoTheShop(playdata) +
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
