#pragma once

#include <SDL.h>

#include <memory>

#include "core/GameError.h"
#include "platform/render/FrameHistory.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlQuadBatch.h"

namespace platform {

// Draws the frames of a window with SDL's accelerated renderer, in step with the
// display (vsync), SDL's draw batching on. Where no accelerated renderer exists it
// falls back to SDL's software one, and says so. The game's screen size is kept
// as the logical size, so a resized window scales the picture instead of cutting it.
// A frame that looks exactly like the one on screen is neither drawn nor presented.
class GpuRenderer : public Renderer {
public:
    // Throws std::runtime_error when the window can have no renderer at all.
    GpuRenderer(SDL_Window* window, const core::ErrorSink& report);
    ~GpuRenderer() override;
    GpuRenderer(const GpuRenderer&) = delete;
    GpuRenderer& operator=(const GpuRenderer&) = delete;

    void beginFrame(int screenWidth, int screenHeight) override;
    void submit(const Quad& quad) override;
    void submitAll(std::span<const Quad> quads) override;
    void endFrame() override;
    // The window lost what it showed (uncovered, resized): the next frame is drawn.
    void redrawNextFrame() { history_.forget(); }
    bool lostFrame() const { return !history_.holdsFrame(); }
    // Frames drawn and presented, and frames left as they were on screen.
    int framesDrawn() const { return framesDrawn_; }
    int framesKept() const { return framesKept_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlQuadBatch> batch_;  // its textures belong to renderer_
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    FrameHistory history_;
    int framesDrawn_ = 0;
    int framesKept_ = 0;
};

}  // namespace platform
