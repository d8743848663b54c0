/*
 * Resolves one hit on a tile, from the search for the target to its loss of HP or its removal.
 * `attack` works out the damage from both records, `skillHit` brings its own, and both end in
 * `land`. `land` changes the records at once but passes a delay to the animation, the hooks and
 * the board updates, so the rules run ahead of the picture. That delay is kept from falling before
 * the last landing of the same battle, which is the state shared between hits.
 */
#include "board/AttackResolver.h"

#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BattleTimer.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "board/PercentRoll.h"
#include "platform/display/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/LevelCode.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "tables/BattleFlow.h"
#include "board/UnitAnimator.h"
#include "board/UnitHooks.h"

namespace game {

namespace {

// The challenge level on which range-1 guards do not hold.
constexpr int kLevelWithoutCloseGuard = 2001;

// Pairs one of the board's site maps, named by member pointer so that the tables can be constants,
// with the kind of unit its entries stand for.
struct Lookup {
    BoardUnits::SiteMap BoardUnits::*sites;
    int kind;
};
// Where each side looks for what stands on the tile: units before buildings.
constexpr std::array<Lookup, 3> kPlayerTargets{{{&BoardUnits::heroSites, UnitKind::hero},
                                                {&BoardUnits::heroBuildingSites, UnitKind::heroBuilding},
                                                {&BoardUnits::neutralSites, UnitKind::neutral}}};
constexpr std::array<Lookup, 3> kHeroTargets{{{&BoardUnits::mobSites, UnitKind::mob},
                                              {&BoardUnits::buildingSites, UnitKind::building},
                                              {&BoardUnits::neutralSites, UnitKind::neutral}}};

bool isUnit(int kind) { return kind == UnitKind::mob || kind == UnitKind::hero; }
bool isSet(const core::Value& record, int slot) { return record.get(slot).isTruthy(); }

// The target slot that lowers hits of the attacker's range, or -1 for none.
int guardSlot(int range, double level) {
    // Range 0 has no guard slot, although `strike` treats it like range 2 when it comes to
    // defence.
    switch (range) {
        case 1:
            return level == kLevelWithoutCloseGuard ? -1 : UnitSlot::guardType1;
        case 2:
            return UnitSlot::guardType2;
        case 3:
            return UnitSlot::guardType3;
        default:
            return -1;
    }
}

}  // namespace

// An exception on the way, such as the one for an empty target tile, is reported and ends the
// attack. Changes already made by then, such as a spent shield point, stay.
void AttackResolver::attack(SpArr& sparr, Sysinfo& sysinfo, Img& img, int attackerIndex, int targetTile,
                            int attackerKind, double extraDelay) {
    BattleFlow& flow = *sysinfo.battleFlow;
    if (flow.battleOver) return;
    try {
        const core::Value attacker = BoardState::unit(sysinfo, attackerKind, attackerIndex);
        const Target target = findTarget(sysinfo, targetTile, attackerKind);
        const core::Value record = BoardState::unit(sysinfo, target.kind, target.index);
        // Cleared before the damage is worked out, so even a hit that the shield stops removes the
        // mark.
        record.set(UnitSlot::dormant, core::Value());

        Hit hit = damage(sysinfo, attacker, record, target.kind);
        // The hook receives the damage after shield, defence, critical and guard, and its answer
        // is what `land` subtracts. The critical flag stays as `strike` set it.
        hit.damage = flow.unitHooks->adjustDamage(sparr, sysinfo, img, attackerIndex, attackerKind, target.index,
                                                  target.kind, hit.damage);
        land(sparr, sysinfo, img, attackerIndex, attackerKind, targetTile, target, hit, extraDelay, true);
    } catch (const std::exception& error) {
        platform::ErrorReporter::report(error.what());
    }
}

// The damage is taken as given: shield, defence, guards and critical chance play no part, and
// `land` skips `onDamage` and `onHit`. The caster counts as a monster, so the tile is searched for
// heroes, hero buildings and neutral buildings.
void AttackResolver::skillHit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int casterIndex, int targetTile,
                              double damage, double extraDelay) {
    if (sysinfo.battleFlow->battleOver) return;
    try {
        const Target target = findTarget(sysinfo, targetTile, UnitKind::mob);
        BoardState::unit(sysinfo, target.kind, target.index).set(UnitSlot::dormant, core::Value());
        const double level = sysinfo.runState.get(RunStateLayout::record).get(BattleRecord::levelCode).toNumber();
        // A hero building on a challenge level takes 0, but the hit still goes through `land`, so
        // its animation plays.
        const bool unharmed = level >= LevelCode::challengeBase && target.kind == UnitKind::heroBuilding;
        land(sparr, sysinfo, img, casterIndex, UnitKind::mob, targetTile, target, {unharmed ? 0 : damage, false},
             extraDelay, false);
    } catch (const std::exception& error) {
        platform::ErrorReporter::report(error.what());
    }
}

