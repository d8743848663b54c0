/*
 * Plays music and effects on a real SDL sound system over SDL's dummy audio driver and checks
 * missing files, track endings and full channels. The fixture lays out a sound folder with one
 * playable and one broken file, and collects every report. Nearly every test first makes sure it
 * was given the SDL system and not the silent one. Completions arrive through update(), so a test
 * has to keep calling it while a track plays.
 */
#include "platform/sdl/SdlSoundSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/TempFolder.h"

#include "platform/sound/SilentSoundSystem.h"
#include "platform/sound/ToneGenerator.h"

namespace fs = std::filesystem;
using platform::AssetFolder;
using platform::SdlSoundSystem;
using platform::SoundSystem;

namespace {

class SdlSoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder / "res" / "sound");
        // A real file, as short as the generated effect tone.
        std::ofstream(folder / "res" / "sound" / "short.wav", std::ios::binary) << platform::ToneGenerator::effect("x");
        std::ofstream(folder / "res" / "sound" / "broken.mp3", std::ios::binary) << "not a sound";
        sound = SdlSoundSystem::open(AssetFolder(folder), [this](const std::string& m) { reports.push_back(m); });
    }
    // Closes the device while the report list that its callback writes to still exists.
    void TearDown() override { sound.reset(); }

    // The dummy audio driver plays in real time.
    bool waitFor(const std::function<bool()>& done) {
        // Gives up after 300 steps of 10 ms, about three seconds, and returns whether the
        // condition holds by then.
        for (int i = 0; i < 300 && !done(); ++i) {
            sound->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    TempFolder scratch;
    // Initialised from scratch, so it must be declared after it.
    fs::path folder = scratch.path();
    std::vector<std::string> reports;
    std::unique_ptr<SoundSystem> sound;
};

}  // namespace

TEST_F(SdlSoundSystemTest, OpensOnTheDummyDriverAndRefusesASecondDevice) {
    ASSERT_NE(dynamic_cast<SdlSoundSystem*>(sound.get()), nullptr) << (reports.empty() ? "" : reports.front());
    std::vector<std::string> second;
    auto another = SdlSoundSystem::open(AssetFolder(folder), [&](const std::string& m) { second.push_back(m); });
    // With the device already taken, open() still returns a usable object, the silent system, and
    // reports once.
    EXPECT_NE(dynamic_cast<platform::SilentSoundSystem*>(another.get()), nullptr);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(SdlSoundSystemTest, MissingAndBrokenFilesPlayStandInTones) {
    ASSERT_NE(dynamic_cast<SdlSoundSystem*>(sound.get()), nullptr);
    sound->playEffect("res/sound/click.mp3");
    sound->playEffect("res/sound/click.mp3");
    sound->playEffect("res/sound/broken.mp3");
    EXPECT_EQ(reports.size(), 1u);  // only the broken file is worth a word
    EXPECT_THROW(sound->playEffect("../outside.wav"), core::GameError);
    // A missing track plays its stand-in until stopped.
    const auto track = sound->playMusic("res/sound/bgm.mp3", 0.6, SoundSystem::kLoopForever);
    EXPECT_TRUE(sound->isPlaying(track));
    sound->stop(track);
    EXPECT_FALSE(sound->isPlaying(track));
}

TEST_F(SdlSoundSystemTest, ATrackThatRunsOutCallsItsCompletionOnTheGamesThread) {
    ASSERT_NE(dynamic_cast<SdlSoundSystem*>(sound.get()), nullptr);
    const auto caller = std::this_thread::get_id();
    std::thread::id calledOn;
    int completions = 0;
    const auto track = sound->playMusic("res/sound/short.wav", 1, 1, [&] {
        calledOn = std::this_thread::get_id();
        ++completions;
    });
    // Zero means that no channel was given out.
    ASSERT_NE(track, 0);
    ASSERT_TRUE(waitFor([&] { return completions > 0; }));
    EXPECT_EQ(calledOn, caller);
    EXPECT_FALSE(sound->isPlaying(track));
    // The freed channel serves again, and a stopped track stays uncompleted.
    const auto next = sound->playMusic("res/sound/short.wav", 1, 0, [&] { ++completions; });
    sound->stop(next);
    // Longer than the track would have played.
    for (int i = 0; i < 40; ++i) {
        sound->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(SdlSoundSystemTest, EveryMusicChannelBusyIsReportedNotACrash) {
    ASSERT_NE(dynamic_cast<SdlSoundSystem*>(sound.get()), nullptr);
    // Endless tracks keep every channel taken, so the next call must get 0.
    for (int i = 0; i < SdlSoundSystem::kMusicChannels; ++i) {
        EXPECT_NE(sound->playMusic("res/sound/bgm.mp3", 0.2, SoundSystem::kLoopForever), 0);
    }
    EXPECT_EQ(sound->playMusic("res/sound/bgm.mp3", 0.2, SoundSystem::kLoopForever), 0);
    // The one report comes from the refused track, since a missing file is not reported.
    EXPECT_EQ(reports.size(), 1u);
}
