#pragma once

#include <memory>

#include "platform/app/FrameCapture.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace platform {

// Screenshots through the software renderer, kept between shots.
class PngFrameCapture : public FrameCapture {
public:
    void capture(const std::function<void(Renderer&)>& draw, int width, int height, const std::string& file) override;

private:
    std::unique_ptr<SoftwareRenderer> renderer_;
};

}  // namespace platform