void AttackResolver::land(SpArr& sparr, Sysinfo& sysinfo, Img& img, int attackerIndex, int attackerKind,
                          int targetTile, Target target, Hit hit, double extraDelay, bool withHitHooks) {
    const core::Value attacker = BoardState::unit(sysinfo, attackerKind, attackerIndex);
    const double t = afterLastLanding(sparr, sysinfo, travelTime(sysinfo, img, attacker, targetTile, extraDelay));
    // Tile and range are read now and handed on by value, so the animation shows the attack as it
    // was made even if the attacker's record changes before the timer fires.
    const int attackerTile = static_cast<int>(attacker.get(UnitKey::site).asInt());
    const int range = static_cast<int>(attacker.get(UnitSlot::range).toInteger());
    afterDelay(sparr, sysinfo, img, t, targetTile, attackerTile, attackerIndex, hit, attackerKind, range);

    UnitHooks& hooks = *sysinfo.battleFlow->unitHooks;
    if (withHitHooks) {
        // `onDamage` needs a monster or hero that really loses HP, while `onHit` below also runs
        // for buildings and for hits of 0.
        if (isUnit(target.kind) && hit.damage > rule::boardA) {
            hooks.onDamage(sparr, sysinfo, img, attackerIndex, target.index, attackerKind, target.kind, t, targetTile);
        }
        hooks.onHit(sparr, sysinfo, img, target.index, target.kind, attackerKind, attackerIndex, t);
    }

    const BigInt& codec = *sysinfo.codec;
    // Fetched after the hit hooks have run, so a change they make to the HP counts in the
    // subtraction.
    const core::Value record = BoardState::unit(sysinfo, target.kind, target.index);
    const double hp = codec.reduce(codec.ButtontoUse(record.get(UnitSlot::hp)), hit.damage);
    BoardUnits& board = *sysinfo.board;
    if (hp <= rule::boardA) {
        if (isUnit(target.kind)) {
            // Both hooks run before `removeUnit` is called here, so they can still look at the
            // victim. Buildings skip them and are only removed. The fatal result is not written to
            // the record: HP 5 hit for 7 gives -2 and takes this branch with 5 still stored.
            hooks.onKill(sparr, sysinfo, img, attackerKind, attackerIndex, targetTile, t);
            hooks.onDeath(sparr, sysinfo, img, attackerIndex, target.index, attackerKind, target.kind, t, targetTile);
        }
        board.removeUnit(sparr, sysinfo, img, target.index, t, target.kind);
        return;
    }
    record.set(UnitSlot::hp, codec.TakeButton(hp));
    board.refreshHpAfter(sparr, sysinfo, img, t, target.kind, target.index);
    board.refreshBlockAfter(sparr, sysinfo, img, t, target.kind, target.index);
}

// Monsters and their buildings search the heroes' side, heroes and hero buildings the monsters'
// side, and neutral buildings come last for both. The first map that holds the tile wins, so a
// unit standing on a building's tile takes the hit for it.
AttackResolver::Target AttackResolver::findTarget(Sysinfo& sysinfo, int targetTile, int attackerKind) {
    const std::array<Lookup, 3>* order = nullptr;
    if (attackerKind == UnitKind::mob || attackerKind == UnitKind::building) order = &kPlayerTargets;
    if (attackerKind == UnitKind::hero || attackerKind == UnitKind::heroBuilding) order = &kHeroTargets;
    if (!order) throw core::GameError("no side attacks as kind " + std::to_string(attackerKind));
    BoardUnits& board = *sysinfo.board;
    for (const Lookup& lookup : *order) {
        const BoardUnits::SiteMap& sites = board.*lookup.sites;
        if (auto found = sites.find(targetTile); found != sites.end()) return {lookup.kind, found->second};
    }
    throw core::GameError("nothing to attack on tile " + std::to_string(targetTile));
}

AttackResolver::Hit AttackResolver::damage(Sysinfo& sysinfo, const core::Value& attacker, const core::Value& target,
                                           int targetKind) {
    const double level = sysinfo.runState.get(RunStateLayout::record).get(BattleRecord::levelCode).toNumber();
    // Tested before the shield, so the protected building does not lose a shield point either.
    if (level >= LevelCode::challengeBase && targetKind == UnitKind::heroBuilding) return {};

    const BigInt& codec = *sysinfo.codec;
    // One shield point absorbs a whole hit, however strong: shield 3 becomes 2 and the damage is
    // 0. The return also means that no slay, bonus or critical roll is made for a blocked hit.
    const auto shield = static_cast<int>(std::trunc(codec.ButtontoUse(target.get(UnitSlot::shield))));
    if (shield > rule::boardA) {
        const double lowered = codec.reduce(shield, rule::boardB);
        target.set(UnitSlot::shield, codec.TakeButton(lowered <= rule::boardA ? rule::boardA : lowered));
        return {rule::boardA, false};
    }
    return strike(sysinfo, attacker, target, targetKind);
}

