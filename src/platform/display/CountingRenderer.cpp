#include "platform/display/CountingRenderer.h"

namespace platform {

void CountingRenderer::beginFrame(int screenWidth, int screenHeight) {
    width_ = screenWidth;
    height_ = screenHeight;
    frameQuads_.clear();
}

void CountingRenderer::endFrame() {
    ++frames_;
    totalQuads_ += frameQuads_.size();
    // Swapping keeps both buffers' capacity, so steady frames allocate nothing.
    lastFrame_.swap(frameQuads_);
}

}  // namespace platform
