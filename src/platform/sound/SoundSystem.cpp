/*
 * Checks and limits what the game asks for, passes it to the backend's virtual methods and keeps a
 * table from music handle to backend channel. playMusic adds an entry; stop or update takes it
 * out, so a handle without one is a track that is over. Handles count up while channels may be
 * reused, so an old handle does not reach a newer track on the same channel.
 */
#include "platform/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/app/AssetFolder.h"

namespace platform {

// NaN is tested first because std::clamp would pass it through.
double SoundSystem::clampVolume(double volume) {
    return std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
}

void SoundSystem::playEffect(const std::string& path) {
    AssetFolder::checkRelative(path);
    startEffect(path);
}

SoundSystem::Music SoundSystem::playMusic(const std::string& path, double volume, int loops,
                                          std::function<void()> onComplete) {
    AssetFolder::checkRelative(path);
    // Any loop count below -1 becomes kLoopForever: -5 is passed on as -1.
    const int channel = startMusic(path, clampVolume(volume), std::max(loops, kLoopForever));
    if (channel < 0) return 0;
    const Music music = nextMusic_++;
    tracks_.emplace(music, Track{channel, std::move(onComplete)});
    return music;
}

void SoundSystem::setVolume(Music music, double volume) {
    if (auto it = tracks_.find(music); it != tracks_.end()) changeVolume(it->second.channel, clampVolume(volume));
}

void SoundSystem::stop(Music music) {
    auto it = tracks_.find(music);
    if (it == tracks_.end()) return;
    // Copied out because the erase invalidates `it`.
    const int channel = it->second.channel;
    tracks_.erase(it);
    stopChannel(channel);
}

int SoundSystem::channelOf(Music music) const {
    auto it = tracks_.find(music);
    return it == tracks_.end() ? -1 : it->second.channel;
}

void SoundSystem::update() {
    std::vector<std::function<void()>> completions;
    for (int channel : takeFinishedChannels()) {
        auto it = std::find_if(tracks_.begin(), tracks_.end(),
                               [channel](const auto& entry) { return entry.second.channel == channel; });
        if (it == tracks_.end()) continue;  // stopped before its end was seen
        // Moved out before the erase destroys the track; a completion may itself call playMusic or
        // stop, which change the map.
        if (it->second.onComplete) completions.push_back(std::move(it->second.onComplete));
        tracks_.erase(it);
    }
    // Completions may start new tracks, so they run after the bookkeeping.
    for (auto& complete : completions) {
        // Caught one by one, so a completion that throws does not keep the later ones from
        // running.
        try {
            complete();
        } catch (const std::exception& error) {
            report(std::string("music completion failed: ") + error.what());
        } catch (...) {
            report("music completion failed");
        }
    }
}

}  // namespace platform
