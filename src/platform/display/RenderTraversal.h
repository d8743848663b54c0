#pragma once

#include "platform/display/Affine.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace platform {

// Submits one quad per visible picture of the stage's tree (images, button faces,
// text fields), in drawing order, each with its whole transform and its alpha
// multiplied down the tree, in one batch. `base` maps the stage to the screen (a
// scene's view port offset). Hidden objects, and objects whose alpha or scale comes
// to 0, draw nothing.
void submitDisplayTree(const Stage& stage, Renderer& renderer, const Affine& base = {});

// One whole frame of a stage: beginFrame at the stage's size, its tree, endFrame.
void render(const Stage& stage, Renderer& renderer);

}  // namespace platform
