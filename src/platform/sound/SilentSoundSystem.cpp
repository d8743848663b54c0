/*
 * Plays nothing: it logs requests in calls_ and gives each track a new channel number, while
 * finish puts a track's channel on the list that takeFinishedChannels hands over and empties.
 */
#include "platform/sound/SilentSoundSystem.h"

#include <algorithm>
#include <utility>

namespace platform {

void SilentSoundSystem::finish(Music music) {
    const int channel = channelOf(music);
    // A negative channel is ignored, and finishing a track twice before the list is taken reports
    // it once.
    if (channel >= 0 && std::find(finished_.begin(), finished_.end(), channel) == finished_.end()) {
        finished_.push_back(channel);
    }
}

void SilentSoundSystem::startEffect(const std::string& path) {
    calls_.push_back({Call::Kind::Effect, path});
}

int SilentSoundSystem::startMusic(const std::string& path, double volume, int loops) {
    const int channel = nextChannel_++;
    calls_.push_back({Call::Kind::Music, path, channel, volume, loops});
    return channel;
}

void SilentSoundSystem::changeVolume(int channel, double volume) {
    calls_.push_back({Call::Kind::Volume, {}, channel, volume});
}

void SilentSoundSystem::stopChannel(int channel) {
    // Drops an end not yet taken, so the stopped channel is not reported as finished as well.
    std::erase(finished_, channel);
    calls_.push_back({Call::Kind::Stop, {}, channel});
}

std::vector<int> SilentSoundSystem::takeFinishedChannels() {
    return std::exchange(finished_, {});
}

}  // namespace platform
