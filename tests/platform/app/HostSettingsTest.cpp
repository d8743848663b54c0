/*
 * Checks how a window size is read from text: two whole numbers from 1 to 8192 joined by x or X,
 * and no size for any other form.
 */
#include "platform/app/HostSettings.h"

#include <gtest/gtest.h>

using platform::HostSettings;

TEST(HostSettingsTest, ReadsWindowSizes) {
    struct Case {
        const char* text;
        int width, height;  // 0: refused
    };
    // 99999999999 does not fit into 32 bits, so it must be refused and not wrap round to a smaller
    // number.
    for (const Case& c : {Case{"540x960", 540, 960}, Case{"720X1280", 720, 1280}, Case{"1x1", 1, 1},
                          Case{"8192x8192", 8192, 8192}, Case{"", 0, 0}, Case{"540", 0, 0}, Case{"x960", 0, 0},
                          Case{"540x", 0, 0}, Case{"0x960", 0, 0}, Case{"-540x960", 0, 0}, Case{"540x960x2", 0, 0},
                          Case{"540 x 960", 0, 0}, Case{"9000x10", 0, 0}, Case{"99999999999x1", 0, 0}}) {
        const auto size = HostSettings::parseSize(c.text);
        if (c.width == 0) {
            EXPECT_FALSE(size) << c.text;
        } else {
            ASSERT_TRUE(size) << c.text;
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
    }
}
