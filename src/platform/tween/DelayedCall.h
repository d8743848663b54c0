#pragma once

#include <functional>

#include "platform/tween/Animatable.h"

namespace platform {

// A call made once after a delay of clock time.
class DelayedCall : public Animatable {
public:
    DelayedCall(double seconds, std::function<void()> call) : delay_(seconds), call_(std::move(call)) {}

    double delay() const { return delay_; }
    double elapsed() const { return elapsed_; }

    bool advanceTime(double seconds) override;
    void complete() override;

private:
    double delay_;
    double elapsed_ = 0;
    std::function<void()> call_;
};

}  // namespace platform
