#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boot/BootFixture.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "support/PlayGame.h"

namespace game::test {
namespace {

using L = PlayerDataLayout;

// The built game, played by taps over a player's data the test seeds: the unit list and
// a skill level bought on it, and the relic screen (the scenario files).
class ProgressBinaryTest : public BootFixture {
protected:
    GameRun play(const core::Value& playdata, const std::string& scenario) {
        const std::string seed = "set Umbrafoldsysinfo playdata " + core::ValueJson::write(playdata).text + "\n";
        return playGame(folder, including(scenario, seed));
    }
    std::string errors() const { return readText(folder / "stderr.txt"); }
    // The `store` prints of a run, one a line.
    static std::vector<core::Value> printedStores(const std::string& out) {
        std::vector<core::Value> stores;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.front() == '{') stores.push_back(core::ValueJson::read(line));
        }
        return stores;
    }
    double gems(const core::Value& stored) const {
        return codec.ButtontoUse(stored.get("playdata").get(L::scalars).get(L::firstCurrency));
    }
    const BigInt codec{};
};

TEST_F(ProgressBinaryTest, TheUnitListSellsBossZeroTheNextLevelOfItsFirstSkill) {
    core::Value playdata = markedPlayerData();
    playdata[L::storyStates].set(2, 0);  // the third floor open: the unit list's button is enabled
    playdata[L::scalars].set(L::firstCurrency, codec.TakeButton(500));
    const GameRun run = play(playdata, "driven/unit_list_skill_purchase.txt");
    ASSERT_EQ(run.exitCode, 0) << errors();
    const auto stores = printedStores(run.out);
    ASSERT_EQ(stores.size(), 2u) << run.out;
    RegistryRig rig(folder / "tables");
    rig.sysinfo.data->loadBaseData(rig.sysinfo);
    const double price = codec.ButtontoUse(rig.sysinfo.data->bossSkillCost.get(0).get(0).get(1));
    ASSERT_GT(price, 0);
    EXPECT_EQ(gems(stores[0]), 500);
    EXPECT_EQ(gems(stores[1]), 500 - price) << "the level is paid in gems, in the same write";
}

TEST_F(ProgressBinaryTest, TheRelicScreenShowsTheRelicsOwned) {
    core::Value playdata = markedPlayerData();
    playdata[L::relicLevels].set(3, codec.TakeButton(1));
    playdata[L::relicLevels].set(7, codec.TakeButton(1));
    const GameRun run = play(playdata, "driven/relic_screen.txt");
    EXPECT_EQ(run.exitCode, 0) << errors();
}

}  // namespace
}  // namespace game::test
