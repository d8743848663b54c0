#pragma once

#include <vector>

#include "board/UnitAnimator.h"

namespace game::test {

// Every shot and every number the rules ask to show, with the clock time of the call.
class RecordingAnimator : public UnitAnimator {
public:
    struct Shot {
        int targetTile, attackerTile, attackerIndex;
        double damage;
        bool critical;
        int attackerKind, attackerRange;
        double at;  // clock time of the call
    };
    void attack(SpArr&, Sysinfo&, Img&, int targetTile, int attackerTile, int attackerIndex, double damage,
                bool critical, int attackerKind, int attackerRange) override {
        shots.push_back(
            {targetTile, attackerTile, attackerIndex, damage, critical, attackerKind, attackerRange, *clock});
    }
    struct Number {
        int tile;
        double amount;
        double at;  // clock time at which it shows
        bool heal;
    };
    void showDamage(SpArr&, Sysinfo&, Img&, int tile, double damage, double afterSeconds) override {
        numbers.push_back({tile, damage, *clock + afterSeconds, false});
    }
    void showHeal(SpArr&, Sysinfo&, Img&, int tile, double healed, double afterSeconds) override {
        numbers.push_back({tile, healed, *clock + afterSeconds, true});
    }
    std::vector<Shot> shots;
    std::vector<Number> numbers;  // those shown apart from a shot's own, heals too
    const double* clock = nullptr;
};

}  // namespace game::test
