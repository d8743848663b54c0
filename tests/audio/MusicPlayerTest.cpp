/*
 * Checks which music the player asks of the sound backend as the store's keys, the focus and the
 * stage's frames change. Tests write a key with set() or call focus(), advance frames so the
 * player can react, then read the recorded calls through started() and stops(). The calls pile up
 * until forget() or clearCalls(), so a test clears them before the step it wants to measure.
 */
#include "audio/MusicPlayer.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameError.h"
#include "platform/display/Stage.h"
#include "platform/sound/SilentSoundSystem.h"
#include "platform/store/StoreRegistry.h"

using core::Value;
using Call = platform::SilentSoundSystem::Call;

namespace {

// Both tables are indexed by track number, the value of "bgm", and must keep the same order: track
// 3 is "fight1.mp3" at 0.15.
const char* const kFiles[] = {"bgm.mp3", "bgm2.mp3", "boss.mp3", "fight1.mp3", "fight2.mp3", "fight3.mp3"};
const double kVolumes[] = {0.6, 0.18, 0.3, 0.15, 0.2, 0.2};

// The main store with the keys of every start, the runtime stage as host, and the
// silent backend recording what the player asks of it.
class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        stores = std::make_unique<platform::StoreRegistry>(folder.string(), [](const std::string&) {});
        store = &stores->open("Umbrafoldsysinfo");
        set("state", 0);
        set("soundoff", false);
        set("bgm", 0);
        set("battlestop", false);
        player.store = store;
    }

    void set(const char* key, Value value) { store->data()[key] = value; }
    // As the document class does once the game is ready.
    void loadAll(game::MusicPlayer& music) {
        music.loadBgm(*stage);
        music.loadBgm2(*stage);
        music.loadBoss(*stage);
        music.loadFight1(*stage);
        music.loadFight2(*stage);
        music.loadFight3(*stage);
    }
    void loadAll() { loadAll(player); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->advanceFrame();
    }
    // What the document class does on a change of focus.
    void focus(bool active) {
        // Only sets the state; the player acts on it in the next frame, so each test advances at
        // least one frame afterwards.
        player.sound = active;
        player.focusChanged.fill(true);
    }

    // The paths of the tracks started since the last look, and the number of stops.
    std::vector<std::string> started() {
        // Reading clears nothing: two looks without forget() between them return the same starts.
        std::vector<std::string> paths;
        for (const Call& call : sounds.calls()) {
            if (call.kind == Call::Kind::Music) paths.push_back(call.path);
        }
        return paths;
    }
    int stops() const {
        int n = 0;
        for (const Call& call : sounds.calls()) n += call.kind == Call::Kind::Stop;
        return n;
    }
    void forget() { sounds.clearCalls(); }

    TempFolder temp;
    std::filesystem::path folder = temp.path();
    std::unique_ptr<platform::StoreRegistry> stores;
    platform::Store* store = nullptr;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(540, 960);
    platform::SilentSoundSystem sounds;
    // Declared after `sounds` and `stage`, so it is destroyed before them: a player that goes
    // still stops its music and takes its listener off the stage.
    game::MusicPlayer player{sounds};
};

TEST_F(MusicPlayerTest, EachTrackLoopsItsOwnFileAtItsVolumeFromTheTargetsFolder) {
    struct Target {
        int state;
        const char* folder;
    };
    // Targets 0 and 1 expect the folder prefix, target 2 the bare file name. The keys are set
    // before the tracks load, since the chosen track starts during loading.
    for (const Target target : {Target{0, "res/sound/"}, Target{1, "res/sound/"}, Target{2, ""}}) {
        for (int track = 0; track < game::MusicPlayer::kTracks; ++track) {
            SCOPED_TRACE("target " + std::to_string(target.state) + ", track " + std::to_string(track));
            sounds.clearCalls();
            set("state", target.state);
            set("bgm", track);
            {
                // A player of its own in an inner scope, so that its destruction is recorded and
                // can be counted below. The fixture's player has loaded no track here and adds no
                // calls.
                game::MusicPlayer fresh{sounds};
                fresh.store = store;
                loadAll(fresh);
                frames(3);
                // Six tracks are loaded and three frames pass, yet a single call is expected: the
                // five tracks not chosen must not even ask for a stop.
                ASSERT_EQ(sounds.calls().size(), 1u);
                const Call& call = sounds.calls().front();
                EXPECT_EQ(call.kind, Call::Kind::Music);
                EXPECT_EQ(call.path, std::string(target.folder) + kFiles[track]);
                EXPECT_DOUBLE_EQ(call.volume, kVolumes[track]);
                EXPECT_EQ(call.loops, platform::SoundSystem::kLoopForever);
            }
            EXPECT_EQ(stops(), 1) << "a player that goes stops its music";
        }
    }
}

