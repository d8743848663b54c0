/*
 * Stands in for the battle's hooks and keeps what it is told in three separate records: general
 * calls as text with a parallel list of numbers, turn-start calls with their clock time, and heals
 * as text. Each call is recorded before its callback runs, so whatever the callback triggers is
 * listed after it. The test must point the clock at a live value before a turn-start hook comes,
 * because those hooks read through it unchecked.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Value.h"
#include "board/UnitHooks.h"

namespace game::test {

// Every hook call as one line, with the arguments in the order they came; the turn-start
// calls apart, with the clock time each came at. `duringHit`, `duringDeath` and
// `duringEffects` may act on the board (remove the unit, say) as the battle's own rules would.
class RecordingHooks : public UnitHooks {
public:
    struct Call {
        std::string hook;
        int index, kind;
        double at;
    };
    // The count goes into the delays list, which keeps that list in step with the calls. The
    // answer is the same for every unit until the test changes it.
    bool allowRemoval(SpArr&, Sysinfo&, Img&, int index, int tile, int kind, double count) override {
        log("allowRemoval", {index, tile, kind}, count);
        return allow;
    }
    void onDamage(SpArr&, Sysinfo&, Img&, int attackerIndex, int targetIndex, int attackerKind, int targetKind,
                  double delay, int targetTile) override {
        log("onDamage", {attackerIndex, targetIndex, attackerKind, targetKind, targetTile}, delay);
    }
    void onHit(SpArr&, Sysinfo& sysinfo, Img&, int targetIndex, int targetKind, int attackerKind, int attackerIndex,
               double delay) override {
        log("onHit", {targetIndex, targetKind, attackerKind, attackerIndex}, delay);
        if (duringHit) duringHit(sysinfo);
    }
    // Here the kind comes before the index, unlike in onDamage: kind 1, index 2 and tile 40 give
    // "onKill 1 2 40".
    void onKill(SpArr&, Sysinfo&, Img&, int attackerKind, int attackerIndex, int targetTile, double delay) override {
        log("onKill", {attackerKind, attackerIndex, targetTile}, delay);
    }
    void onDeath(SpArr&, Sysinfo& sysinfo, Img&, int attackerIndex, int targetIndex, int attackerKind, int targetKind,
                 double delay, int targetTile) override {
        log("onDeath", {attackerIndex, targetIndex, attackerKind, targetKind, targetTile}, delay);
        if (duringDeath) duringDeath(sysinfo);
    }

    void applyTurnEffects(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind) override {
        // Stored under the short name "apply", and its partner below under "after"; firstAt must
        // be asked for these names, not for the method names.
        turnCalls.push_back({"apply", index, kind, *clock});
        if (duringEffects) duringEffects(sparr, sysinfo, img, index, kind);
    }
    void afterTurnEffects(SpArr&, Sysinfo&, Img&, int index, int kind) override {
        turnCalls.push_back({"after", index, kind, *clock});
    }
    // The final flag is not recorded, so a check on the heals cannot tell its two values apart.
    void onHeal(SpArr&, Sysinfo&, Img&, const std::string& layer, int index, const core::Value& value,
                bool) override {
        heals.push_back(layer + " " + std::to_string(index) + " " + std::to_string(value.toNumber()));
    }
    // The first time the turn-start hook came for a kind, or -1.
    double firstAt(const std::string& hook, int kind) const {
        // Calls are stored in the order they came, so the first match is the earliest. The -1 also
        // covers a kind that had only the other hook.
        for (const Call& call : turnCalls) {
            if (call.hook == hook && call.kind == kind) return call.at;
        }
        return -1;
    }

    std::vector<std::string> calls;
    // Entry i belongs to entry i of the calls.
    std::vector<double> delays;
    bool allow = true;
    std::function<void(Sysinfo&)> duringHit;
    std::function<void(Sysinfo&)> duringDeath;
    std::vector<Call> turnCalls;
    std::vector<std::string> heals;
    std::function<void(SpArr&, Sysinfo&, Img&, int, int)> duringEffects;
    const double* clock = nullptr;

private:
    // The number is kept out of the text so that a test can compare lines exactly: onDamage with
    // attacker 2, target 5, kinds 1 and 3, tile 40 and delay 0.5 adds "onDamage 2 5 1 3 40" to the
    // calls and 0.5 to the delays.
    void log(const std::string& name, std::initializer_list<int> args, double delay) {
        std::string line = name;
        for (int a : args) line += " " + std::to_string(a);
        calls.push_back(line);
        delays.push_back(delay);
    }
};

}  // namespace game::test
