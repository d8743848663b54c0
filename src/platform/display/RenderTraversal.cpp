#include "platform/display/RenderTraversal.h"

namespace platform {

void submitDisplayTree(const DisplayObject& root, Renderer& renderer, const Affine& base) {
    DrawState top;
    top.renderer = &renderer;
    top.matrix = root.parent() ? base * root.parent()->transformationTo(nullptr) : base;
    root.draw(top);
}

void render(const Stage& stage, Renderer& renderer) {
    renderer.beginFrame(stage.stageWidth(), stage.stageHeight());
    submitDisplayTree(stage, renderer);
    renderer.endFrame();
}

}  // namespace platform
