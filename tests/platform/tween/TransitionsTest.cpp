/*
 * Compares the easing curves, looked up by name, with a table of expected values. A lookup gives a
 * plain function from elapsed share to progress, or null for a name it does not know. The table is
 * walked once, with both ends of a curve checked apart from the six inner samples.
 */
#include "platform/tween/Transitions.h"

#include <gtest/gtest.h>

#include <array>

using platform::Transitions;

namespace {

// Values of Robert Penner's easing equations at r = 0.1, 0.25, 0.4, 0.6, 0.75, 0.9,
// worked out from his (t, b, c, d) forms with b = 0, c = 1, d = 1 (overshoot 1.70158,
// elastic period 0.3, amplitude 1). The in-out and out-in rows join the two curves,
// each squeezed into its half.
struct Row {
    const char* name;
    // Progress at the samples of kSamples, in the same order. Back and elastic curves leave the
    // range 0 to 1 (easeOutElastic gives 1.25 at 0.1), so results must not be clamped.
    std::array<double, 6> expected;
};
constexpr std::array<double, 6> kSamples = {0.1, 0.25, 0.4, 0.6, 0.75, 0.9};
const Row kRows[] = {
    {"linear", {0.1, 0.25, 0.4, 0.6, 0.75, 0.9}},
    {"easeIn", {0.001, 0.015625, 0.064, 0.216, 0.421875, 0.729}},
    {"easeOut", {0.271, 0.578125, 0.784, 0.936, 0.984375, 0.999}},
    {"easeInOut", {0.004, 0.0625, 0.256, 0.744, 0.9375, 0.996}},
    {"easeOutIn", {0.244, 0.4375, 0.496, 0.504, 0.5625, 0.756}},
    {"easeInBack", {-0.01431422, -0.0641365625, -0.09935168, -0.02902752, 0.1825903125, 0.59117202}},
    {"easeOutBack", {0.40882798, 0.8174096875, 1.02902752, 1.09935168, 1.0641365625, 1.01431422}},
    {"easeInOutBack", {-0.02322528, -0.04384875, 0.14709888, 0.85290112, 1.04384875, 1.02322528}},
    {"easeOutInBack", {0.35290112, 0.54384875, 0.52322528, 0.47677472, 0.45615125, 0.64709888}},
    {"easeInElastic", {0.001953125, -0.00552427172802, 0.015625, -0.03125, 0.0883883476483, -0.25}},
    {"easeOutElastic", {1.25, 0.911611652352, 1.03125, 0.984375, 1.00552427173, 0.998046875}},
    {"easeInOutElastic", {-0.0009765625, -0.0078125, -0.0625, 1.0625, 1.0078125, 1.0009765625}},
    {"easeOutInElastic", {0.5625, 0.5078125, 0.5009765625, 0.4990234375, 0.4921875, 0.4375}},
    {"easeInBounce", {0.011875, 0.02734375, 0.2275, 0.09, 0.52734375, 0.924375}},
    {"easeOutBounce", {0.075625, 0.47265625, 0.91, 0.7725, 0.97265625, 0.988125}},
    {"easeInOutBounce", {0.03, 0.1171875, 0.34875, 0.65125, 0.8828125, 0.97}},
    {"easeOutInBounce", {0.15125, 0.3828125, 0.47, 0.53, 0.6171875, 0.84875}},
};

TEST(TransitionsTest, CurvesMatchPennersEquationsAtSamplePoints) {
    for (const Row& row : kRows) {
        Transitions::Curve curve = Transitions::find(row.name);
        // Stops the test here, because the next lines call through the pointer.
        ASSERT_NE(curve, nullptr) << row.name;
        EXPECT_NEAR(curve(0), 0, 1e-12) << row.name;
        EXPECT_NEAR(curve(1), 1, 1e-12) << row.name;
        for (std::size_t i = 0; i < kSamples.size(); ++i) {
            // Looser than at the ends, since some elastic values in the table are rounded.
            EXPECT_NEAR(curve(kSamples[i]), row.expected[i], 1e-9) << row.name << " at " << kSamples[i];
        }
    }
}

// Names match whole and by case, so a near miss gives null instead of a similar curve.
TEST(TransitionsTest, UnknownNamesAreNotFound) {
    EXPECT_EQ(Transitions::find("easeInOutBackk"), nullptr);
    EXPECT_EQ(Transitions::find(""), nullptr);
    EXPECT_EQ(Transitions::find("EaseIn"), nullptr);
}

}  // namespace
