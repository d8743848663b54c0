/*
 * Hands the stage's up-to-date quads to the renderer in one call, either alone or between
 * beginFrame and endFrame.
 */
#include "platform/display/RenderTraversal.h"

namespace platform {

void submitDisplayTree(const Stage& stage, Renderer& renderer, const Affine& base) {
    renderer.submitAll(stage.drawnQuads(base));
}

void render(const Stage& stage, Renderer& renderer) {
    renderer.beginFrame(stage.stageWidth(), stage.stageHeight());
    submitDisplayTree(stage, renderer);
    renderer.endFrame();
}

}  // namespace platform