TEST_F(MusicPlayerTest, ChangingBgmStopsTheOldTrackAndStartsTheNewOneFromItsBeginning) {
    loadAll();
    // No frame has passed yet, so this start comes from the loading itself.
    ASSERT_EQ(started(), std::vector<std::string>{"res/sound/bgm.mp3"});
    forget();
    set("bgm", 3);
    frames(1);
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(started(), std::vector<std::string>{"res/sound/fight1.mp3"});
    forget();
    frames(30);
    EXPECT_TRUE(sounds.calls().empty()) << "a playing track is left alone";
    set("bgm", 0);
    frames(1);
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(started(), std::vector<std::string>{"res/sound/bgm.mp3"}) << "played again, not resumed";
}

TEST_F(MusicPlayerTest, SoundoffHoldsEveryTrackSilentUntilItIsCleared) {
    set("soundoff", true);
    loadAll();
    frames(10);
    // The change to track 4 below is also made in silence. Once "soundoff" is cleared, that track
    // starts and not track 0, which was chosen when the tracks loaded.
    EXPECT_TRUE(started().empty());
    set("bgm", 4);
    frames(10);
    EXPECT_TRUE(started().empty());
    set("soundoff", false);
    frames(1);
    EXPECT_EQ(started(), std::vector<std::string>{"res/sound/fight2.mp3"});
    forget();
    set("soundoff", true);
    frames(5);
    // One stop over five frames: a track that is already silent is not stopped again.
    EXPECT_EQ(stops(), 1);
    EXPECT_TRUE(started().empty());
}

TEST_F(MusicPlayerTest, BattlestopHoldsTrackOneAlone) {
    set("bgm", 1);
    loadAll();
    ASSERT_EQ(started(), std::vector<std::string>{"res/sound/bgm2.mp3"});
    forget();
    set("battlestop", true);
    frames(1);
    EXPECT_EQ(stops(), 1);
    set("bgm", 2);
    // "battlestop" is still set here, which is what shows that track 2 does not heed it. Going
    // back to track 1 below stays silent until the key is cleared.
    frames(1);
    EXPECT_EQ(started(), std::vector<std::string>{"res/sound/boss.mp3"}) << "other tracks ignore the request";
    forget();
    set("bgm", 1);
    frames(5);
    EXPECT_TRUE(started().empty());
    set("battlestop", false);
    frames(1);
    EXPECT_EQ(started(), std::vector<std::string>{"res/sound/bgm2.mp3"});
}

TEST_F(MusicPlayerTest, DeactivationStopsTheMusicAndActivationPlaysItAgain) {
    set("bgm", 5);
    loadAll();
    forget();
    focus(false);
    frames(1);
    EXPECT_EQ(stops(), 1);
    // With the sound off each of the six drivers clears its own flag, whether or not its track was
    // playing.
    for (bool flag : player.focusChanged) EXPECT_FALSE(flag) << "every driver handles a deactivation";
    frames(120);
    EXPECT_TRUE(started().empty()) << "silent for as long as the game is in the background";

    focus(true);
    frames(1);
    EXPECT_EQ(started(), std::vector<std::string>{"res/sound/fight3.mp3"});
    for (int track = 0; track < game::MusicPlayer::kTracks; ++track) {
        // On an activation only track 5 clears its flag; the other five stay true after the frame.
        EXPECT_EQ(player.focusChanged[track], track != 5) << "track " << track << ": only the chosen one is handled";
    }
}

TEST_F(MusicPlayerTest, AnActivationRestartsThePlayingTrackFromItsBeginning) {
    loadAll();
    forget();
    focus(true);
    frames(1);
    // The track was already playing, so the stop followed by a start of the same file shows a
    // restart, not a track left running.
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(started(), std::vector<std::string>{"res/sound/bgm.mp3"});
}

TEST_F(MusicPlayerTest, AnActivationWithSoundoffStaysSilent) {
    loadAll();
    focus(false);
    frames(1);
    set("soundoff", true);
    forget();
    focus(true);
    frames(10);
    EXPECT_TRUE(started().empty());
    // The chosen track uses up its flag even though "soundoff" keeps it from starting.
    EXPECT_FALSE(player.focusChanged[0]);
}

TEST_F(MusicPlayerTest, ATrackLoadsOnceAndNeedsTheStore) {
    loadAll();
    loadAll();
    frames(1);
    // A second driver for the same track would show up as a second start.
    EXPECT_EQ(started().size(), 1u);

    game::MusicPlayer storeless{sounds};
    EXPECT_THROW(storeless.loadBgm(*stage), core::GameError);
}

TEST_F(MusicPlayerTest, AGonePlayerHearsNoMoreFrames) {
    {
        // Loads just one track on the shared stage, where the fixture's player has loaded none, so
        // a listener left at the end could only be this player's.
        game::MusicPlayer shortLived{sounds};
        shortLived.store = store;
        shortLived.loadBgm(*stage);
    }
    forget();
    set("bgm", 1);
    frames(3);
    set("bgm", 0);
    frames(3);
    EXPECT_TRUE(sounds.calls().empty());
    EXPECT_FALSE(stage->hasEventListener(platform::event::EnterFrame));
}

}  // namespace
