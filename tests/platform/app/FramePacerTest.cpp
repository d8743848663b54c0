#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

using platform::FramePacer;

TEST(FramePacerTest, FramesFollowAFixedScheduleThatAbsorbsSmallDelays) {
    FramePacer pacer(0.1);
    EXPECT_EQ(pacer.waitBeforeNextFrame(5.0), 0);  // the first frame runs at once
    pacer.frameRuns(5.0);
    EXPECT_NEAR(pacer.waitBeforeNextFrame(5.03), 0.07, 1e-9);
    pacer.frameRuns(5.12);  // ran late: the next is still due at 5.2
    EXPECT_NEAR(pacer.waitBeforeNextFrame(5.15), 0.05, 1e-9);
    pacer.frameRuns(5.2);
    EXPECT_EQ(pacer.waitBeforeNextFrame(5.31), 0);  // overdue: no wait
}

TEST(FramePacerTest, AFarBehindLoopStartsAfreshInsteadOfRacing) {
    FramePacer pacer(0.1);
    pacer.frameRuns(0);
    pacer.frameRuns(10);  // a long stall
    EXPECT_NEAR(pacer.waitBeforeNextFrame(10.0), 0.1, 1e-9);
}
