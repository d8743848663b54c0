#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/AssetFolder.h"
#include "platform/sound/SoundSystem.h"

struct Mix_Chunk;

namespace platform {

// Sound through SDL2_mixer. A file that does not exist yet, or cannot be decoded,
// plays a generated tone of its own pitch instead. Music has channels of its own,
// so effects never cut a track short.
class SdlSoundSystem : public SoundSystem {
public:
    static constexpr int kMusicChannels = 8;

    // The SDL backend when the audio device opens; otherwise the failure is reported
    // and a silent backend takes its place.
    static std::unique_ptr<SoundSystem> open(AssetFolder assets, core::ErrorSink report);
    ~SdlSoundSystem() override;

protected:
    void startEffect(const std::string& path) override;
    int startMusic(const std::string& path, double volume, int loops) override;
    void changeVolume(int channel, double volume) override;
    void stopChannel(int channel) override;
    std::vector<int> takeFinishedChannels() override;

private:
    SdlSoundSystem(AssetFolder assets, core::ErrorSink report);
    Mix_Chunk* chunk(const std::string& path, bool music);
    // Runs on the audio thread.
    static void channelFinished(int channel);

    AssetFolder assets_;
    std::map<std::pair<std::string, bool>, Mix_Chunk*> chunks_;
    bool musicBusy_[kMusicChannels] = {};
    std::mutex finishedMutex_;
    std::vector<int> finished_;  // guarded by finishedMutex_
};

}  // namespace platform
