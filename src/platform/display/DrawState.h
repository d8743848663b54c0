#pragma once

#include "platform/display/Affine.h"
#include "platform/render/Renderer.h"

namespace platform {

// What a parent hands its children while the tree is drawn: the map from the
// child's parent space to the screen, and the alpha and blend mode gathered so far.
struct DrawState {
    Renderer* renderer = nullptr;
    Affine matrix;
    double alpha = 1;
    double shade = 1;
    BlendMode blend = BlendMode::Normal;

    // One quad of the texture at this state's map, alpha and blend.
    void submit(const Texture& texture, bool smooth) const;
};

}  // namespace platform
