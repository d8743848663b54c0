#pragma once

#include "core/Value.h"

namespace game {

class BigInt;

// What the status marks, the passive skills and the bosses' relic powers do in battle:
// pure rules on unit records, which the battle flow's hooks and the attack resolver
// apply at each hit, kill, step and turn start. Every number is whole, read and
// written encoded as the records keep them; docs/balance.md lists the skills.
//
// Marks that last a while live on the record itself, so a saved battle keeps them:
// "state" holds stun, poison, burn and bind; the slots of EffectSlot hold the rest.
class UnitEffects {
public:
    // Battle-time slots of a record, beyond those the tables write.
    struct EffectSlot {
        static constexpr int weakened = 106;  // [attack taken away, turn starts before it comes back]
        static constexpr int cursed = 107;    // [defence taken away, turn starts before it comes back]
        static constexpr int moved = 108;     // set once the unit has stepped this turn
        static constexpr int struck = 109;    // set once the unit has hit this turn
    };

    // Passive values, by the slot that a skill track or a relic writes.
    struct Passive {
        static constexpr int retaliate = 11;      // melee attackers take this much back
        static constexpr int venom = 12;          // hits poison for this many turns
        static constexpr int stoneFooting = 15;   // flag: 1 less damage on rock
        static constexpr int regrowth = 16;       // heals this much at each turn start
        static constexpr int quake = 19;          // hits strike the units beside the target
        static constexpr int weaken = 20;         // hits take this much attack away for a turn
        static constexpr int mend = 22;           // heals allies beside it at each turn start (monsters)
        static constexpr int shelter = 23;        // allies beside it take this much less
        static constexpr int splash = 27;         // hits strike the units beside the target
        static constexpr int spikes = 28;         // melee attackers take this much back
        static constexpr int ambush = 34;         // the first hit of a turn deals this much more
        static constexpr int holdFast = 36;       // this much less damage before its first step of a turn
        static constexpr int fury = 38;           // this much more damage below half HP
        static constexpr int stoneHide = 39;      // this much less damage on rock
        static constexpr int siege = 41;          // this much more damage to buildings
        static constexpr int spellPower = 43;     // its skills deal this much more
        static constexpr int lastingPoison = 45;  // its poison lasts this many turns longer
        static constexpr int curse = 48;          // hits take this much defence away for a turn
        static constexpr int drain = 49;          // each hit heals it this much
        static constexpr int bond = 50;           // its totems strike back this much harder
        static constexpr int farSight = 52;       // this much more damage at distance 3
        static constexpr int rampage = 67;        // action points regained after a kill
        static constexpr int evasion = 72;        // percent chance to dodge a hit
        static constexpr int prowl = 98;          // this much more damage to targets on the heroes' ground
        static constexpr int totemWard = 105;     // heals allies beside it at each turn start (totems)
        // The bosses' relic powers.
        static constexpr int shadowCloak = 64;    // 5 percent a level to dodge a hit
        static constexpr int crownOfNight = 65;   // heals this much at each turn start
        static constexpr int bloodMoon = 85;      // each hit heals it this much
    };

    static constexpr int poisonPerTurn = 1;  // poison wears a unit down but never kills it
    static constexpr int burnPerTurn = 2;    // fire can kill
    static constexpr int cloakPercentPerLevel = 5;
    static constexpr int farDistance = 3;

    // Where the target of a hit stands and who struck it.
    struct Hit {
        core::Value attacker;
        core::Value target;
        int targetKind = 0;     // unit list: 0, 1, 3, 4 or 5
        int distance = 1;       // tiles between the two
        int targetGround = 0;   // tile value under the target
        // Monsters of the target's side beside the target, whose shelter may cover it.
        core::Value sheltering = core::Value::array();
    };

    // What one hit sets off besides its own damage.
    struct Aftermath {
        double retaliation = 0;   // damage the attacker takes back
        double splash = 0;        // damage to each enemy beside the target
        double attackerHeal = 0;  // HP the attacker regains
    };

    // What one turn start did to a unit.
    struct TurnStart {
        double damage = 0;  // from poison and fire
        double healed = 0;
        bool died = false;  // the caller removes it
    };

    explicit UnitEffects(const BigInt& codec) : codec_(codec) {}

    // --- Status marks (free values: stun and bind 2, poison and burn absent) ---
    // A stunned unit neither moves nor attacks until its side's next turn begins.
    void stun(const core::Value& unit) const;
    // A bound unit of the player's is offered no targets; a bound hero stays in place.
    void bind(const core::Value& unit) const;
    // Poison and fire last the longer of what the unit has and what is added.
    void poison(const core::Value& unit, int turns) const;
    void burn(const core::Value& unit, int turns) const;

    // --- One attack ---
    // The extra damage the attacker's passives add to a hit (before defence).
    double damageBonus(const Hit& hit) const;
    // What the target's passives and its sheltering neighbours take off a hit.
    double damageReduction(const Hit& hit) const;
    // The damage of a hit once both are applied; a hit that lands deals at least 1.
    double adjustDamage(const Hit& hit, double damage) const;
    // Whether the target dodges the hit whole, for a percent roll r of 1..100.
    bool dodges(const core::Value& target, int roll) const;
    // Marks the target and the attacker after a hit that landed, and says what it sets off.
    Aftermath afterHit(const Hit& hit) const;
    // Action points the attacker regains after a kill, up to its maximum.
    void afterKill(const core::Value& attacker) const;
    // The extra damage of the unit's active skills.
    double skillBonus(const core::Value& unit) const;
    // A totem raised by a summoner strikes back as hard as the summoner's bond.
    void raiseTotem(const core::Value& summoner, const core::Value& totem) const;

    // --- Steps and turns ---
    void noteStep(const core::Value& unit) const;
    // At the start of the unit's side's turn: poison and fire, regrowth, the marks of
    // the last turn worn off.
    TurnStart startTurn(const core::Value& unit) const;
    // What a unit heals each of its allies beside it at the start of its side's turn.
    double neighbourHeal(const core::Value& unit) const;
    // Heals up to the maximum HP; returns what it healed.
    double heal(const core::Value& unit, double amount) const;

private:
    double value(const core::Value& unit, int slot) const;
    void lower(const core::Value& unit, int slot, int markSlot, double amount) const;
    void wearOff(const core::Value& unit, int slot, int markSlot) const;
    static void setMark(const core::Value& unit, int mark, int turns);

    const BigInt& codec_;
};

}  // namespace game
