/*
 * Owns a surface, the SDL renderer that draws into it and the quad batch on top, built and torn
 * down together. beginFrame rebuilds them when the size differs and then clears, submit hands
 * quads to the batch, and endFrame carries them through to the surface, which pixels and savePng
 * read.
 */
#include "platform/sdl/SoftwareRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "platform/sdl/SdlPixels.h"

namespace platform {

SoftwareRenderer::SoftwareRenderer(int width, int height) { createTarget(width, height); }

SoftwareRenderer::~SoftwareRenderer() { destroyTarget(); }

void SoftwareRenderer::createTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        const std::string why = SDL_GetError();
        SDL_FreeSurface(surface_);
        // Nulled so that destroyTarget does not free it again when the failure came from
        // beginFrame.
        surface_ = nullptr;
        throw std::runtime_error("cannot make the software renderer: " + why);
    }
    batch_ = std::make_unique<SdlQuadBatch>(renderer_);
}

void SoftwareRenderer::destroyTarget() {
    // Users go before what they use: batch, renderer, then the surface it draws into.
    batch_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void SoftwareRenderer::beginFrame(int screenWidth, int screenHeight) {
    if (screenWidth != width() || screenHeight != height()) {
        destroyTarget();
        createTarget(screenWidth, screenHeight);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SoftwareRenderer::submit(const Quad& quad) { batch_->add(quad); }

void SoftwareRenderer::endFrame() {
    batch_->flush();
    // SDL may still hold queued draw commands; without this the surface could be read before they
    // are carried out.
    SDL_RenderFlush(renderer_);
    batch_->endFrame();
}

Pixels SoftwareRenderer::pixels() const {
    std::string error;
    // A failed conversion gives empty Pixels and drops the reason.
    return SdlPixels::fromSurface(surface_, error).value_or(Pixels{});
}

bool SoftwareRenderer::savePng(const std::string& file, std::string& error) const {
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

}  // namespace platform