// The damage of a hit that the shield does not stop.
AttackResolver::Hit AttackResolver::strike(Sysinfo& sysinfo, const core::Value& attacker, const core::Value& target,
                                           int targetKind) {
    const BigInt& codec = *sysinfo.codec;
    // A successful slay deals exactly the target's current HP and returns early, past defence,
    // critical and guard. The slot tests come first, so no roll is made for an attacker without
    // the chance or against a boss.
    if (isUnit(targetKind) && isSet(attacker, UnitSlot::slayChance) && !isSet(target, UnitSlot::boss) &&
        PercentRoll::succeeds(codec, attacker.get(UnitSlot::slayChance))) {
        return {codec.ButtontoUse(target.get(UnitSlot::hp)), false};
    }
    Hit hit{codec.ButtontoUse(attacker.get(UnitSlot::attack)), false};
    if (isSet(attacker, UnitSlot::bonusHitChance) &&
        PercentRoll::succeeds(codec, attacker.get(UnitSlot::bonusHitChance))) {
        // Added before defence and the critical hit, so both act on it. Attack 5 with the bonus is
        // 7; defence 3 leaves 4, a critical hit makes 8, a critical bonus of 1 makes 9, and a
        // guard of 2 leaves 7.
        hit.damage = codec.O0OO(hit.damage, rule::boardC);
    }
    const auto range = static_cast<int>(attacker.get(UnitSlot::range).toInteger());
    // Shots that arc (range 2, and 0 read the same way) pass over a unit's defence,
    // never over a building's walls.
    const bool walled = targetKind == UnitKind::building || targetKind == UnitKind::heroBuilding;
    if (walled || (range != 0 && range != 2)) {
        hit.damage = codec.reduce(hit.damage, codec.ButtontoUse(target.get(UnitSlot::defence)));
        // The floor comes before the doubling: attack 2 against defence 5 gives -3, raised to 1,
        // and a critical hit then deals 2.
        if (hit.damage <= 1) hit.damage = 1;
    }
    if (!isSet(target, UnitSlot::critProof) && PercentRoll::succeeds(codec, attacker.get(UnitSlot::critChance))) {
        hit.critical = true;
        hit.damage = codec.multiply(hit.damage, "2");
        if (isSet(attacker, UnitSlot::critBonus))
            hit.damage = codec.O0OO(hit.damage, codec.ButtontoUse(attacker.get(UnitSlot::critBonus)));
    }
    // Needed for arcing shots, which skip the defence step and its floor.
    if (hit.damage < rule::boardB) hit.damage = rule::boardB;
    const int guard = guardSlot(range, sysinfo.runState.get(RunStateLayout::record).get(BattleRecord::levelCode).toNumber());
    if (guard >= 0 && isSet(target, guard)) {
        // The guard comes after the least damage and may undercut it: 1 less a guard of 2 ends at
        // 0, and `land` then leaves out `onDamage`.
        hit.damage = codec.reduce(hit.damage, codec.ButtontoUse(target.get(guard)));
        if (hit.damage < rule::boardA) hit.damage = rule::boardA;
    }
    return hit;
}

double AttackResolver::travelTime(Sysinfo& sysinfo, Img& img, const core::Value& attacker, int targetTile,
                                  double extraDelay) {
    double t = kShortestFlight;
    if (attacker.get(UnitSlot::range).toNumber() != 1) {
        const platform::DisplayObject& to = img.at("land" + std::to_string(targetTile));
        const platform::DisplayObject& from = img.at("land" + std::to_string(attacker.get(UnitKey::site).asInt()));
        // Dividing by the scale makes the flight time depend on the board distance and not on the
        // display size. Short flights are raised to the minimum, and the extra delay is added on
        // top of that.
        const double pixels = std::hypot(to.x() - from.x(), to.y() - from.y()) / sysinfo.scale;
        t = std::max(kFlightPerPixel * pixels, kShortestFlight);
    }
    return t + extraDelay;
}

// Keeps landings in the order of the calls. At time 10 with the last landing due at 12, a flight
// of 0.5 is stretched to 2 and lands at 12; a flight of 3 stays as it is and moves the last
// landing to 13.
double AttackResolver::afterLastLanding(SpArr& sparr, const Sysinfo& sysinfo, double seconds) {
    const double now = BattleTimer::now(sparr);
    const std::uint64_t battle = sysinfo.battleFlow->battleGeneration;
    // The generation test drops a landing time left over from another battle, which would
    // otherwise hold back the first hits of this one.
    if (landingBattle_ == battle && lastLanding_ - now > seconds) seconds = lastLanding_ - now;
    landingBattle_ = battle;
    lastLanding_ = now + seconds;
    return seconds;
}

void AttackResolver::afterDelay(SpArr& sparr, Sysinfo& sysinfo, Img& img, double seconds, int targetTile,
                                int attackerTile, int attackerIndex, Hit hit, int attackerKind, int attackerRange) {
    // The three tables are captured by reference and must still exist when the timer fires;
    // everything about the hit itself is copied.
    BattleTimer::after(
        sparr, sysinfo, seconds,
        [&sparr, &sysinfo, &img, targetTile, attackerTile, attackerIndex, hit, attackerKind, attackerRange] {
            sysinfo.battleFlow->unitAnimator->attack(sparr, sysinfo, img, targetTile, attackerTile, attackerIndex,
                                                     hit.damage, hit.critical, attackerKind, attackerRange);
        });
}

}  // namespace game
