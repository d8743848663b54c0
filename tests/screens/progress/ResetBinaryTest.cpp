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

// The built game, run as a person runs it: a unit's skills reset from the unit list.
class ResetBinaryTest : public BootFixture {};

// The first floor's gift level is the player's: a reset of boss 0 keeps it and pays nothing for it.
TEST_F(ResetBinaryTest, AResetOfBossZeroAfterTheFirstWinKeepsItsGiftAndPaysNoGems) {
    core::Value playdata = markedPlayerData();
    playdata[L::scalars].set(L::firstCurrency, BigInt().TakeButton(0));
    playdata[L::bosses][0].set(0, BigInt().TakeButton(2));  // its start level and the gift
    playdata[L::storyStates].set(2, 1);                      // the unit list opens with the third floor
    const std::string script =
        "set Umbrafoldsysinfo playdata " + core::ValueJson::write(playdata).text + "\n"
        "set Umbrafoldsysinfo firstteach0 false\n"  // a player past the first hints
        "set Umbrafoldsysinfo songskill false\n"    // and past the first win's gift
        "watchdog 900\nframes 200\n"
        "expect store Umbrafoldsysinfo songskill false\n"
        "tap start\nframes 40\n"
        "tap up\nframes 70\n"
        "tap upgraboss0\nframes 70\n"
        "tap upgrade2stagereset\nframes 40\n"
        "tap resetstageyes\nframes 10\n" +
        stored("0.0", encoded(0)) + stored("4.0.0", encoded(2));
    const GameRun run = playGame(folder, script);
    EXPECT_EQ(run.exitCode, 0) << readText(folder / "stderr.txt");
}

}  // namespace
}  // namespace game::test
