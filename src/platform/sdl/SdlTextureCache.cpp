/*
 * Uploads a texture the first time it is asked for with each scaling and hands back that copy on
 * later draws while the serial still matches. get stamps an entry with the current frame;
 * endFrame, called once the frame is drawn, destroys the retired copies and at intervals sweeps
 * out idle entries.
 */
#include "platform/sdl/SdlTextureCache.h"

namespace platform {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [texture, entry] : entries_) release(entry);
    for (Entry& entry : retired_) release(entry);
}

void SdlTextureCache::release(Entry& entry) {
    for (SDL_Texture*& copy : entry.copies) {
        if (copy) SDL_DestroyTexture(copy);
        copy = nullptr;
    }
}

SDL_Texture* SdlTextureCache::get(const Texture& texture, bool smooth) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    Entry& entry = entries_[&texture];
    if (entry.serial != texture.serial()) {
        // Draws of this frame may still name the old copies; they go at the frame's end.
        retired_.push_back(entry);
        // Starts again with both copies null, so retired_ alone owns the old ones and they are
        // destroyed once.
        entry = Entry{texture.serial()};
    }
    entry.lastUsed = frame_;
    SDL_Texture*& copy = entry.copies[smooth ? 1 : 0];
    if (!copy) copy = upload(texture, smooth);
    return copy;
}

SDL_Texture* SdlTextureCache::upload(const Texture& texture, bool smooth) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                          texture.height());
    if (!copy) return nullptr;
    SDL_UpdateTexture(copy, nullptr, texture.pixels().rgba.data(), texture.width() * 4);
    SDL_SetTextureScaleMode(copy, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return copy;
}

void SdlTextureCache::endFrame() {
    for (Entry& entry : retired_) release(entry);
    retired_.clear();
    ++frame_;
    // Sweeps run every 300 frames, so an idle entry lasts 300 to 599 frames: last used in frame 1,
    // it stays at 300 (299 idle) and goes at 600.
    if (frame_ % kIdleFramesBeforeFree != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed < kIdleFramesBeforeFree) {
            ++it;
            continue;
        }
        release(it->second);
        it = entries_.erase(it);
    }
}

}  // namespace platform
