#pragma once

#include <functional>

namespace game {

struct Sysinfo;
class SpArr;

// A step of the running battle put off for some seconds of the shared tween clock.
// It belongs to the battle it was made in: once a newer battle has begun it does
// nothing, so a late step never touches the units of a board built since.
class BattleTimer {
public:
    // Runs `step` after `seconds` (a delay of 0 waits for the next advance), on the
    // clock of the stage that the layer "stage" stands on. Throws core::GameError
    // when that layer is missing or off the stage.
    static void after(SpArr& sparr, Sysinfo& sysinfo, double seconds, std::function<void()> step);
    // The seconds that clock has run, for steps timed against one another.
    static double now(SpArr& sparr);
};

}  // namespace game
