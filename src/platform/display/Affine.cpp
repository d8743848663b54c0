/*
 * Maps boxes through an affine transform and computes the transform that undoes it.
 */
#include "platform/display/Affine.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rect Affine::mapBox(const Rect& r) const {
    // All four corners are needed, since a rotation or a negative scale can make any of them the
    // outermost.
    const Point corners[] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                             apply({r.right(), r.bottom()})};
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return Rect::spanning(left, top, right, bottom);
}

std::optional<Affine> Affine::inverted() const {
    double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return std::nullopt;
    Affine inv{d / det, -b / det, -c / det, a / det, 0, 0};
    // The offset is the old one sent through the inverted linear part and negated. With scale 2
    // and tx 10, `inv.a` is 0.5 and `inv.tx` is -5, so 3 maps to 16 and back to 3.
    inv.tx = -(inv.a * tx + inv.c * ty);
    inv.ty = -(inv.b * tx + inv.d * ty);
    return inv;
}

}  // namespace platform
