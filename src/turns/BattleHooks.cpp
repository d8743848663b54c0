/*
 * Applies what hits, kills, deaths and turn starts do to units besides the plain damage, leaving
 * the rules' arithmetic to UnitEffects. Hooks find their records by kind and index and stop when
 * one is not an array. adjustDamage and onHit both build their view of the hit through describe.
 * HP changes in the record at once, while the pips and the rising numbers wait for the hit's
 * delay.
 */
#include "turns/BattleHooks.h"

#include <cstdlib>

#include "basedata/UnitSlot.h"
#include "board/BattleTimer.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "board/PercentRoll.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "board/UnitAnimator.h"

namespace game {

using core::Value;

namespace {

// Buildings fail this test, so they never dodge, take a strike back or drain HP from a hit.
bool isUnit(int kind) { return kind == UnitKind::mob || kind == UnitKind::hero; }

// The side a kind fights on: monsters and buildings against heroes and theirs.
bool playerSide(int kind) { return kind == UnitKind::mob || kind == UnitKind::building; }

// Tiles are numbered row by row, so the quotient is the row and the remainder the column. With 10
// columns, tile 12 (row 1, column 2) to tile 35 (row 3, column 5) is 2 + 3 = 5 steps.
int walkingDistance(const Sysinfo& sysinfo, int from, int to) {
    return std::abs(from / sysinfo.columns - to / sysinfo.columns) +
           std::abs(from % sysinfo.columns - to % sysinfo.columns);
}

// The live units of one unit kind beside a tile, as (index, record).
std::vector<std::pair<int, Value>> beside(Sysinfo& sysinfo, int tile, int kind) {
    std::vector<std::pair<int, Value>> found;
    const BoardUnits::SiteMap& sites = sysinfo.board->sitesOf(kind);
    for (int next : sysinfo.data->neighbours4(sysinfo, tile)) {
        const auto at = sites.find(next);
        if (at == sites.end()) continue;
        const Value record = BoardState::entry(sysinfo, kind, at->second);
        // Entries that are not records are left out here, so callers may use each record without a
        // check of their own.
        if (record.isArray()) found.emplace_back(at->second, record);
    }
    return found;
}

}  // namespace

// Sheltering gathers the units of the target's own kind beside it and stays empty for a building.
// The two records are handed on unchecked: adjustDamage and onHit test both with isArray before
// they use the hit.
UnitEffects::Hit BattleHooks::describe(Sysinfo& sysinfo, int attackerIndex, int attackerKind, int targetIndex,
                                       int targetKind) {
    UnitEffects::Hit hit;
    hit.attacker = BoardState::entry(sysinfo, attackerKind, attackerIndex);
    hit.target = BoardState::entry(sysinfo, targetKind, targetIndex);
    const int from = BoardState::site(sysinfo, hit.attacker);
    const int to = BoardState::site(sysinfo, hit.target);
    hit.targetKind = targetKind;
    hit.distance = walkingDistance(sysinfo, from, to);
    hit.targetGround = BoardState::tileValue(sysinfo, to);
    if (isUnit(targetKind)) {
        for (const auto& [index, record] : beside(sysinfo, to, targetKind)) {
            if (index != targetIndex) hit.sheltering.push(record);
        }
    }
    return hit;
}

double BattleHooks::adjustDamage(SpArr&, Sysinfo& sysinfo, Img&, int attackerIndex, int attackerKind,
                                 int targetIndex, int targetKind, double damage) {
    const UnitEffects effects(*sysinfo.codec);
    const UnitEffects::Hit hit = describe(sysinfo, attackerIndex, attackerKind, targetIndex, targetKind);
    if (!hit.attacker.isArray() || !hit.target.isArray()) return damage;
    // Only a unit that could dodge on the luckiest roll draws one, so every other hit
    // leaves the random source as it was.
    const bool canDodge = isUnit(targetKind) && effects.dodges(hit.target, 1);
    // A dodge makes the hit worth 0 and skips the other damage rules altogether.
    if (canDodge && effects.dodges(hit.target, PercentRoll::roll())) return 0;
    return effects.adjustDamage(hit, damage);
}

void BattleHooks::onHit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int targetIndex, int targetKind,
                        int attackerKind, int attackerIndex, double delay) {
    const UnitEffects effects(*sysinfo.codec);
    const UnitEffects::Hit hit = describe(sysinfo, attackerIndex, attackerKind, targetIndex, targetKind);
    if (!hit.attacker.isArray() || !hit.target.isArray()) return;
    const UnitEffects::Aftermath after = effects.afterHit(hit);
    // Has to follow afterHit, since it is there that the target's record may gain the mark.
    sysinfo.board->wakeStatusTicker(targetKind, targetIndex);  // the hit may have poisoned it
    if (after.retaliation > 0 && isUnit(attackerKind)) {
        wound(sparr, sysinfo, img, attackerKind, attackerIndex, after.retaliation, delay);
    }
    if (after.splash > 0) {
        const int tile = BoardState::site(sysinfo, hit.target);
        // Splash reaches only the unit kind opposed to the attacker: heroes when a mob or a
        // building strikes, mobs otherwise. Buildings beside the target take none.
        for (const int kind : playerSide(attackerKind) ? std::vector<int>{UnitKind::hero} : std::vector<int>{UnitKind::mob}) {
            for (const auto& [index, record] : beside(sysinfo, tile, kind)) {
                // Kind and index are compared together, because the same index in the other list
                // is a different unit.
                if (!(kind == targetKind && index == targetIndex)) wound(sparr, sysinfo, img, kind, index, after.splash, delay);
            }
        }
    }
    if (after.attackerHeal > 0 && isUnit(attackerKind)) {
        // A heal that restored nothing changes no pips and shows no number.
        if (const double healed = effects.heal(hit.attacker, after.attackerHeal); healed > 0) {
            redrawHp(sparr, sysinfo, img, attackerKind, attackerIndex, delay);
            riseWithTheHit(sparr, sysinfo, img, hit.attacker, healed, true, delay);
        }
    }
}

