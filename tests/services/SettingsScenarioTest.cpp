#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/ValueJson.h"
#include "support/LoopbackHttpServer.h"
#include "support/PlayGame.h"
#include "support/ReadText.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

// The `store` prints of a run, one JSON object a line.
std::vector<core::Value> printedStores(const std::string& out) {
    std::vector<core::Value> stores;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') stores.push_back(core::ValueJson::read(line));
    }
    return stores;
}

// A player, by taps alone on the built game: the settings from the title, the music
// muted, a gift code sent to a real server on this machine, then the language switched,
// which builds the scene again in Chinese with the player's data intact.
TEST(SettingsScenarioTest, MuteTheMusicRedeemACodeAndSwitchTheLanguage) {
    ::test::LoopbackHttpServer server([](const std::string&) { return ::test::LoopbackHttpServer::Reply{200, "G"}; });
    TempFolder temp;
    const GameRun run =
        playGame(temp.path(), including("driven/settings_gift_language.txt"), "--mute --server " + server.address());
    ASSERT_EQ(run.exitCode, 0) << readText(temp.path() / "stderr.txt");
    EXPECT_EQ(server.paths().size(), 1u) << "one code sent";
    const auto stores = printedStores(run.out);
    ASSERT_EQ(stores.size(), 2u) << run.out;
    EXPECT_EQ(core::ValueJson::write(stores[0].get("playdata")).text,
              core::ValueJson::write(stores[1].get("playdata")).text)
        << "the new scene keeps the player's data, the gift included";
}

}  // namespace
}  // namespace game::test
