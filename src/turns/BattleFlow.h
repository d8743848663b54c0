#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

class ResultScreen;

// The battle flow (Sysinfo::battleFlow). It holds the result screen from the start, since
// the end of the boot and the title's logo gift hand the progress over through it
// before any battle has been fought.
class BattleFlow {
public:
    BattleFlow();
    ~BattleFlow();

    std::shared_ptr<ResultScreen> resultScreen;

    bool battleOver = false;  // the result of the battle is showing
    bool enemyTurn = false;   // the heroes' turn is running
    // Bumped at every battle start and leave: a deferred battle step remembers the
    // generation it was made in and does nothing once it differs.
    std::uint64_t generation = 0;
    // The worth of the heroes killed in this battle: what the default gem prize is made of.
    double prizeBasis = 0;

    // A new battle, or a saved one resumed, begins: nothing of the last one goes on.
    // `killedWorth` is what a resumed battle had already won.
    void beginBattle(double killedWorth = 0);
    // The battle is left for the menu: its deferred steps stop.
    void endBattle() { ++generation; }
    // A hero has fallen for good.
    void countHeroKill(double worth) { prizeBasis += worth; }

    // The step as a deferred call of this battle: once the battle is left or another
    // begins, calling it does nothing.
    std::function<void()> guarded(std::function<void()> step) const;
};

}  // namespace game
