#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The end of the player's turn and what comes of it: the board saved as the player
// left it, the heroes' upkeep, their phase, then the player's upkeep and the board
// handed back. Every step after the first is a delay on the shared tween clock that
// belongs to its battle; each step is guarded, so an error is reported and the chain
// still reaches the player's turn, or stops cleanly once the battle is over.
//
// The upkeep of one side's turn start lives here too: income, the refill of action
// points, the wake-up of dormant units, the release from stun and bind, and the
// per-turn effects.
class TurnCycle {
public:
    // The delays between the steps, in seconds of the tween clock.
    static constexpr double kUpkeepStepSeconds = 0.01;
    static constexpr double kBeforeHeroesSeconds = 0.5;
    // The shortest heroes' phase: the player always has time to see the heroes' turn.
    static constexpr double kShortestPhase = 1;
    // How far a unit of the player's wakes a dormant one.
    static constexpr int kWakeRange = 3;
    // A battle that reaches this turn unsettled is over: the heroes have held out, or on
    // a challenge the player has lasted it out. No stalemate goes on for ever.
    static constexpr int kLastTurn = 200;

    // Starts the end of the turn and returns after its first step. Does nothing while
    // a heroes' turn is already under way or once the battle is over, so a second press
    // settles nothing twice.
    void runTurn(SpArr& sparr, Sysinfo& sysinfo, Img& img);

    // Income of the buildings of `buildingKind` (3 the player's, else the heroes'),
    // with a coin and the amount over each paying building.
    void payOut(SpArr& sparr, Sysinfo& sysinfo, Img& img, int buildingKind);
    // Income, then the refill of the buildings of that kind and the wake-up and refill
    // of the units of `unitKind`. Called with (3, 0) and (4, 1).
    void restoreActions(SpArr& sparr, Sysinfo& sysinfo, Img& img, int buildingKind, int unitKind);
    // Frees every unit of the kind (0 or 1) from stun and bind.
    void resetStates(SpArr& sparr, Img& img, Sysinfo& sysinfo, int kind);
    // The per-turn effects of every record of the kind, and its per-turn marks cleared.
    void tickEffects(SpArr& sparr, Img& img, Sysinfo& sysinfo, int kind);

private:
    void closeTurn(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    void heroesUpkeep(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    void heroesEffects(SpArr& sparr, Img& img, Sysinfo& sysinfo);
    void playersTurn(SpArr& sparr, Sysinfo& sysinfo, Img& img);

    struct TimedStep;
    static const std::array<TimedStep, 5> kTimedSteps;
    // Starts the timed step `step` after its delay; the step then starts the next.
    static void schedule(SpArr& sparr, Sysinfo& sysinfo, Img& img, std::size_t step);
    static void banner(SpArr& sparr, Sysinfo& sysinfo, const std::string& textImage);
    static void setBattleButtons(Img& img, bool enabled);
    // The player has the board again: the buttons are back whatever failed before.
    static void handBack(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    static void refill(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind);
    static void wakeUp(Sysinfo& sysinfo, int index, int kind);
    // Runs `each` on every record of the list in index order, reporting the first error
    // and stopping there, as every upkeep operation does.
    static void forEachRecord(Sysinfo& sysinfo, int kind, const char* operation,
                              const std::function<void(int)>& each);
};

}  // namespace game
