#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/Animatable.h"

namespace platform {

class DelayedCall;
class Tween;

// The shared tween clock. Each advance moves every object on it, in the order they
// were added, so calls that fall due in the same advance run in that order. An
// object added during an advance first moves on the next one: a delay of 0 never
// runs inside the call that made it. Removing objects (or purging) during an
// advance is safe. Exceptions from tween and delayed calls are reported and the
// clock goes on.
class Juggler {
public:
    Juggler() = default;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // Adding an object that is already on the clock does nothing.
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    // Every tween (and other animatable) of that object.
    void removeTweens(const DisplayObject* target);
    bool containsTweens(const DisplayObject* target) const;
    void purge();

    // A call after `seconds` of clock time, already on the clock.
    std::shared_ptr<DelayedCall> delayedCall(double seconds, std::function<void()> call);
    // A tween of `target` (which may be null for a plain timer), already on the clock;
    // set its properties and calls before the next advance.
    std::shared_ptr<Tween> tween(std::shared_ptr<DisplayObject> target, double seconds,
                                 std::string_view transition = "linear");

    void advanceTime(double seconds);
    double elapsedTime() const { return elapsed_; }
    // Objects on the clock now.
    std::size_t size() const;

private:
    std::vector<std::shared_ptr<Animatable>> objects_;  // null where one was removed mid-advance
    int advancing_ = 0;
    double elapsed_ = 0;
};

}  // namespace platform
