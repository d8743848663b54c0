#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The moments at which the board hands a unit's fate to the battle's own rules: a
// removal about to happen, and the four steps of a hit. The delay is the time in
// seconds at which the hit lands, so each hook can time what it shows. The battle's
// rules replace these; as they stand, every removal goes ahead and a hit changes
// nothing beyond what the resolver itself writes.
class UnitHooks {
public:
    virtual ~UnitHooks() = default;

    virtual bool allowRemoval(SpArr&, Sysinfo&, Img&, int /*index*/, int /*tile*/, int /*kind*/, double /*count*/) {
        return true;
    }
    virtual void onDamage(SpArr&, Sysinfo&, Img&, int /*attackerIndex*/, int /*targetIndex*/, int /*attackerKind*/,
                          int /*targetKind*/, double /*delay*/, int /*targetTile*/) {}
    virtual void onHit(SpArr&, Sysinfo&, Img&, int /*targetIndex*/, int /*targetKind*/, int /*attackerKind*/,
                       int /*attackerIndex*/, double /*delay*/) {}
    virtual void onKill(SpArr&, Sysinfo&, Img&, int /*attackerKind*/, int /*attackerIndex*/, int /*targetTile*/,
                        double /*delay*/) {}
    virtual void onDeath(SpArr&, Sysinfo&, Img&, int /*attackerIndex*/, int /*targetIndex*/, int /*attackerKind*/,
                         int /*targetKind*/, double /*delay*/, int /*targetTile*/) {}
};

}  // namespace game
