#pragma once

#include <memory>
#include <vector>

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class HeroMover;
class HeroCommander;

// The computer's side of one battle: every hero, then every hero building, decides and
// acts until none can act any more. Every decision is settled inside one call; only
// the pictures wait, each step of the phase half a second after the one before, so a
// person can follow what the heroes did.
class HeroAI {
public:
    // Seconds between two steps of a run on screen.
    static constexpr double kStepSeconds = 0.5;
    // A run stops after this many steps whatever happens: no unit holds more points
    // than the board can show (8), and every action spends at least one.
    static constexpr int kMostSteps = 32;

    HeroAI();
    ~HeroAI();

    // The longest phase of this battle so far, in seconds; never lowered within it.
    double phaseLength = 0;
    std::shared_ptr<HeroMover> heroMover;
    std::shared_ptr<HeroCommander> heroCommander;

    // The whole heroes' phase: the heroes' run, then the hero buildings' run, whose
    // steps follow the heroes' last one on screen.
    void playHeroTurn(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    // Unit `index` of list `kind` (1 heroes, 4 hero buildings) makes one decision and
    // carries it out; its pictures start `actDelay` seconds from now.
    void decideAction(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind, double actDelay);

    // The hero takes the neutral building on one of the candidate tiles.
    void seizeBuilding(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index,
                       const std::vector<int>& candidates);
    // The unit strikes the weakest of the player's units on the candidate tiles.
    void attack(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index, const std::vector<int>& candidates);

private:
    void run(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind);
    std::vector<int> candidates(const Sysinfo& sysinfo, int kind) const;
    // Marks the unit done, so a decision that failed is not tried again this phase.
    static void giveUp(Sysinfo& sysinfo, int kind, int index);

    double actDelay_ = 0;
};

}  // namespace game
