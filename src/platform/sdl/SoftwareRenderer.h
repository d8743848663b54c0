#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/sdl/SdlQuadBatch.h"

namespace platform {

// Draws frames into an offscreen RGBA surface with SDL's software renderer: needs
// no display (works with SDL_VIDEODRIVER=dummy), for screenshots and tests.
//
//   SoftwareRenderer r(540, 960);
//   r.beginFrame(540, 960); r.submit(quad); ...; r.endFrame();
//   r.savePng("shot.png");  r.pixels();
//
// beginFrame clears to opaque black; a new size makes a new surface.
class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer(int width, int height);
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    void beginFrame(int screenWidth, int screenHeight) override;
    void submit(const Quad& quad) override;
    void endFrame() override;

    // The last finished frame.
    Pixels pixels() const;
    // Writes the last finished frame; false (with SDL's reason in `error`) when it cannot.
    bool savePng(const std::string& file, std::string& error) const;

    // The SDL renderer drawing into the surface, for comparisons with plain SDL calls.
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

private:
    void createTarget(int width, int height);
    void destroyTarget();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlQuadBatch> batch_;  // its textures belong to renderer_
};

}  // namespace platform
