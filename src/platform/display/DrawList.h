#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Affine.h"
#include "platform/render/Renderer.h"

namespace platform {

class DisplayObject;
struct DrawState;

// The quads of one display tree, in drawing order, kept from frame to frame. Each
// frame draws again only what changed since the last one: an object that moved
// has its quads made again in place, from the state of its parent. When that
// changes how many quads something draws (shown, hidden, added, removed), the
// whole list is made anew. Either way it holds exactly the quads a walk of the
// whole tree would give.
class DrawList {
public:
    // Brings the list up to date with the tree under `root` (which has no parent),
    // mapped to the screen by `base`.
    const std::vector<Quad>& update(const DisplayObject& root, const Affine& base);

private:
    void rebuild(const DisplayObject& root, const DrawState& top);
    // False when what `object` draws now takes another number of quads.
    bool patch(const DisplayObject& object, const DrawState& parent);
    bool redrawInPlace(const DisplayObject& object, const DrawState& parent);

    std::vector<Quad> quads_;
    std::vector<Quad> redrawn_;
    Affine base_;
    std::uint64_t redrawAllCount_ = 0;
    bool built_ = false;
};

}  // namespace platform
