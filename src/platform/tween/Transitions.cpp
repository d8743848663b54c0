/*
 * Maps linear progress to eased progress with functions that share no state, so curves can be
 * called in any order. The base curves are closed formulas running from 0 to 1, and the combined
 * forms hand two of them to firstThenSecond. find turns a name into a plain function pointer,
 * which the caller can keep and call directly.
 */
#include "platform/tween/Transitions.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

// The halves join at 0.5 because the first curve ends at 1 and the second begins at 0. With
// easeInOut, 0.25 gives 0.5 * 0.125 = 0.0625 and 0.75 gives 0.5 * 0.875 + 0.5 = 0.9375.
double firstThenSecond(Transitions::Curve first, Transitions::Curve second, double r) {
    return r < 0.5 ? 0.5 * first(r * 2) : 0.5 * second(r * 2 - 1) + 0.5;
}

}  // namespace

double Transitions::linear(double r) { return r; }

double Transitions::easeIn(double r) { return r * r * r; }

double Transitions::easeOut(double r) {
    double q = r - 1;
    return q * q * q + 1;
}

double Transitions::easeInOut(double r) { return firstThenSecond(easeIn, easeOut, r); }
double Transitions::easeOutIn(double r) { return firstThenSecond(easeOut, easeIn, r); }

// Negative while r is between 0 and about 0.63 (1.70158 / 2.70158), which is the pull backwards:
// 0.5 gives about -0.088.
double Transitions::easeInBack(double r) { return r * r * ((kBackOvershoot + 1) * r - kBackOvershoot); }

double Transitions::easeOutBack(double r) {
    double q = r - 1;
    return q * q * ((kBackOvershoot + 1) * q + kBackOvershoot) + 1;
}

double Transitions::easeInOutBack(double r) { return firstThenSecond(easeInBack, easeOutBack, r); }
double Transitions::easeOutInBack(double r) { return firstThenSecond(easeOutBack, easeInBack, r); }

double Transitions::easeInElastic(double r) {
    // The formula misses 0 by about 0.0005 at r = 0, so both ends are returned exactly.
    if (r == 0 || r == 1) return r;
    double q = r - 1;
    double shift = kElasticPeriod / 4;
    return -std::pow(2.0, 10 * q) * std::sin((q - shift) * 2 * std::numbers::pi / kElasticPeriod);
}

double Transitions::easeOutElastic(double r) {
    if (r == 0 || r == 1) return r;
    double shift = kElasticPeriod / 4;
    return std::pow(2.0, -10 * r) * std::sin((r - shift) * 2 * std::numbers::pi / kElasticPeriod) + 1;
}

double Transitions::easeInOutElastic(double r) { return firstThenSecond(easeInElastic, easeOutElastic, r); }
double Transitions::easeOutInElastic(double r) { return firstThenSecond(easeOutElastic, easeInElastic, r); }

// Four parabolas of equal steepness that meet at 1. k is span squared, so the first reaches 1 at r
// = 1 / span; the second dips to 0.75 at the middle of its stretch, r = 1.5 / span.
double Transitions::easeOutBounce(double r) {
    constexpr double k = 7.5625, span = 2.75;
    if (r < 1 / span) return k * r * r;
    if (r < 2 / span) {
        r -= 1.5 / span;
        return k * r * r + 0.75;
    }
    if (r < 2.5 / span) {
        r -= 2.25 / span;
        return k * r * r + 0.9375;
    }
    r -= 2.625 / span;
    return k * r * r + 0.984375;
}

double Transitions::easeInBounce(double r) { return 1 - easeOutBounce(1 - r); }
double Transitions::easeInOutBounce(double r) { return firstThenSecond(easeInBounce, easeOutBounce, r); }
double Transitions::easeOutInBounce(double r) { return firstThenSecond(easeOutBounce, easeInBounce, r); }

Transitions::Curve Transitions::find(std::string_view name) {
    // Names match exactly, including case; a curve without an entry here cannot be found by name.
    static constexpr std::pair<std::string_view, Curve> kCurves[] = {
        {"linear", linear},
        {"easeIn", easeIn},
        {"easeOut", easeOut},
        {"easeInOut", easeInOut},
        {"easeOutIn", easeOutIn},
        {"easeInBack", easeInBack},
        {"easeOutBack", easeOutBack},
        {"easeInOutBack", easeInOutBack},
        {"easeOutInBack", easeOutInBack},
        {"easeInElastic", easeInElastic},
        {"easeOutElastic", easeOutElastic},
        {"easeInOutElastic", easeInOutElastic},
        {"easeOutInElastic", easeOutInElastic},
        {"easeInBounce", easeInBounce},
        {"easeOutBounce", easeOutBounce},
        {"easeInOutBounce", easeInOutBounce},
        {"easeOutInBounce", easeOutInBounce},
    };
    for (const auto& [curveName, curve] : kCurves) {
        if (curveName == name) return curve;
    }
    return nullptr;
}

}  // namespace platform
