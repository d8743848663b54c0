/*
 * Quads are only recorded between beginFrame and endFrame; no drawing call reaches SDL until
 * endFrame has compared the frame with the one before. An unchanged frame ends there and leaves
 * the window as it is. A changed one is cleared, batched, flushed and presented, in that order.
 */
#include "platform/sdl/GpuRenderer.h"

#include <stdexcept>
#include <string>

namespace platform {

GpuRenderer::GpuRenderer(SDL_Window* window, const core::ErrorSink& report) {
    // Hints are read when the renderer is made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        if (report) report(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    batch_ = std::make_unique<SdlQuadBatch>(renderer_);
}

GpuRenderer::~GpuRenderer() {
    // The batch goes first because its textures belong to the renderer, which takes them with it
    // when destroyed.
    batch_.reset();
    SDL_DestroyRenderer(renderer_);
}

void GpuRenderer::beginFrame(int screenWidth, int screenHeight) { history_.begin(screenWidth, screenHeight); }

void GpuRenderer::submit(const Quad& quad) { history_.add(quad); }

void GpuRenderer::submitAll(std::span<const Quad> quads) { history_.add(quads); }

void GpuRenderer::endFrame() {
    if (!history_.changed()) {
        ++framesKept_;
        return;
    }
    ++framesDrawn_;
    const auto [screenWidth, screenHeight] = history_.screenSize();
    // The stored size starts at 0 x 0, so the first frame drawn sets the logical size; after that
    // SDL is told only of a change.
    if (screenWidth != logicalWidth_ || screenHeight != logicalHeight_) {
        SDL_RenderSetLogicalSize(renderer_, screenWidth, screenHeight);
        logicalWidth_ = screenWidth;
        logicalHeight_ = screenHeight;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Quad& quad : history_.quads()) batch_->add(quad);
    batch_->flush();
    SDL_RenderPresent(renderer_);
    batch_->endFrame();
}

}  // namespace platform
