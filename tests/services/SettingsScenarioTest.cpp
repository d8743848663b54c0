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
    const std::string script =
        "frames 90\n"
        "watchdog 3000\n"
        "tap setting\n"
        "frames 40\n"
        "expect view settingstage visible 1\n"
        "tap sound\n"
        "expect store Umbrafoldsysinfo soundoff true\n"
        "tap settingkey\n"
        "frames 70\n"
        "expect view keystage visible 1\n"
        "tap keyyes\n"
        "frames 300\n"  // the server's answer arrives on one of these frames
        "expect view boxstage visible 1\n"
        "expect view keystage visible 0\n"
        "frames 40\n"
        "tap Boxbox\n"
        "tap boxstageclose\n"
        "frames 40\n"
        "store Umbrafoldsysinfo\n"
        "tap setting\n"
        "frames 40\n"
        "tap language\n"
        "frames 120\n"
        "expect store Umbrafoldsysinfo chn \"chn\"\n"
        "expect store Umbrafoldsysinfo soundoff true\n"
        "expect view startstage visible 1\n"
        "store Umbrafoldsysinfo\n";
    const GameRun run = playGame(temp.path(), script, "--mute --server " + server.address());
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
