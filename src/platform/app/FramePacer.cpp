/*
 * Tracks when the next frame is due, a negative time meaning that none has run yet.
 */
#include "platform/app/FramePacer.h"

namespace platform {

double FramePacer::waitBeforeNextFrame(double now) {
    if (due_ < 0) return 0;
    return now < due_ ? due_ - now : 0;
}

void FramePacer::frameRuns(double now) {
    // With the default period the limit is 4/60 s, about 67 ms; a frame later than that restarts
    // the schedule from now.
    if (due_ < 0 || now - due_ > kMostFramesBehind * period_) {
        due_ = now + period_;
    } else {
        due_ += period_;
    }
}

}  // namespace platform
