#pragma once

#include <algorithm>

#include "platform/display/Point.h"

namespace platform {

// An axis-aligned rectangle; the right and bottom edges lie outside it, so two
// tiles that meet at an edge never both hold a point.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    static Rect spanning(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
    Rect united(const Rect& other) const {
        return spanning(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                        std::max(bottom(), other.bottom()));
    }
};

}  // namespace platform
