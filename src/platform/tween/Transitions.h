#pragma once

#include <string_view>

namespace platform {

// The named easing curves: progress in [0, 1] to eased progress (overshooting for
// "back" and "elastic"). The in-out and out-in forms run the first curve over the
// first half and the second over the second half, each scaled to its half.
class Transitions {
public:
    using Curve = double (*)(double);

    // Null for a name it does not know.
    static Curve find(std::string_view name);

    static double linear(double r);
    static double easeIn(double r);   // cubic
    static double easeOut(double r);
    static double easeInOut(double r);
    static double easeOutIn(double r);
    static double easeInBack(double r);
    static double easeOutBack(double r);
    static double easeInOutBack(double r);
    static double easeOutInBack(double r);
    static double easeInElastic(double r);
    static double easeOutElastic(double r);
    static double easeInOutElastic(double r);
    static double easeOutInElastic(double r);
    static double easeInBounce(double r);
    static double easeOutBounce(double r);
    static double easeInOutBounce(double r);
    static double easeOutInBounce(double r);
};

}  // namespace platform
