#pragma once

namespace platform {

// Keeps the window's frames at a steady rate: each frame is due one period after
// the last one was due, so small delays even out. A loop that falls far behind (a
// debugger stop, a slow machine) starts afresh instead of racing to catch up.
class FramePacer {
public:
    static constexpr double kFramesPerSecond = 60.0;
    static constexpr int kMostFramesBehind = 4;

    explicit FramePacer(double period = 1.0 / kFramesPerSecond) : period_(period) {}

    // Seconds to wait before the next frame is due (0 when it is due now).
    double waitBeforeNextFrame(double now);
    // Marks that a frame runs now.
    void frameRuns(double now);

    double period() const { return period_; }

private:
    double period_;
    double due_ = -1;
};

}  // namespace platform
