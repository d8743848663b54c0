#pragma once

#include <optional>

#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace platform {

// A 2D affine map in the renderer's convention: (u, v) goes to
// (a*u + c*v + tx, b*u + d*v + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The box around the four mapped corners of r.
    Rect mapBox(const Rect& r) const;
    // None when the map squashes the plane (a zero scale), which has no inverse.
    std::optional<Affine> inverted() const;
    bool operator==(const Affine&) const = default;

    // outer * inner applies inner first.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.a * inner.a + outer.c * inner.b,   outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,   outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
};

}  // namespace platform
