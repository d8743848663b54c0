#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// The headless renderer: draws nothing, counts what it is given and keeps the
// quads of the last frame for tests to look at.
class CountingRenderer : public Renderer {
public:
    void beginFrame(int screenWidth, int screenHeight) override;
    void submit(const Quad& quad) override { frameQuads_.push_back(quad); }
    void submitAll(std::span<const Quad> quads) override { frameQuads_.insert(frameQuads_.end(), quads.begin(), quads.end()); }
    void endFrame() override;

    std::uint64_t frames() const { return frames_; }
    std::uint64_t totalQuads() const { return totalQuads_; }
    // The quads of the last finished frame, in submission order.
    const std::vector<Quad>& lastFrame() const { return lastFrame_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

private:
    std::vector<Quad> frameQuads_;
    std::vector<Quad> lastFrame_;
    std::uint64_t frames_ = 0;
    std::uint64_t totalQuads_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
