#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameError.h"

namespace platform {

// Sound effects and music. Paths are relative to the assets folder, as the game
// names them ("res/sound/click.mp3"), and are checked before any backend sees them:
// a path that could leave the folder throws core::GameError.
//
// Effects are fire-and-forget and overlap. Music plays on channels of its own,
// each with a volume and a loop count, until it ends or is stopped; its end is
// announced through the completion callback from `update`, which the frame loop
// calls on the game's thread, never from the audio thread.
class SoundSystem {
public:
    using Music = int;                     // a playing track; 0 is none
    static constexpr int kLoopForever = -1;

    explicit SoundSystem(core::ErrorSink report) : report_(std::move(report)) {}
    virtual ~SoundSystem() = default;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    void playEffect(const std::string& path);
    // `loops` is how many times the track plays again after the first time, or
    // kLoopForever. `volume` is 0 to 1. Gives 0 when no channel could play it.
    Music playMusic(const std::string& path, double volume, int loops, std::function<void()> onComplete = {});
    void setVolume(Music music, double volume);
    // Ends the track without calling its completion; stopping an ended track does nothing.
    void stop(Music music);
    bool isPlaying(Music music) const { return tracks_.contains(music); }

    // Calls the completion of every track that has ended since the last update.
    void update();

protected:
    // Backends start the sound and return a channel handle of their own (negative:
    // could not play). A channel is not handed out again before its end has been
    // taken by `takeFinishedChannels`, and a stopped channel is never reported ended.
    virtual void startEffect(const std::string& path) = 0;
    virtual int startMusic(const std::string& path, double volume, int loops) = 0;
    virtual void changeVolume(int channel, double volume) = 0;
    virtual void stopChannel(int channel) = 0;
    // The channels whose music has ended; called once by `update`.
    virtual std::vector<int> takeFinishedChannels() = 0;

    int channelOf(Music music) const;  // -1 when not playing
    void report(const std::string& message) const {
        if (report_) report_(message);
    }

private:
    struct Track {
        int channel;
        std::function<void()> onComplete;
    };

    static double clampVolume(double volume);

    core::ErrorSink report_;
    std::map<Music, Track> tracks_;
    Music nextMusic_ = 1;
};

}  // namespace platform
