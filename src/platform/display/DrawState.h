#pragma once

#include <cstddef>
#include <vector>

#include "platform/display/Affine.h"
#include "platform/render/Renderer.h"

namespace platform {

// What a parent hands its children while the tree is drawn: where the quads go,
// the map from the child's parent space to the screen, and the alpha and blend
// mode gathered so far.
struct DrawState {
    std::vector<Quad>* quads = nullptr;
    std::size_t firstIndex = 0;  // the place in the stage's draw list of quads->front()
    Affine matrix;
    double alpha = 1;
    double shade = 1;
    BlendMode blend = BlendMode::Normal;

    // Adds one quad of the texture at this state's map, alpha and blend.
    void submit(const Texture& texture, bool smooth) const;
};

}  // namespace platform
