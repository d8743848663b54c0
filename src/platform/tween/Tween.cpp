/*
 * Drives property channels of one display object by elapsed time. The setters fill the channels
 * and the timing; each advanceTime call then adds to the clock, captures the start values on the
 * first step past the delay, eases the fraction of time run and writes the interpolated values to
 * the target. advanceTime returns true once the last run is over but does not call complete()
 * itself.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/ErrorReporter.h"

namespace platform {

namespace {

double read(const DisplayObject& o, TweenProperty p) {
    switch (p) {
        case TweenProperty::X: return o.x();
        case TweenProperty::Y: return o.y();
        case TweenProperty::Alpha: return o.alpha();
        case TweenProperty::ScaleX: return o.scaleX();
        case TweenProperty::ScaleY: return o.scaleY();
        case TweenProperty::Rotation: return o.rotation();
        case TweenProperty::Width: return o.width();
        case TweenProperty::Height: return o.height();
    }
    return 0;
}

void write(DisplayObject& o, TweenProperty p, double v) {
    switch (p) {
        case TweenProperty::X: o.setX(v); break;
        case TweenProperty::Y: o.setY(v); break;
        case TweenProperty::Alpha: o.setAlpha(v); break;
        case TweenProperty::ScaleX: o.setScaleX(v); break;
        case TweenProperty::ScaleY: o.setScaleY(v); break;
        case TweenProperty::Rotation: o.setRotation(v); break;
        case TweenProperty::Width: o.setWidth(v); break;
        case TweenProperty::Height: o.setHeight(v); break;
    }
}

Transitions::Curve curveNamed(std::string_view name) {
    if (Transitions::Curve curve = Transitions::find(name)) return curve;
    ErrorReporter::report("unknown transition \"" + std::string(name) + "\"; the tween runs linear");
    return Transitions::linear;
}

}  // namespace

Tween::Tween(std::shared_ptr<DisplayObject> target, double seconds, std::string_view transition)
    : target_(std::move(target)), total_(std::max(0.0, seconds)), curve_(curveNamed(transition)) {}

// Without a target no channel is added, which is what lets the channel loops below dereference
// target_ unchecked.
Tween& Tween::animate(TweenProperty property, double endValue) {
    if (!target_) return *this;
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.property == property; });
    // A property has one channel: a second call changes its end and keeps its start. A channel
    // added after the start reads its start value at once, because the capture in advanceTime has
    // already run.
    if (same != channels_.end()) same->end = endValue;
    else channels_.push_back({property, started_ ? read(*target_, property) : 0, endValue});
    return *this;
}

Tween& Tween::moveTo(double x, double y) { return animate(TweenProperty::X, x).animate(TweenProperty::Y, y); }
Tween& Tween::fadeTo(double alpha) { return animate(TweenProperty::Alpha, alpha); }
Tween& Tween::scaleTo(double scale) {
    return animate(TweenProperty::ScaleX, scale).animate(TweenProperty::ScaleY, scale);
}

Tween& Tween::setDelay(double seconds) {
    // The delay is time before the start; current_ counts from the delay's start.
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::setRepeatCount(int count) {
    repeatCount_ = std::max(0, count);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> call) {
    onUpdate_ = std::move(call);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

void Tween::applyProgress(double eased) {
    progress_ = eased;
    for (const Channel& c : channels_) write(*target_, c.property, c.start + (c.end - c.start) * eased);
}

bool Tween::advanceTime(double seconds) {
    if (finished_) return true;
    current_ += seconds;
    double running = current_ - delay_;
    // With a delay of 1 and a length of 2, current_ 0.5 still waits, while current_ 2 gives
    // running 1, half way. A tween of zero length may pass as soon as the delay is reached.
    if (running <= 0 && !(total_ == 0 && reached(current_, delay_))) return false;
    if (!started_) {
        started_ = true;
        for (Channel& c : channels_) c.start = read(*target_, c.property);
    }
    // At the end the curve gets exactly 1.0 and the division by total_, which may be 0, is not
    // evaluated.
    bool atEnd = reached(running, total_);
    applyProgress(curve_(atEnd ? 1.0 : running / total_));
    if (onUpdate_) ErrorReporter::guard("error in a tween's update", [&] { onUpdate_(); });
    if (!atEnd) return false;
    // A count of 3 falls to 2, then 1, and the third run finishes; 0 never does. The clock returns
    // to the end of the delay, so the delay is not repeated, and started_ stays set, so later runs
    // reuse the captured start values.
    if (repeatCount_ != 1) {
        if (repeatCount_ > 1) --repeatCount_;
        current_ = delay_;
        return false;
    }
    finished_ = true;
    return true;
}

void Tween::complete() {
    if (onComplete_) onComplete_();
}

}  // namespace platform
