/*
 * Drives the silent sound system and checks its log of calls, which stands in for audible output.
 * Requests pass a path check before they are logged, and music is then steered through the handle
 * that playMusic returns. A track's end takes two steps: finish marks it, and the following update
 * runs its completion callback.
 */
#include "platform/sound/SilentSoundSystem.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::SilentSoundSystem;
using platform::SoundSystem;
using Kind = SilentSoundSystem::Call::Kind;

namespace {

class SoundSystemTest : public ::testing::Test {
protected:
    // The handler captures the fixture and not the vector, so it looks up reports at the moment a
    // message arrives.
    SilentSoundSystem sound{[this](const std::string& m) { reports.push_back(m); }};
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(SoundSystemTest, PathsThatCouldLeaveTheAssetsFolderAreRefusedBeforeAnyBackendSeesThem) {
    for (const std::string path : {"", "/etc/passwd", "res/../../secret", "res/sound/../x.mp3", "res//a.mp3",
                                   "res\\sound\\a.mp3", "res/sound/a b.mp3", "res/sound/", "./res/a.mp3"}) {
        // The bad paths cover an empty one, an absolute one, dot segments, empty segments, a
        // backslash, a space and a missing file name.
        EXPECT_THROW(sound.playEffect(path), core::GameError) << path;
        EXPECT_THROW(sound.playMusic(path, 1, 0), core::GameError) << path;
    }
    EXPECT_TRUE(sound.calls().empty());
    sound.playEffect("res/sound/click.mp3");
    sound.playMusic("bgm.mp3", 0.6, SoundSystem::kLoopForever);
    EXPECT_EQ(sound.calls().size(), 2u);
}

TEST_F(SoundSystemTest, EffectsOverlapAndAreAllKeptInOrder) {
    sound.playEffect("res/sound/clear.mp3");
    sound.playEffect("res/sound/down.mp3");
    sound.playEffect("res/sound/down.mp3");
    ASSERT_EQ(sound.calls().size(), 3u);
    EXPECT_EQ(sound.calls()[0].path, "res/sound/clear.mp3");
    EXPECT_EQ(sound.calls()[2].path, "res/sound/down.mp3");
    EXPECT_EQ(sound.calls()[2].kind, Kind::Effect);
}

TEST_F(SoundSystemTest, MusicTracksHaveTheirOwnHandlesVolumesAndLoops) {
    const auto bgm = sound.playMusic("res/sound/bgm.mp3", 0.6, SoundSystem::kLoopForever);
    const auto boss = sound.playMusic("res/sound/boss.mp3", 7.0, 2);
    ASSERT_NE(bgm, 0);
    ASSERT_NE(boss, 0);
    EXPECT_NE(bgm, boss);
    EXPECT_EQ(sound.calls()[0].loops, SoundSystem::kLoopForever);
    EXPECT_EQ(sound.calls()[1].volume, 1.0);  // clamped
    // NaN compares false with every number, so a clamp made of plain comparisons could let it
    // through; it has to end up as silence.
    sound.setVolume(bgm, std::nan(""));
    EXPECT_EQ(sound.calls().back().kind, Kind::Volume);
    EXPECT_EQ(sound.calls().back().volume, 0.0);
    sound.stop(bgm);
    EXPECT_FALSE(sound.isPlaying(bgm));
    EXPECT_TRUE(sound.isPlaying(boss));
    // Ended tracks take no more orders.
    const auto count = sound.calls().size();
    sound.stop(bgm);
    sound.setVolume(bgm, 0.5);
    EXPECT_EQ(sound.calls().size(), count);
}

TEST_F(SoundSystemTest, CompletionComesWithTheNextUpdateAndNeverAfterAStop) {
    std::vector<std::string> ended;
    const auto first = sound.playMusic("fight1.mp3", 1, 0, [&] { ended.push_back("fight1"); });
    const auto second = sound.playMusic("fight2.mp3", 1, 0, [&] { ended.push_back("fight2"); });
    sound.finish(first);
    sound.finish(second);
    // The stop falls between finish and update, so it must also cancel a completion that is
    // already waiting.
    sound.stop(second);
    EXPECT_TRUE(ended.empty());
    sound.update();
    EXPECT_EQ(ended, std::vector<std::string>{"fight1"});
    EXPECT_FALSE(sound.isPlaying(first));
    // A completion is used up by the update that runs it, so a second update adds nothing.
    sound.update();
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(SoundSystemTest, ACompletionMayStartTheNextTrackAndAFailingOneIsReported) {
    SoundSystem::Music next = 0;
    // The callback calls playMusic from inside update, so update has to cope with its tracks
    // changing while it runs completions.
    const auto first = sound.playMusic("a.mp3", 1, 0, [&] { next = sound.playMusic("b.mp3", 1, 0); });
    // The exception must stay inside update and reach the report handler as text, without costing
    // the other track its completion.
    const auto broken = sound.playMusic("c.mp3", 1, 0, [] { throw std::runtime_error("boom"); });
    sound.finish(first);
    sound.finish(broken);
    sound.update();
    EXPECT_TRUE(sound.isPlaying(next));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("boom"), std::string::npos);
}