void BattleHooks::onKill(SpArr& sparr, Sysinfo& sysinfo, Img& img, int attackerKind, int attackerIndex, int,
                         double delay) {
    const Value attacker = BoardState::entry(sysinfo, attackerKind, attackerIndex);
    if (!attacker.isArray()) return;
    UnitEffects(*sysinfo.codec).afterKill(attacker);
    // Pips are redrawn only for a record that has maxActionPoints, and after afterKill, so that
    // they show what it changed.
    if (attacker.get(UnitSlot::maxActionPoints).isDefined()) {
        sysinfo.board->showActionPips(sparr, sysinfo, img, attackerIndex, attackerKind);
    }
    (void)delay;
}

void BattleHooks::onDeath(SpArr& sparr, Sysinfo& sysinfo, Img& img, int, int targetIndex, int, int targetKind,
                          double, int) {
    const Value target = BoardState::entry(sysinfo, targetKind, targetIndex);
    if (!target.isArray()) return;
    if (targetKind == UnitKind::hero) {
        // The worth is stored in encoded form, so the codec turns it into a number before it joins
        // the prize basis. Only heroes add to it.
        sysinfo.battleFlow->countHeroKill(sysinfo.codec->ButtontoUse(target.get(UnitSlot::worth)));
    }
    (void)sparr;
    (void)img;
}

void BattleHooks::applyTurnEffects(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind) {
    if (!isUnit(kind)) return;
    const Value unit = BoardState::entry(sysinfo, kind, index);
    if (!unit.isArray()) return;
    const UnitEffects effects(*sysinfo.codec);
    const UnitEffects::TurnStart start = effects.startTurn(unit);
    // Removal ends the method: a unit that died at its turn start shows no heal and mends no
    // neighbour.
    if (start.died) {
        sysinfo.board->removeUnit(sparr, sysinfo, img, index, 0, kind);
        return;
    }
    UnitAnimator& animator = *sysinfo.battleFlow->unitAnimator;
    if (start.healed > 0) animator.showHeal(sparr, sysinfo, img, BoardState::site(sysinfo, unit), start.healed, 0);
    // The mending goes to units of the same kind on the four adjoining tiles; the unit itself is
    // not among them.
    const double mend = effects.neighbourHeal(unit);
    if (mend <= 0) return;
    for (const auto& [ally, record] : beside(sysinfo, BoardState::site(sysinfo, unit), kind)) {
        if (const double healed = effects.heal(record, mend); healed > 0) {
            redrawHp(sparr, sysinfo, img, kind, ally, 0);
            animator.showHeal(sparr, sysinfo, img, BoardState::site(sysinfo, record), healed, 0);
        }
    }
}

void BattleHooks::wound(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index, double amount,
                        double delay) {
    const Value unit = BoardState::entry(sysinfo, kind, index);
    if (!unit.isArray()) return;
    const BigInt& codec = *sysinfo.codec;
    const double hp = codec.ButtontoUse(unit.get(UnitSlot::hp));
    // Leaves 1 HP at the least but never raises HP. With 5 HP and an amount of 3 it gives max(1,
    // 2) = 2; with 2 HP, max(1, -1) = 1; with 0 HP, max(0, -3) = 0, so a fallen unit is not
    // brought back.
    const double left = std::max(std::min(hp, 1.0), hp - amount);
    if (left == hp) return;
    unit.set(UnitSlot::hp, codec.TakeButton(left));
    redrawHp(sparr, sysinfo, img, kind, index, delay);
    // Shows the HP really lost: a unit with 2 HP hit for 3 keeps 1, so the number is 1 and not 3.
    riseWithTheHit(sparr, sysinfo, img, unit, hp - left, false, delay);
}

void BattleHooks::riseWithTheHit(SpArr& sparr, Sysinfo& sysinfo, Img& img, const Value& unit, double amount,
                                 bool heal, double delay) {
    // The tile is read now rather than in the timer, as the unit may have moved or been removed by
    // the time the shot lands. The tables are captured by reference and have to outlive the delay.
    const int tile = BoardState::site(sysinfo, unit);
    BattleTimer::after(sparr, sysinfo, delay, [&sparr, &sysinfo, &img, tile, amount, heal] {
        UnitAnimator& animator = *sysinfo.battleFlow->unitAnimator;
        if (heal) return animator.showHeal(sparr, sysinfo, img, tile, amount, UnitAnimator::kShotSeconds);
        animator.showDamage(sparr, sysinfo, img, tile, amount, UnitAnimator::kShotSeconds);
    });
}

// Only the drawing is scheduled here, so callers change the HP in the record first.
void BattleHooks::redrawHp(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index, double delay) {
    sysinfo.board->refreshHpAfter(sparr, sysinfo, img, delay, kind, index);
}

}  // namespace game
