#pragma once

#include <cstdint>
#include <random>

namespace core {

// The game's one source of chance: a number in [0, 1), like the runtime's random
// number. Every draw goes through the installed source so a seed replays a game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    virtual ~Random() = default;

    virtual double next();
    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    // The source the game draws from; tests may install their own.
    static Random& shared();
    static void install(Random* source);  // nullptr puts the default back

private:
    std::mt19937_64 engine_;
};

}  // namespace core
