#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/sound/SoundSystem.h"

namespace platform {
class DisplayObject;
class Store;
}  // namespace platform

namespace game {

// The six looping music tracks. The persisted `bgm` picks the one that plays;
// `soundoff` mutes them all and `battlestop` holds track 1. Each loaded track is
// driven by the frames of its host: whenever the keys allow it after they did not, it
// starts again from its beginning; when they no longer allow it, it stops.
//
// The player lives as long as the program; the document class hands it the main
// store and tells it of every change of focus.
class MusicPlayer {
public:
    static constexpr int kTracks = 6;

    explicit MusicPlayer(platform::SoundSystem& sounds);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    platform::Store* store = nullptr;  // the main store; set before any track loads
    // The application is in the foreground. In the background every track is silent:
    // frames go on there on the desktop, and the music must not come back by itself.
    bool sound = true;
    // focusChanged0 to focusChanged5: a change of focus that track n's driver has not
    // handled yet. The document class sets all six on every deactivation and activation.
    std::array<bool, kTracks> focusChanged{};

    // Each loads its track ("bgm.mp3", "bgm2.mp3", "boss.mp3", "fight1.mp3",
    // "fight2.mp3", "fight3.mp3": tracks 0 to 5) and drives it on the host's frames.
    // A track loads once; a second call does nothing.
    void loadBgm(platform::DisplayObject& host);
    void loadBgm2(platform::DisplayObject& host);
    void loadBoss(platform::DisplayObject& host);
    void loadFight1(platform::DisplayObject& host);
    void loadFight2(platform::DisplayObject& host);
    void loadFight3(platform::DisplayObject& host);

private:
    struct Track {
        bool loaded = false;
        bool wanted = false;  // the keys allowed it at the last look
        platform::SoundSystem::Music playing = 0;
        std::weak_ptr<platform::DisplayObject> host;
        platform::ListenerId listener = 0;
    };

    void load(int track, platform::DisplayObject& host);
    void drive(int track);
    bool allowed(int track) const;
    void start(int track);
    void stop(int track);
    std::string path(int track) const;

    platform::SoundSystem& sounds_;
    std::array<Track, kTracks> tracks_;
};

}  // namespace game
