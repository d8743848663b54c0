#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/Animatable.h"
#include "platform/tween/Transitions.h"

namespace platform {

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Rotation, Width, Height };

// Moves properties of a display object from the values they hold when the tween
// starts (after its delay) to the given end values, along a named easing curve.
// A tween of no property is a plain timer. An unknown curve name is reported and
// the tween runs linear, so the game's step still completes.
class Tween : public Animatable {
public:
    Tween(std::shared_ptr<DisplayObject> target, double seconds, std::string_view transition = "linear");

    Tween& animate(TweenProperty property, double endValue);
    Tween& moveTo(double x, double y);
    Tween& fadeTo(double alpha);
    Tween& scaleTo(double scale);
    Tween& setDelay(double seconds);
    // Runs this many times in all; 0 repeats for ever.
    Tween& setRepeatCount(int count);
    Tween& onUpdate(std::function<void()> call);
    Tween& onComplete(std::function<void()> call);

    const std::shared_ptr<DisplayObject>& target() const { return target_; }
    double totalTime() const { return total_; }
    double currentTime() const { return current_; }
    double delay() const { return delay_; }
    bool isComplete() const { return finished_; }
    // Eased progress of the last step (0 before it starts).
    double progress() const { return progress_; }

    bool advanceTime(double seconds) override;
    void complete() override;
    const DisplayObject* animatedObject() const override { return target_.get(); }

private:
    struct Channel {
        TweenProperty property;
        double start;
        double end;
    };
    void applyProgress(double eased);

    std::shared_ptr<DisplayObject> target_;
    double total_;
    double delay_ = 0;
    double current_ = 0;  // time since the start of the delay
    double progress_ = 0;
    Transitions::Curve curve_;
    int repeatCount_ = 1;
    bool started_ = false;
    bool finished_ = false;
    std::vector<Channel> channels_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace platform
