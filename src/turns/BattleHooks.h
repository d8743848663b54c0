#pragma once

#include "board/UnitHooks.h"
#include "turns/UnitEffects.h"

namespace game {

// The battle's own rules at the moments the board and the turns hand over: the
// passive skills and relic powers shape each hit, the status marks are made by hits
// and counted down at each side's turn start, and what a hit sets off besides its
// damage (a strike back, a splash, a drain) is shown when the hit lands.
class BattleHooks : public UnitHooks {
public:
    double adjustDamage(SpArr& sparr, Sysinfo& sysinfo, Img& img, int attackerIndex, int attackerKind,
                        int targetIndex, int targetKind, double damage) override;
    void onHit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int targetIndex, int targetKind, int attackerKind,
               int attackerIndex, double delay) override;
    void onKill(SpArr& sparr, Sysinfo& sysinfo, Img& img, int attackerKind, int attackerIndex, int targetTile,
                double delay) override;
    void onDeath(SpArr& sparr, Sysinfo& sysinfo, Img& img, int attackerIndex, int targetIndex, int attackerKind,
                 int targetKind, double delay, int targetTile) override;
    void applyTurnEffects(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind) override;

    // The hit as the rules see it, from the two live records.
    static UnitEffects::Hit describe(Sysinfo& sysinfo, int attackerIndex, int attackerKind, int targetIndex,
                                     int targetKind);

private:
    // Lowers a unit's HP by a side effect of a hit, which leaves it at 1 HP at the least,
    // and redraws its pips when the hit lands.
    static void wound(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index, double amount, double delay);
    static void redrawHp(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index, double delay);
    // The HP a blow took from the unit, or a heal gave it, rising from its tile with the
    // hit's own number, as the shot `delay` seconds from now lands.
    static void riseWithTheHit(SpArr& sparr, Sysinfo& sysinfo, Img& img, const core::Value& unit, double amount,
                               bool heal, double delay);
};

}  // namespace game
