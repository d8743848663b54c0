#pragma once

namespace platform {

class DisplayObject;

// Something the juggler moves on with the clock.
class Animatable {
public:
    virtual ~Animatable() = default;

    // Moves on by `seconds`; true once it has run its course. The juggler then takes
    // it off the clock and only after that calls complete(), so a completion may put
    // it back on.
    virtual bool advanceTime(double seconds) = 0;
    virtual void complete() {}
    // The object it animates, if any (for removing the tweens of an object).
    virtual const DisplayObject* animatedObject() const { return nullptr; }

protected:
    // Whether `elapsed` has reached `due`. Frames of 1/60 s do not add up to whole
    // seconds exactly, and a half-second tween must end on its 30th frame.
    static bool reached(double elapsed, double due) { return elapsed >= due - 1e-9; }
};

}  // namespace platform
