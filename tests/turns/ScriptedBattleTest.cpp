#include "turns/RunStateFixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "shop/ShopCatalogue.h"
#include "support/PlayGame.h"
#include "support/ReadText.h"
#include "support/TempFolder.h"

extern char** environ;

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Floor 1 played through the game binary as a person plays it: into the battle by the
// floor screens' taps, the core selected, a monster summoned beside it and walked two
// tiles, the turn ended; then the same run killed once the end of the turn is saved,
// started again and continued by the title's renew button.
class ScriptedBattleTest : public RunStateFixture {
protected:
    // A new game that owns the first monster, so the core has something to summon.
    core::Value ownsFirstMonster() {
        core::Value player = data().newPlayerData();
        const core::Value levels = core::Value::array();
        for (int track = 0; track < L::skillTracks; ++track) levels.push(sysinfo.codec->TakeButton(0));
        player.get(L::monsters).set(0, levels);
        return player;
    }
    std::string playerData() { return core::ValueJson::write(ownsFirstMonster()).text; }
    std::string firstTurn() {
        return including("driven/first_turn.txt", "set Umbrafoldsysinfo playdata " + playerData() + "\n");
    }
    // The unit containers of a dump of the board: name, x and y, one a line, by name
    // (the board build stacks them by list, a summon on top).
    static std::string units(const std::string& dump) {
        static const std::regex unit(R"(^\s*((mob|building|hero|herobuilding|neutralbuilding)stage\d+) container tex=- x=(\S+) y=(\S+))");
        std::istringstream in(dump);
        std::set<std::string> found;
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (std::regex_search(line, m, unit)) found.insert(m[1].str() + " " + m[3].str() + " " + m[4].str());
        }
        std::string out;
        for (const std::string& line : found) out += line + "\n";
        return out;
    }
    static std::string lastDump(const std::string& out) { return out.substr(out.rfind("Peoplestage container")); }
    // The board dumped just before the press of end turn, whose save follows it.
    static std::string beforeThePress(const std::string& out) {
        const auto press = out.find("\n{");
        const auto dump = out.rfind("Peoplestage container", press);
        return press == std::string::npos || dump == std::string::npos ? "" : out.substr(dump, press - dump);
    }
    TempFolder game;
};

TEST_F(ScriptedBattleTest, FloorOneByTapsThenKilledAndRenewed) {
    const GameRun played = playGame(game.path(), firstTurn());
    ASSERT_EQ(played.exitCode, 0) << readText(game.path() / "stderr.txt");
    const std::string atThePress = units(beforeThePress(played.out));
    ASSERT_NE(atThePress.find("mobstage1 562.5 975"), std::string::npos) << "the summoned monster two tiles up";

    // The same turn again, held open after the press until it is killed.
    TempFolder killed;
    std::ofstream(killed.path() / "script.txt") << firstTurn() << "watchdog 1000000000\nframes 1000000000\n";
    const std::string binary = UMBRAFOLD_GAME_BINARY, dataDir = (killed.path() / "data").string(),
                      script = (killed.path() / "script.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = {const_cast<char*>(binary.c_str()), const_cast<char*>("--headless"), const_cast<char*>("--mute"),
                               const_cast<char*>("--data-dir"), const_cast<char*>(dataDir.c_str()),
                               const_cast<char*>("--script"), const_cast<char*>(script.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    const fs::path saved = killed.path() / "data" / "Umbrafoldsysinfo.json";
    while (readText(saved).find("\"gamedata\"") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "it was still playing when it was killed";
    ASSERT_NE(readText(saved).find("\"gamedata\""), std::string::npos) << "the press of end turn saved the battle";

    const GameRun resumed = playGame(killed.path(), including("driven/renew.txt"));
    ASSERT_EQ(resumed.exitCode, 0) << readText(killed.path() / "stderr.txt");
    EXPECT_EQ(units(lastDump(resumed.out)), atThePress) << "the board as it stood at the press of end turn";
}

// The recovery panel covers the battle bar's shop button, so it carries a buy button of
// its own: with none left its use is off; the shop comes up over it, a purchase there
// shows on the panel, and the use then heals.
TEST_F(ScriptedBattleTest, TheRecoveryPanelBuysItsItemInTheShopAndThenUsesIt) {
    core::Value player = ownsFirstMonster();
    player.get(L::shop).set(ShopCatalogue::kRecoveryItem, sysinfo.codec->TakeButton(0));  // no recovery item
    const auto held = [this](int count) {
        return "expect store Umbrafoldsysinfo playdata." + std::to_string(L::shop) + "." +
               std::to_string(ShopCatalogue::kRecoveryItem) + " " +
               core::ValueJson::write(sysinfo.codec->TakeButton(count)).text + "\n";
    };
    const std::string script =
        including("driven/summon.txt", "set Umbrafoldsysinfo playdata " + core::ValueJson::write(player).text + "\n") +
        "tap mobstage1\nframes 40\n"
        "tap uihuifu\nframes 10\n"
        "expect view UIhuifustage visible 1\n"
        "dump UIhuifustage\n"
        "tap huifuyes\nframes 10\n"
        "expect view UIhuifustage visible 1\n" + held(0) +
        "tap UIhuifustagebuy\nframes 40\n"
        "expect view shopstage visible 1\n"
        "tap shopthing4\ntap shopstagebuy\n" + held(1) +
        "tap shopstageclose\nframes 40\n"
        "expect view shopstage visible 0\n"
        "expect view UIhuifustage visible 1\n"
        "dump UIhuifustage\n"
        "tap huifuyes\nframes 10\n"
        "expect view UIhuifustage visible 0\n" + held(0);
    const GameRun run = playGame(game.path(), script);
    ASSERT_EQ(run.exitCode, 0) << readText(game.path() / "stderr.txt");
    // The count's glyphs shown, as the two dumps of the panel have them.
    const auto count = [](const std::string& dump) {
        static const std::regex glyph(R"(tex=(num\d[wr]) [^\n]*visible=1)");
        std::string glyphs;
        for (auto m = std::sregex_iterator(dump.begin(), dump.end(), glyph); m != std::sregex_iterator(); ++m) {
            glyphs += (*m)[1].str();
        }
        return glyphs;
    };
    const auto second = run.out.rfind("UIhuifustage container");
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(count(run.out.substr(0, second)), "num0r") << "none left: the count in red";
    EXPECT_EQ(count(run.out.substr(second)), "num1w") << "the purchase shows on the panel";
}

}  // namespace
}  // namespace game::test
