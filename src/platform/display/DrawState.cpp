#include "platform/display/DrawState.h"

namespace platform {

// Written in place: a quad built aside and copied in is read back before its
// fields have all reached memory, which stalls every copy.
void DrawState::submit(const Texture& texture, bool smooth) const {
    Quad& quad = quads->emplace_back();
    quad.texture = &texture;
    quad.a = static_cast<float>(matrix.a);
    quad.b = static_cast<float>(matrix.b);
    quad.c = static_cast<float>(matrix.c);
    quad.d = static_cast<float>(matrix.d);
    quad.tx = static_cast<float>(matrix.tx);
    quad.ty = static_cast<float>(matrix.ty);
    quad.alpha = static_cast<float>(alpha);
    quad.shade = static_cast<float>(shade);
    quad.blend = blend;
    quad.smooth = smooth;
}

}  // namespace platform
