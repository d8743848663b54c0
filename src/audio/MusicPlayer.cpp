/*
 * Plays looping music by polling the main store on display frames instead of being told of
 * changes. Loading a track hangs a listener on its host, and each frame compares what the keys
 * allow now with what they allowed at the last look, so a track that stays allowed plays on
 * undisturbed. The store must be set before the first load, and the sound system must outlive the
 * player, whose destructor still stops tracks through it.
 */
#include "audio/MusicPlayer.h"

#include "core/GameError.h"
#include "platform/display/DisplayObject.h"
#include "platform/store/Store.h"

namespace game {

using core::Value;

namespace {

struct TrackFile {
    const char* file;
    double volume;
};

// Track n is the one that plays while `bgm` is n.
constexpr std::array<TrackFile, MusicPlayer::kTracks> kTrackFiles = {{
    {"bgm.mp3", 0.6},
    {"bgm2.mp3", 0.18},
    {"boss.mp3", 0.3},
    {"fight1.mp3", 0.15},
    {"fight2.mp3", 0.2},
    {"fight3.mp3", 0.2},
}};

// The only track that the battle's stop request holds.
constexpr int kBattleTrack = 1;
// The web build keeps its music files at the top of the assets.
constexpr int kWebTarget = 2;

}  // namespace

MusicPlayer::MusicPlayer(platform::SoundSystem& sounds) : sounds_(sounds) {}

MusicPlayer::~MusicPlayer() {
    for (int track = 0; track < kTracks; ++track) {
        stop(track);
        // The listener captures this player, so a host that outlives it must not keep it. A host
        // already gone fails the lock.
        if (auto host = tracks_[track].host.lock()) host->removeEventListener(tracks_[track].listener);
    }
}

void MusicPlayer::loadBgm(platform::DisplayObject& host) { load(0, host); }
void MusicPlayer::loadBgm2(platform::DisplayObject& host) { load(1, host); }
void MusicPlayer::loadBoss(platform::DisplayObject& host) { load(2, host); }
void MusicPlayer::loadFight1(platform::DisplayObject& host) { load(3, host); }
void MusicPlayer::loadFight2(platform::DisplayObject& host) { load(4, host); }
void MusicPlayer::loadFight3(platform::DisplayObject& host) { load(5, host); }

void MusicPlayer::load(int track, platform::DisplayObject& host) {
    Track& t = tracks_[track];
    if (t.loaded) return;
    if (!store) throw core::GameError("the music player has no store to read its keys from");
    // The listener is taken off again when the player goes, which needs a handle on the host.
    t.host = host.weak_from_this();
    if (t.host.expired()) throw core::GameError("a music track needs a host held by a shared pointer");
    // Set only after both checks, so a load that threw can be tried again.
    t.loaded = true;
    t.listener = host.addEventListener(platform::event::EnterFrame, [this, track](platform::Event&) { drive(track); });
    drive(track);
}

void MusicPlayer::drive(int track) {
    Track& t = tracks_[track];
    const bool allow = allowed(track);
    // Losing and regaining focus between two frames leaves `allow` and `wanted` both true; only
    // this flag then forces the restart. With `sound` on, a track that `bgm` does not pick keeps
    // its flag until it is picked.
    if (focusChanged[track]) {
        if (!sound) {
            focusChanged[track] = false;
        } else if (store->data().get("bgm").strictEquals(track)) {
            focusChanged[track] = false;
            stop(track);
            t.wanted = false;  // so it starts again from its beginning below
        }
    }
    if (!allow) {
        stop(track);
    } else if (!t.wanted) {
        start(track);
    }
    // Follows the keys, not the handle: if playMusic returns 0, the start is not repeated on every
    // frame.
    t.wanted = allow;
}

bool MusicPlayer::allowed(int track) const {
    const Value data = store->data();
    if (!sound || data.get("soundoff").isTruthy()) return false;
    if (track == kBattleTrack && data.get("battlestop").isTruthy()) return false;
    return data.get("bgm").strictEquals(track);
}

void MusicPlayer::start(int track) {
    stop(track);
    tracks_[track].playing =
        sounds_.playMusic(path(track), kTrackFiles[track].volume, platform::SoundSystem::kLoopForever);
}

void MusicPlayer::stop(int track) {
    Track& t = tracks_[track];
    if (t.playing) sounds_.stop(t.playing);
    t.playing = 0;
}

std::string MusicPlayer::path(int track) const {
    const std::string folder = store->data().get("state").strictEquals(kWebTarget) ? "" : "res/sound/";
    return folder + kTrackFiles[track].file;
}

}  // namespace game
