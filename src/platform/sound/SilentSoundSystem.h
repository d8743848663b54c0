#pragma once

#include <string>
#include <vector>

#include "platform/sound/SoundSystem.h"

namespace platform {

// Plays nothing and remembers what it was asked: the backend of tests, of
// headless runs and of --mute. Music plays until stopped or `finish`ed.
class SilentSoundSystem : public SoundSystem {
public:
    struct Call {
        enum class Kind { Effect, Music, Volume, Stop } kind;
        std::string path;  // Effect and Music
        int channel = -1;  // Music, Volume and Stop
        double volume = 0;
        int loops = 0;
    };

    explicit SilentSoundSystem(core::ErrorSink report = {}) : SoundSystem(std::move(report)) {}

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Ends a playing track as if it had run out; its completion comes with the next update.
    void finish(Music music);

protected:
    void startEffect(const std::string& path) override;
    int startMusic(const std::string& path, double volume, int loops) override;
    void changeVolume(int channel, double volume) override;
    void stopChannel(int channel) override;
    std::vector<int> takeFinishedChannels() override;

private:
    std::vector<Call> calls_;
    std::vector<int> finished_;
    int nextChannel_ = 0;
};

}  // namespace platform
