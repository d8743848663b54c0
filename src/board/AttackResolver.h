#pragma once

#include <cstdint>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Settles one attack of a unit or building on a tile at once: finds the target,
// works out the damage, writes the outcome and hands it to the battle's hooks and, for
// a killed target, to the board's removal. What the player sees (the shot, the pips,
// the removal's views) waits for the shot's travel time, and never lands before a hit
// resolved earlier in the same battle: the pictures come in the order of the hits, so
// no blow is shown on a unit after its removal.
class AttackResolver {
public:
    // The shortest time a shot takes, and the time per design pixel of a longer one.
    static constexpr double kShortestFlight = 0.2;
    static constexpr double kFlightPerPixel = 0.002;

    // `attackerKind` is 0 (monster), 1 (hero), 3 (building) or 4 (hero building);
    // `extraDelay` seconds are added to the travel time. Errors are reported and what
    // was written before them stays; nothing happens once the battle is over.
    void attack(SpArr& sparr, Sysinfo& sysinfo, Img& img, int attackerIndex, int targetTile, int attackerKind,
                double extraDelay = 0);
    // A blow of a monster's active skill on what stands on the tile: the damage is the
    // skill's own, which neither the target's defence nor the hit's passives shape;
    // the shot, the kill and its reward are those of an attack. A challenge's hero
    // buildings take none, as from an attack.
    void skillHit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int casterIndex, int targetTile, double damage,
                  double extraDelay = 0);

private:
    struct Target {
        int kind;
        int index;
    };
    struct Hit {
        double damage = 0;
        bool critical = false;
    };

    static Target findTarget(Sysinfo& sysinfo, int targetTile, int attackerKind);
    static Hit damage(Sysinfo& sysinfo, const core::Value& attacker, const core::Value& target, int targetKind);
    static Hit strike(Sysinfo& sysinfo, const core::Value& attacker, const core::Value& target, int targetKind);
    static double travelTime(Sysinfo& sysinfo, Img& img, const core::Value& attacker, int targetTile,
                             double extraDelay);
    // The hit reaches the target: the shot, then the HP lowered, or the kill and the
    // removal. `withHitHooks`: the hooks of a hit (its passives) run first.
    void land(SpArr& sparr, Sysinfo& sysinfo, Img& img, int attackerIndex, int attackerKind, int targetTile,
              Target target, Hit hit, double extraDelay, bool withHitHooks);
    void afterDelay(SpArr& sparr, Sysinfo& sysinfo, Img& img, double seconds, int targetTile, int attackerTile,
                    int attackerIndex, Hit hit, int attackerKind, int attackerRange);
    // The delay of a hit that takes `seconds` to land, held back to the landing of the
    // hit before it; remembered as the latest landing of the battle.
    double afterLastLanding(SpArr& sparr, const Sysinfo& sysinfo, double seconds);

    double lastLanding_ = 0;  // on the tween clock
    std::uint64_t landingBattle_ = 0;
};

}  // namespace game
