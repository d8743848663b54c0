#pragma once

#include <functional>
#include <string>

#include "platform/render/Renderer.h"

namespace platform {

// Renders one frame into a picture file with no display: the SDL build draws it
// with the software renderer and writes a PNG.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // `draw` renders a whole frame (beginFrame to endFrame) into the renderer it is
    // given. Throws core::GameError when the file cannot be written.
    virtual void capture(const std::function<void(Renderer&)>& draw, int width, int height,
                         const std::string& file) = 0;
};

}  // namespace platform
