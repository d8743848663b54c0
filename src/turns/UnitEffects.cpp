/*
 * Applies status marks and passive skills to unit records, holding no battle state of its own:
 * whatever lasts is written back to the record. A hit runs through dodges, adjustDamage and
 * afterHit, which marks both sides and returns the further damage and healing for the caller to
 * apply. startTurn then wears those marks down and clears the per-turn flags. Stats pass through
 * the codec on each read and write, while marks, flags and turn counts are stored raw.
 */
#include "turns/UnitEffects.h"

#include <algorithm>

#include "basedata/UnitSlot.h"
#include "data/BigInt.h"
#include "tables/RunStateLayout.h"

namespace game {

using core::Value;

namespace {

constexpr int kMarked = 0;    // a stun or bind mark just made
constexpr int kMarkTurns = 2;  // a weaken or curse outlasts one turn start of its side

bool isBuildingKind(int kind) {
    return kind == UnitKind::building || kind == UnitKind::heroBuilding ||
           kind == UnitKind::neutral;
}

}  // namespace

double UnitEffects::value(const Value& unit, int slot) const { return codec_.ButtontoUse(unit.get(slot)); }

void UnitEffects::stun(const Value& unit) const {
    if (const Value state = unit.get(UnitKey::state); state.isArray()) state.set(UnitKey::stun, kMarked);
}

void UnitEffects::bind(const Value& unit) const {
    if (const Value state = unit.get(UnitKey::state); state.isArray()) state.set(UnitKey::bind, kMarked);
}

// The longer duration wins instead of adding up: 2 turns on a mark with 3 left stays 3, and 4
// makes it 4. A mark that is not a number counts as 0, and a record without a state array is left
// alone.
void UnitEffects::setMark(const Value& unit, int mark, int turns) {
    const Value state = unit.get(UnitKey::state);
    if (!state.isArray() || turns <= 0) return;
    const Value now = state.get(mark);
    state.set(mark, std::max(turns, now.isNumber() ? static_cast<int>(now.toNumber()) : 0));
}

void UnitEffects::poison(const Value& unit, int turns) const { setMark(unit, UnitKey::poison, turns); }

void UnitEffects::burn(const Value& unit, int turns) const { setMark(unit, UnitKey::burn, turns); }

double UnitEffects::damageBonus(const Hit& hit) const {
    const Value& attacker = hit.attacker;
    double bonus = 0;
    // afterHit sets this flag, so the bonus must be worked out before afterHit runs for the same
    // hit, or the first hit would lose it.
    if (!attacker.get(EffectSlot::struck).isTruthy()) bonus += value(attacker, Passive::ambush);
    // Strictly below half: with a maximum of 10, 4 HP earns the bonus and 5 does not.
    if (value(attacker, UnitSlot::hp) * 2 < value(attacker, UnitSlot::maxHp)) bonus += value(attacker, Passive::fury);
    if (isBuildingKind(hit.targetKind)) bonus += value(attacker, Passive::siege);
    if (hit.targetKind == UnitKind::hero && hit.distance >= farDistance) {
        bonus += value(attacker, Passive::farSight);
    }
    if (Ground::isHeroes(hit.targetGround)) bonus += value(attacker, Passive::prowl);
    return bonus;
}

double UnitEffects::damageReduction(const Hit& hit) const {
    const Value& target = hit.target;
    double reduction = 0;
    if (!target.get(EffectSlot::moved).isTruthy()) reduction += value(target, Passive::holdFast);
    if (hit.targetGround >= Ground::rock) {
        reduction += value(target, Passive::stoneHide) + (target.get(Passive::stoneFooting).isTruthy() ? 1 : 0);
    }
    // Shelter does not stack: neighbours offering 1 and 2 take off 2, not 3.
    double shelter = 0;
    for (std::size_t i = 0; i < hit.sheltering.length(); ++i) {
        shelter = std::max(shelter, value(hit.sheltering.get(i), Passive::shelter));
    }
    return reduction + shelter;
}

double UnitEffects::adjustDamage(const Hit& hit, double damage) const {
    // A hit that already does nothing stays that way; without this return the floor of 1 below
    // would turn it into damage.
    if (damage <= 0) return damage;
    return std::max(1.0, damage + damageBonus(hit) - damageReduction(hit));
}

bool UnitEffects::dodges(const Value& target, int roll) const {
    const double chance =
        value(target, Passive::evasion) + cloakPercentPerLevel * value(target, Passive::shadowCloak);
    // With a chance of 10, rolls 1 to 10 dodge and 11 does not.
    return chance > 0 && chance - roll >= 0;
}

UnitEffects::Aftermath UnitEffects::afterHit(const Hit& hit) const {
    const Value& attacker = hit.attacker;
    const Value& target = hit.target;
    Aftermath aftermath;
    if (target.get(UnitKey::state).isArray()) {
        const double venom = value(attacker, Passive::venom);
        // The longer poison counts only for an attacker that has venom; on its own it poisons
        // nothing.
        if (venom > 0) poison(target, static_cast<int>(venom + value(attacker, Passive::lastingPoison)));
        lower(target, UnitSlot::attack, EffectSlot::weakened, value(attacker, Passive::weaken));
        lower(target, UnitSlot::defence, EffectSlot::cursed, value(attacker, Passive::curse));
    }
    const Value range = attacker.get(UnitSlot::range);
    // Striking back needs an attacker whose own range is 1, so a longer-ranged unit standing next
    // to the target takes nothing.
    if (hit.distance == 1 && range.isNumber() && range.toNumber() == 1) {
        aftermath.retaliation = value(target, Passive::retaliate) + value(target, Passive::spikes);
    }
    aftermath.splash = value(attacker, Passive::quake) + value(attacker, Passive::splash);
    aftermath.attackerHeal = value(attacker, Passive::drain) + value(attacker, Passive::bloodMoon);
    attacker.set(EffectSlot::struck, true);
    return aftermath;
}

// Takes up to `amount` of a stat away for a turn; a unit already marked keeps the
// larger loss, so two hits never stack it below what one took.
void UnitEffects::lower(const Value& unit, int slot, int markSlot, double amount) const {
    if (amount <= 0) return;
    const Value mark = unit.get(markSlot);
    const double taken = mark.isArray() ? mark.get(0).toNumber() : 0;
    // Example: attack 5 hit for 2 becomes 3 with 2 marked. A later hit for 3 starts again from 5,
    // leaving 2 with 3 marked. The loss is capped at the full stat, so it never goes below 0 and
    // wearOff gives back exactly what was taken.
    const double now = value(unit, slot) + taken;  // the stat as it was before any loss
    const double loss = std::min(now, std::max(taken, amount));
    unit.set(slot, codec_.TakeButton(now - loss));
    unit.set(markSlot, Value::array({static_cast<int>(loss), kMarkTurns}));
}

void UnitEffects::wearOff(const Value& unit, int slot, int markSlot) const {
    const Value mark = unit.get(markSlot);
    if (!mark.isArray()) return;
    // A fresh mark of 2 drops to 1 at the first turn start and the stat stays lowered; at the
    // second it reaches 0, the loss is returned and the mark is cleared.
    const int left = static_cast<int>(mark.get(1).toNumber()) - 1;
    if (left > 0) {
        mark.set(1, left);
        return;
    }
    unit.set(slot, codec_.TakeButton(value(unit, slot) + mark.get(0).toNumber()));
    unit.set(markSlot, Value());
}

void UnitEffects::afterKill(const Value& attacker) const {
    const double regained = value(attacker, Passive::rampage);
    if (regained <= 0 || !attacker.get(UnitSlot::maxActionPoints).isDefined()) return;
    const double points = std::min(value(attacker, UnitSlot::maxActionPoints),
                                   value(attacker, UnitSlot::actionPoints) + regained);
    attacker.set(UnitSlot::actionPoints, codec_.TakeButton(points));
}

double UnitEffects::skillBonus(const Value& unit) const { return value(unit, Passive::spellPower); }

// The sum goes into the totem's own slot, so call this once per totem; a second call would add the
// bond again.
void UnitEffects::raiseTotem(const Value& summoner, const Value& totem) const {
    const double back = value(totem, Passive::retaliate) + value(summoner, Passive::bond);
    if (back > 0) totem.set(Passive::retaliate, codec_.TakeButton(back));
}

void UnitEffects::noteStep(const Value& unit) const { unit.set(EffectSlot::moved, true); }

UnitEffects::TurnStart UnitEffects::startTurn(const Value& unit) const {
    TurnStart result;
    const Value state = unit.get(UnitKey::state);
    double hp = value(unit, UnitSlot::hp);
    if (state.isArray()) {
        // Poison must come before fire. At 3 HP, poison leaves 2 and fire kills; the other way
        // round, fire would leave 1 and poison would spare the unit.
        for (int mark : {UnitKey::poison, UnitKey::burn}) {
            const Value turns = state.get(mark);
            if (!turns.isNumber() || turns.toNumber() <= 0) continue;
            // Poison leaves a unit at 1 HP at the least; fire does not spare it.
            const double hurt = mark == UnitKey::poison ? std::min<double>(poisonPerTurn, std::max(0.0, hp - 1))
                                                        : burnPerTurn;
            hp -= hurt;
            result.damage += hurt;
            const double left = turns.toNumber() - 1;
            state.set(mark, left > 0 ? Value(static_cast<int>(left)) : Value());
        }
    }
    // Stored before healing because heal reads HP from the record again. A dead unit is not
    // healed, so regrowth cannot bring it back.
    if (result.damage > 0) unit.set(UnitSlot::hp, codec_.TakeButton(hp));
    result.died = hp <= 0;
    if (!result.died) result.healed = heal(unit, value(unit, Passive::regrowth) + value(unit, Passive::crownOfNight));
    wearOff(unit, UnitSlot::attack, EffectSlot::weakened);
    wearOff(unit, UnitSlot::defence, EffectSlot::cursed);
    unit.set(EffectSlot::moved, Value());
    unit.set(EffectSlot::struck, Value());
    return result;
}

double UnitEffects::neighbourHeal(const Value& unit) const {
    // The boss flag silences only mend; totemWard still counts.
    const double mend = unit.get(UnitSlot::boss).isTruthy() ? 0 : value(unit, Passive::mend);
    return mend + value(unit, Passive::totemWard);
}

double UnitEffects::heal(const Value& unit, double amount) const {
    if (amount <= 0) return 0;
    const double hp = value(unit, UnitSlot::hp);
    const double maxHp = value(unit, UnitSlot::maxHp);
    if (hp >= maxHp) return 0;
    // The bonus joins only a heal that is already above 0. At 7 of 10 HP, a heal of 2 with a bonus
    // of 2 restores 3.
    const double healed = std::min(maxHp - hp, amount + value(unit, UnitSlot::healBonus));
    unit.set(UnitSlot::hp, codec_.TakeButton(hp + healed));
    return healed;
}

}  // namespace game
