#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

// The SDL copies of our textures for one SDL renderer, keyed by the Texture's
// address (checked against its serial, so a new texture at a freed one's address
// gets a fresh copy). Smooth and pixelated drawing each get their own copy: SDL's
// scale mode belongs to the texture and would change draws already queued.
// Copies unused for a while are freed, so texts that change and scenes that are
// rebuilt do not pile up.
class SdlTextureCache {
public:
    static constexpr std::uint64_t kIdleFramesBeforeFree = 300;

    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null for an empty texture or when SDL cannot make one.
    SDL_Texture* get(const Texture& texture, bool smooth);
    // Marks a frame's end (after the frame is drawn) and frees what has been idle too long.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t serial = 0;
        SDL_Texture* copies[2] = {nullptr, nullptr};  // pixelated, smooth
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* upload(const Texture& texture, bool smooth);
    static void release(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::vector<Entry> retired_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
