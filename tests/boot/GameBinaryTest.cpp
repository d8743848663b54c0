/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * output, its error text and the files it leaves in the data folder. Each test has a temporary
 * folder of its own, and the runs within one test share it, so a later run starts from what an
 * earlier one saved or from what the test damaged in between. Scripted runs go through play(),
 * whose printed store is parsed back from JSON, while run() and the raw process calls serve the
 * cases that need a command line of their own.
 */
#include <gtest/gtest.h>

#include "support/PlayGame.h"
#include "support/ReadText.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "boot/GameDocument.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "platform/store/Store.h"
#include "support/FirstStartDefaults.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using core::Value;
using L = PlayerDataLayout;

// The built game, run as a person runs it.
class GameBinaryTest : public ::testing::Test {
protected:
    GameRun play(const std::string& script, const std::string& extraFlags = "") const {
        return playGame(folder, script, extraFlags);
    }
    std::string errors() const { return readText(folder / "stderr.txt"); }
    // The script file a run follows, as its errors name it.
    std::string script() const { return (folder / "script.txt").string(); }

    // Runs the game with a shell command line of its own; the exit code.
    int run(const std::string& arguments) const {
        // The redirection empties stderr.txt on every call, so errors() afterwards tells of this
        // run alone. Standard output is dropped, so a test that reads a printed store needs
        // play().
        const std::string command = std::string(UMBRAFOLD_GAME_BINARY) + " " + arguments + " >/dev/null 2>" +
                                    (folder / "stderr.txt").string();
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code, so the code has to be unpacked. The
        // -1 stands for an end without a normal exit and can't be mistaken for a real code, which
        // lies in 0 to 255.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder temp;
    // Members are initialised in the order they are declared, so temp must stay above this line.
    const fs::path folder = temp.path();
};

// Checks the shape of a new game's player data. A failed ASSERT here leaves only this function and
// the calling test goes on, but it does keep the lookups below from running on a value of the
// wrong shape.
void expectPlayerDataLayout(const Value& playdata) {
    ASSERT_TRUE(playdata.isArray());
    ASSERT_EQ(playdata.length(), L::subArrays);
    // Pairs of a sub-array's index and its exact length. The shop is checked apart, since it has
    // only a lower bound.
    const std::pair<int, std::size_t> lengths[] = {
        {L::scalars, L::scalarCount}, {L::storyStates, L::levels},    {L::storyTiers, L::levels},
        {L::encounterStars, L::levels}, {L::bosses, 6},                {L::monsters, 20},
        {L::relicLevels, L::relics},  {L::buildings, 20},             {L::encounterTiers, L::levels},
        {L::challengeBest, L::levels}, {L::challengePrizes, L::levels}};
    for (const auto& [sub, length] : lengths) EXPECT_EQ(playdata.get(sub).length(), length) << "sub-array " << sub;
    EXPECT_GE(playdata.get(L::shop).length(), static_cast<std::size_t>(L::itemKinds));
    const Value story = playdata.get(L::storyStates);
    EXPECT_EQ(story.get(0), Value(0)) << "the first story floor is open";
    for (int floor = 1; floor < L::levels; ++floor) EXPECT_EQ(story.get(floor), Value(-1));
    const Value bosses = playdata.get(L::bosses);
    EXPECT_TRUE(bosses.get(0).isArray()) << "boss 0 is owned";
    EXPECT_EQ(bosses.get(0).length(), static_cast<std::size_t>(L::skillTracks));
    // A boss not owned still has its slot, which is why the length above is 6 while slots 1 to 5
    // hold nothing.
    for (int boss = 1; boss < 6; ++boss) EXPECT_FALSE(bosses.get(boss).isPresent());
    for (int monster = 0; monster < 20; ++monster) EXPECT_FALSE(playdata.get(L::monsters).get(monster).isPresent());
}

TEST_F(GameBinaryTest, AFirstRunWritesTheDefaultsAndANewGameThatASecondRunKeeps) {
    const GameRun first =
        play("frames 120\nset Umbrafoldsysinfo soundoff true\nstore Umbrafoldsysinfo\n", "--lang zh-TW");
    ASSERT_EQ(first.exitCode, 0) << errors();
    const Value stored = core::ValueJson::read(first.out);
    // Chinese from the device language and the music switched off by the script; the
    // save version written by the end of the boot.
    const auto expected = FirstStartDefaults::with({{"chn", "chn"}, {"soundoff", true}});
    for (const auto& [name, value] : expected) EXPECT_EQ(stored.get(name), value) << name;
    EXPECT_EQ(stored.get("bigv"), Value("r115"));
    for (const char* flag : GameDocument::kHintFlags) EXPECT_EQ(stored.get(flag), Value(true)) << flag;
    expectPlayerDataLayout(stored.get("playdata"));

    // The device language differs from the first run's, so the stores can be equal only if the
    // saved language wins over the flag.
    const GameRun second = play("frames 120\nstore Umbrafoldsysinfo\n", "--lang en");
    ASSERT_EQ(second.exitCode, 0) << errors();
    const Value again = core::ValueJson::read(second.out);
    EXPECT_EQ(again, stored) << "every key kept, the language and the music setting included";
}

// A player's save damaged between two runs: the game starts, mends what it can,
// restores what it cannot, and says what it did in errors.log.
TEST_F(GameBinaryTest, ADamagedSaveIsMendedOrRestoredAndEveryStepIsInTheLog) {
    // This run only creates a sound save for the test to damage.
    ASSERT_EQ(play("frames 120\n").exitCode, 0) << errors();
    const fs::path data = folder / "data";
    const fs::path mainFile = data / "Umbrafoldsysinfo.json";
    // The stamp is read along with the value and written back unchanged, so the file differs from
    // a sound one only in the two damaged entries.
    auto saved = core::ValueJson::readStamped(readText(mainFile), platform::Store::kGenerationName);
    const BigInt codec;
    constexpr int relic = 2;
    // The level goes in through the codec, so it is well formed but out of range. The story state
    // below is damaged the other way, with text in place of a number.
    saved.value.get("playdata").get(L::relicLevels).set(relic, codec.TakeButton(-3));
    saved.value.get("playdata").get(L::storyStates).set(0, "open");
    std::ofstream(mainFile, std::ios::binary)
        << core::ValueJson::writeStamped(saved.value, platform::Store::kGenerationName, saved.stamp).text;

    const GameRun mended = play("frames 120\nstore Umbrafoldsysinfo\n");
    ASSERT_EQ(mended.exitCode, 0) << errors();
    const Value playdata = core::ValueJson::read(mended.out).get("playdata");
    EXPECT_EQ(codec.ButtontoUse(playdata.get(L::relicLevels).get(relic)), 0) << "no negative relic level";
    EXPECT_EQ(playdata.get(L::storyStates).get(0), Value(0)) << "the first floor stays open";
    const std::string log = readText(data / "errors.log");
    // The log names an entry by sub-array and index: relic 2 in sub-array 6 here, floor 0 in
    // sub-array 1 below.
    EXPECT_NE(log.find("playdata[6][2]: -3 is outside 0 to"), std::string::npos) << log;
    EXPECT_NE(log.find("playdata[1][0]: \"open\" where a number belongs"), std::string::npos) << log;

    // Now the main file is lost to a torn write: the backup store's copy comes back.
    std::ofstream(mainFile, std::ios::binary) << "{\"playdata\": [[\x01";
    // With the .bak file unreadable as well, neither file of the main store can supply the data.
    std::ofstream(data / "Umbrafoldsysinfo.json.bak", std::ios::binary) << "\xff\xfe";
    const GameRun restored = play("frames 120\nstore Umbrafoldsysinfo\n");
    ASSERT_EQ(restored.exitCode, 0) << errors();
    // Equality with the mended data shows that the backup holds the state after the repair, not
    // the damaged one or a new game.
    EXPECT_EQ(core::ValueJson::read(restored.out).get("playdata"), playdata);
    const std::string after = readText(data / "errors.log");
    for (const char* step : {"Umbrafoldsysinfo.json cannot be used", "the file begins: {\"playdata\": [[\\x01",
                             "restored from the backup store"}) {
        EXPECT_NE(after.find(step), std::string::npos) << step << "\n" << after;
    }
}

TEST_F(GameBinaryTest, AScriptErrorIsOneLineAndAFailingExit) {
    const GameRun run = play("frames 50\ntap nosuchpicture\nframes 10\n");
    EXPECT_NE(run.exitCode, 0);
    // The whole text is compared, so any further line of output would fail the test too.
    EXPECT_EQ(errors(), script() + ":2: no object named \"nosuchpicture\"\n");
}

TEST_F(GameBinaryTest, ABadFlagIsRefusedWithTheUsage) {
    const GameRun run = play("frames 1\n", "--target 9");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(errors().find("usage: umbrafold"), std::string::npos);
}

TEST_F(GameBinaryTest, AScriptThatIsAFolderIsAnErrorNotAnEmptyRun) {
    fs::create_directories(folder / "scripts");
    // play() takes the script as text, so a folder in its place has to be passed through run().
    EXPECT_EQ(run("--headless --data-dir " + (folder / "data").string() + " --script " + (folder / "scripts").string()), 1);
    EXPECT_NE(errors().find("is no script file"), std::string::npos) << errors();
}

// Started from a terminal with no display, the game must not run on unseen.
TEST_F(GameBinaryTest, WithoutADisplayAWindowedStartSaysSoAndFails) {
    // SDL_VIDEODRIVER is cleared too, since it could select a driver that needs no display. If the
    // game ran on, timeout would end it after 60 seconds with code 124, which fails the check for
    // 1 instead of hanging the test.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 " +
                                std::string(UMBRAFOLD_GAME_BINARY) + " --mute --data-dir " +
                                (folder / "data").string() + " >/dev/null 2>" + (folder / "stderr.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << errors();
    EXPECT_NE(errors().find("no display"), std::string::npos) << errors();
}

TEST_F(GameBinaryTest, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstIsKilled) {
    const fs::path data = folder / "data";
    const fs::path longScript = folder / "long.txt";
    // Enough frames to keep the first copy running until it is killed.
    std::ofstream(longScript) << "frames 1000000000\n";
    const std::string binary = UMBRAFOLD_GAME_BINARY;
    const std::string dataDir = data.string();
    const std::string scriptFile = longScript.string();
    // The pointers lead into binary, dataDir and scriptFile, so those strings must outlive the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv = {const_cast<char*>(binary.c_str()), const_cast<char*>("--headless"),
                               const_cast<char*>("--mute"), const_cast<char*>("--data-dir"),
                               const_cast<char*>(dataDir.c_str()), const_cast<char*>("--script"),
                               const_cast<char*>(scriptFile.c_str()), nullptr};
    pid_t first = 0;
    // Spawned without a shell, so the process id is the game's own and the kill below reaches the
    // game itself.
    ASSERT_EQ(posix_spawn(&first, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // The first copy holds the lock before it writes its store, 45 frames in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(data / "Umbrafoldsysinfo.json") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fs::exists(data / "Umbrafoldsysinfo.json"));

    const std::string second = "--headless --data-dir " + dataDir + " --script " + scriptFile;
    EXPECT_EQ(run(second), 1);
    EXPECT_NE(errors().find("another copy of the game is running on the data folder " + dataDir), std::string::npos)
        << errors();

    // SIGKILL can't be caught, so the first copy gets no chance to clean up. The last run then
    // shows that the lock does not outlive its process.
    ASSERT_EQ(::kill(first, SIGKILL), 0);
    int status = 0;
    // Waiting until the process has really ended keeps the next start from racing with it for the
    // folder.
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFSIGNALED(status));
    const fs::path shortScript = folder / "short.txt";
    std::ofstream(shortScript) << "frames 50\n";
    EXPECT_EQ(run("--headless --data-dir " + dataDir + " --script " + shortScript.string()), 0) << errors();
}

// The title-logo gift's scenario, read further: the store it prints before the sixth
// touch, and the one line of a wrong expectation after it.
TEST_F(GameBinaryTest, TheLogoGiftScenarioGivesNothingForFiveTouches) {
    const GameRun run = play(including("title_logo_gift.txt"));
    ASSERT_EQ(run.exitCode, 0) << errors();
    EXPECT_EQ(errors(), "");
    const Value beforeTheSixth = core::ValueJson::read(run.out);
    EXPECT_FALSE(beforeTheSixth.get("playdata").get(L::bosses).get(1).isPresent()) << "five touches give nothing";
}

TEST_F(GameBinaryTest, AWrongExpectationFailsTheRunWithOneLine) {
    // Levels are stored encoded, so the expected value goes through the same codec and is written
    // as the JSON text that the script compares.
    const std::string levelTwo = core::ValueJson::write(BigInt().TakeButton(core::Value(2))).text;
    // The first skill level of boss 1, which the gift grants.
    const std::string giftedLevel = "playdata." + std::to_string(L::bosses) + ".1.0";
    const GameRun run =
        play(including("title_logo_gift.txt") + "expect store Umbrafoldsysinfo " + giftedLevel + " " + levelTwo + "\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::string message = errors();
    // A result of 0 from rfind with start 0 means that the message begins with this text. The
    // value found is left open except for its opening bracket.
    EXPECT_EQ(message.rfind(script() + ":2: expect store Umbrafoldsysinfo " + giftedLevel + ": found [", 0), 0u)
        << message;
    EXPECT_NE(message.find("], expected " + levelTwo + "\n"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(GameBinaryTest, ARunLongerThanItsWatchdogFails) {
    const GameRun run = play("watchdog 100\nframes 60\nframes 60\nstore Umbrafoldsysinfo\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(errors(), script() + ":3: the watchdog set on " + script() + ":1 ran out: more frames than it allows\n");
    EXPECT_EQ(run.out, "") << "the run ends where the watchdog ran out";
}

}  // namespace
}  // namespace game::test
