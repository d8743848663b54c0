#pragma once

#include <string>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The moments at which the board and the turns hand a unit's fate to the battle's own
// rules: a removal about to happen, the four steps of a hit, a heal, and each side's
// turn start. The delay is the time in seconds at which a hit lands, so each hook can
// time what it shows. As they stand every removal goes ahead and nothing else changes;
// the battle's rules replace them.
class UnitHooks {
public:
    virtual ~UnitHooks() = default;

    virtual bool allowRemoval(SpArr&, Sysinfo&, Img&, int /*index*/, int /*tile*/, int /*kind*/, double /*count*/) {
        return true;
    }
    // The damage a hit deals once the battle's rules have shaped it: 0 for a dodge.
    // Asked before any other hook of the hit; the resolver keeps what it answers.
    virtual double adjustDamage(SpArr&, Sysinfo&, Img&, int /*attackerIndex*/, int /*attackerKind*/,
                                int /*targetIndex*/, int /*targetKind*/, double damage) {
        return damage;
    }
    virtual void onDamage(SpArr&, Sysinfo&, Img&, int /*attackerIndex*/, int /*targetIndex*/, int /*attackerKind*/,
                          int /*targetKind*/, double /*delay*/, int /*targetTile*/) {}
    virtual void onHit(SpArr&, Sysinfo&, Img&, int /*targetIndex*/, int /*targetKind*/, int /*attackerKind*/,
                       int /*attackerIndex*/, double /*delay*/) {}
    virtual void onKill(SpArr&, Sysinfo&, Img&, int /*attackerKind*/, int /*attackerIndex*/, int /*targetTile*/,
                        double /*delay*/) {}
    virtual void onDeath(SpArr&, Sysinfo&, Img&, int /*attackerIndex*/, int /*targetIndex*/, int /*attackerKind*/,
                         int /*targetKind*/, double /*delay*/, int /*targetTile*/) {}
    // After a monster's HP has been raised and stored; `layer` is "mobstage".
    virtual void onHeal(SpArr&, Sysinfo&, Img&, const std::string& /*layer*/, int /*index*/,
                        const core::Value& /*value*/, bool /*flag*/ = true) {}
    // At the unit's side's turn start, before and after its per-turn marks are cleared.
    virtual void applyTurnEffects(SpArr&, Sysinfo&, Img&, int /*index*/, int /*kind*/) {}
    virtual void afterTurnEffects(SpArr&, Sysinfo&, Img&, int /*index*/, int /*kind*/) {}
};

}  // namespace game
