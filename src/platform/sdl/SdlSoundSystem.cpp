/*
 * Plays effects and music through SDL_mixer, with music on the lowest, reserved channels and
 * effects on whatever other channel is free. Sounds are loaded at first use and kept until
 * destruction. When a music channel ends, SDL_mixer's callback only queues its number under a
 * mutex; the channel becomes free for new music once takeFinishedChannels collects it or
 * stopChannel ends it.
 */
#include "platform/sdl/SdlSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>

#include "platform/sound/SilentSoundSystem.h"
#include "platform/sound/ToneGenerator.h"

namespace platform {

namespace {

constexpr int kFirstEffectChannels = 24;
constexpr int kMostChannels = 64;

// SDL_mixer's end-of-channel callback takes no user pointer.
std::atomic<SdlSoundSystem*> active{nullptr};

int mixVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SoundSystem> SdlSoundSystem::open(AssetFolder assets, core::ErrorSink report) {
    auto silent = [&](const std::string& why) -> std::unique_ptr<SoundSystem> {
        if (report) report("no sound: " + why);
        return std::make_unique<SilentSoundSystem>(report);
    };
    // The callback can reach just one object, through the global pointer, so a second system
    // opened meanwhile is a silent one.
    if (active.load()) return silent("the audio device is already in use by this game");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the shutdown call, which could replace it.
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(why);
    }
    return std::unique_ptr<SoundSystem>(new SdlSoundSystem(std::move(assets), std::move(report)));
}

SdlSoundSystem::SdlSoundSystem(AssetFolder assets, core::ErrorSink report)
    : SoundSystem(std::move(report)), assets_(std::move(assets)) {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(kMusicChannels + kFirstEffectChannels);
    // Reserved channels are passed over when SDL_mixer picks a free one, so effects cannot land on
    // a music channel.
    Mix_ReserveChannels(kMusicChannels);
    active = this;
    Mix_ChannelFinished(&SdlSoundSystem::channelFinished);
}

SdlSoundSystem::~SdlSoundSystem() {
    // The callback is unhooked before the halt, so halting queues no ends into an object being
    // destroyed. Chunks are freed once nothing plays them and while the mixer is still open.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    active = nullptr;
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// May run on SDL's audio thread, so it touches nothing but the locked queue and leaves musicBusy_
// to the other methods. Ends of effect channels are dropped, as nothing waits for them.
void SdlSoundSystem::channelFinished(int channel) {
    SdlSoundSystem* self = active.load();
    if (!self || channel < 0 || channel >= kMusicChannels) return;
    std::lock_guard lock(self->finishedMutex_);
    self->finished_.push_back(channel);
}

Mix_Chunk* SdlSoundSystem::chunk(const std::string& path, bool music) {
    const auto key = std::make_pair(path, music);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;

    Mix_Chunk* loaded = nullptr;
    const std::filesystem::path file = assets_.resolve(path);
    std::error_code missing;
    // A file that does not exist goes to the tone without a report; one that exists but cannot be
    // opened or decoded is reported first.
    if (std::filesystem::is_regular_file(file, missing)) {
        // The file is closed here, not by SDL_mixer, which forgets to when it cannot decode it.
        if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
            loaded = Mix_LoadWAV_RW(stream, 0);
            SDL_RWclose(stream);
        }
        if (!loaded) report("cannot play " + file.string() + " (" + Mix_GetError() + "); playing a stand-in tone");
    }
    if (!loaded) {
        const std::string wav = music ? ToneGenerator::music(path) : ToneGenerator::effect(path);
        loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!loaded) report("cannot make a stand-in tone for " + path + ": " + Mix_GetError());
    }
    // A failed load is stored as null too, so it is neither retried nor reported again.
    chunks_.emplace(key, loaded);
    return loaded;
}

void SdlSoundSystem::startEffect(const std::string& path) {
    Mix_Chunk* sound = chunk(path, false);
    if (!sound) return;
    if (Mix_PlayChannel(-1, sound, 0) >= 0) return;
    // Every effect channel is busy: make room rather than drop the sound.
    const int channels = Mix_AllocateChannels(-1);
    // At the limit the effect is dropped; below it the count doubles up to the cap, so 40 channels
    // would become 64, not 80.
    if (channels >= kMostChannels) return;
    Mix_AllocateChannels(std::min(channels * 2, kMostChannels));
    Mix_PlayChannel(-1, sound, 0);
}

int SdlSoundSystem::startMusic(const std::string& path, double volume, int loops) {
    Mix_Chunk* sound = chunk(path, true);
    if (!sound) return -1;
    // A slot counts as busy until its end has been collected, even if the track has already run
    // out; otherwise a stale end could be taken for that of the new track.
    bool* slot = std::find(std::begin(musicBusy_), std::end(musicBusy_), false);
    if (slot == std::end(musicBusy_)) {
        report("no free music channel for " + path);
        return -1;
    }
    const int channel = static_cast<int>(slot - std::begin(musicBusy_));
    // Set before playing, so the track does not start at the volume the channel had last.
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, sound, loops) < 0) {
        report("cannot play " + path + ": " + Mix_GetError());
        return -1;
    }
    *slot = true;
    return channel;
}

void SdlSoundSystem::changeVolume(int channel, double volume) { Mix_Volume(channel, mixVolume(volume)); }

void SdlSoundSystem::stopChannel(int channel) {
    // Halting calls the end callback before it returns, and so does a track that
    // ran out just before: after it, no end of this track can still arrive.
    Mix_HaltChannel(channel);
    {
        std::lock_guard lock(finishedMutex_);
        std::erase(finished_, channel);
    }
    musicBusy_[channel] = false;
}

std::vector<int> SdlSoundSystem::takeFinishedChannels() {
    std::vector<int> ended;
    {
        std::lock_guard lock(finishedMutex_);
        ended.swap(finished_);
    }
    // Only now can startMusic reuse these channels, as their ends are out of the queue and on
    // their way to the caller.
    for (int channel : ended) musicBusy_[channel] = false;
    return ended;
}

}  // namespace platform
