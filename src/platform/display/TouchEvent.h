#pragma once

#include <optional>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Point.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Ended };

// One finger (or the mouse). Its target is the object hit where the touch began; the
// moves and the end of that touch go to the same target wherever they happen.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;          // stage coordinates
    Point previousGlobal;  // where the touch was at its last event
    DisplayObject* target = nullptr;

    // The touch's point in the coordinates of `space` (global when it is null).
    Point location(const DisplayObject* space) const;
};

// Sent to a touch's target and bubbled up to the stage, so a layer hears the
// touches of everything in it.
class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches) : Event(event::Touch, true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch whose target is `scope` or lies inside it, in that phase when
    // one is given; null when there is none.
    const Touch* getTouch(const DisplayObject& scope, std::optional<TouchPhase> phase = std::nullopt) const;

private:
    std::vector<Touch> touches_;
};

}  // namespace platform
