/*
 * Draws one frame into an offscreen software renderer, made at the first shot, and saves it as a
 * PNG, turning failures into GameError.
 */
#include "platform/sdl/PngFrameCapture.h"

#include <stdexcept>

#include "core/GameError.h"

namespace platform {

void PngFrameCapture::capture(const std::function<void(Renderer&)>& draw, int width, int height,
                              const std::string& file) {
    try {
        if (!renderer_) renderer_ = std::make_unique<SoftwareRenderer>(width, height);
        draw(*renderer_);
    } catch (const core::GameError&) {
        // A game error raised while drawing keeps its own message, without the screenshot wording
        // added below.
        throw;
    } catch (const std::runtime_error& error) {
        // SDL could not make a surface or renderer.
        throw core::GameError(std::string("cannot take a screenshot: ") + error.what());
    }
    std::string error;
    if (!renderer_->savePng(file, error)) throw core::GameError("cannot write " + file + ": " + error);
}

}  // namespace platform
