/*
 * Checks the combat passives, status marks and turn-start effects on bare unit records, with no
 * board or battle around them. A test builds records with `unit`, joins two of them into a `hit`,
 * passes that to the effects, then reads the numbers back through the codec. Copies of a record
 * share their contents, so a mark made through a hit shows in the test's own variable. Status
 * marks sit in the record's state array, while spent or temporary things such as a weakening sit
 * in slots of the record itself. The order of calls matters, since a turn start runs the marks
 * down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "basedata/TableBuilder.h"
#include "basedata/UnitSlot.h"
#include "data/BigInt.h"
#include "tables/RunStateLayout.h"
#include "turns/UnitEffects.h"

namespace game::test {
namespace {

using core::Value;
using P = UnitEffects::Passive;
using E = UnitEffects::EffectSlot;

// The members are public because the case tables' lambdas reach them through a UnitEffectsTest
// reference, and a derived test class may not touch protected members that way.
class UnitEffectsTest : public ::testing::Test {
public:
    // A fresh unit on the board: 10 of 10 HP, attack 4, defence 2, melee, 1 of 3 action points.
    Value unit(std::initializer_list<std::pair<int, double>> passives = {}) const {
        Value record = TableBuilder::emptyRecord();
        record.set(UnitSlot::texture, "mob002");
        for (auto [slot, number] : {std::pair{UnitSlot::hp, 10}, {UnitSlot::maxHp, 10}, {UnitSlot::attack, 4},
                                    {UnitSlot::defence, 2}, {UnitSlot::actionPoints, 1},
                                    {UnitSlot::maxActionPoints, 3}}) {
            record.set(slot, codec.TakeButton(number));
        }
        // The range is stored as a plain number, while the slots filled by the loop above go
        // through the codec; reading a slot the wrong way round gives a wrong value.
        record.set(UnitSlot::range, 1);
        // This array is where poison, burn, stun and bind are marked. A record whose state is
        // undefined takes no marks, which is how the tests make a building.
        record.set(UnitKey::state, Value::array({2, Value(), Value(), 2}));
        // Set last, so a test can also pass an ordinary slot such as the heal bonus, or replace
        // one of the defaults above.
        for (auto [slot, number] : passives) record.set(slot, codec.TakeButton(number));
        return record;
    }
    double number(const Value& record, int slot) const { return codec.ButtontoUse(record.get(slot)); }
    // The defaults describe a plain melee hit on a hero on neutral ground. The list of sheltering
    // neighbours starts empty, and a test that needs them pushes them itself.
    UnitEffects::Hit hit(const Value& attacker, const Value& target, int distance = 1, int ground = Ground::neutral,
                         int kind = UnitKind::hero) const {
        UnitEffects::Hit h;
        h.attacker = attacker;
        h.target = target;
        h.distance = distance;
        h.targetGround = ground;
        h.targetKind = kind;
        return h;
    }

    // Declared before the effects, which are built from it: members are initialised in the order
    // of their declaration.
    const BigInt codec{};
    const UnitEffects effects{codec};
};

TEST_F(UnitEffectsTest, PassivesChangeTheDamageOfOneHit) {
    struct Case {
        const char* name;
        std::function<UnitEffects::Hit(UnitEffectsTest&)> make;
        double want;  // from a hit of 5
    };
    // Most passives come in pairs, one row where the passive counts and one just past its limit.
    // Fury 3 makes 5 into 8 at 4 of 10 HP and adds nothing at 5 of 10; far sight 2 makes it 7 at
    // distance 3 and adds nothing at 2.
    const Case cases[] = {
        {"no passives", [](auto& t) { return t.hit(t.unit(), t.unit()); }, 5},
        {"ambush on the first hit", [](auto& t) { return t.hit(t.unit({{P::ambush, 2}}), t.unit()); }, 7},
        {"ambush spent after a hit",
         [](auto& t) {
             Value a = t.unit({{P::ambush, 2}});
             // The same mark that `afterHit` leaves on an attacker, set by hand so that this row
             // tests the damage alone.
             a.set(E::struck, true);
             return t.hit(a, t.unit());
         },
         5},
        {"fury below half HP",
         [](auto& t) {
             Value a = t.unit({{P::fury, 3}});
             a.set(UnitSlot::hp, t.codec.TakeButton(4));
             return t.hit(a, t.unit());
         },
         8},
        {"fury at half HP",
         [](auto& t) {
             Value a = t.unit({{P::fury, 3}});
             a.set(UnitSlot::hp, t.codec.TakeButton(5));
             return t.hit(a, t.unit());
         },
         5},
        {"siege on a hero building",
         [](auto& t) { return t.hit(t.unit({{P::siege, 2}}), t.unit(), 1, Ground::heroes, UnitKind::heroBuilding); },
         7},
        {"siege on a hero", [](auto& t) { return t.hit(t.unit({{P::siege, 2}}), t.unit()); }, 5},
        {"far sight at 3", [](auto& t) { return t.hit(t.unit({{P::farSight, 2}}), t.unit(), 3); }, 7},
        {"far sight at 2", [](auto& t) { return t.hit(t.unit({{P::farSight, 2}}), t.unit(), 2); }, 5},
        {"prowl on the heroes' ground", [](auto& t) { return t.hit(t.unit({{P::prowl, 1}}), t.unit(), 1, Ground::heroes); },
         6},
        {"prowl on neutral ground", [](auto& t) { return t.hit(t.unit({{P::prowl, 1}}), t.unit()); }, 5},
        {"hold fast before a step", [](auto& t) { return t.hit(t.unit(), t.unit({{P::holdFast, 2}})); }, 3},
        {"hold fast after a step",
         [](auto& t) {
             Value target = t.unit({{P::holdFast, 2}});
             // Marks the step on the record itself, so the hit built from it afterwards carries
             // the mark.
             t.effects.noteStep(target);
             return t.hit(t.unit(), target);
         },
         5},
        {"stone hide on rock", [](auto& t) { return t.hit(t.unit(), t.unit({{P::stoneHide, 2}}), 1, Ground::rock); }, 3},
        {"stone hide off rock", [](auto& t) { return t.hit(t.unit(), t.unit({{P::stoneHide, 2}})); }, 5},
        {"stone footing on rock",
         [](auto& t) {
             Value target = t.unit();
             // A flag rather than a coded amount: it takes a fixed 1 off the hit, 5 to 4.
             target.set(P::stoneFooting, true);
             return t.hit(t.unit(), target, 1, Ground::rock);
         },
         4},
        {"the best shelter beside the target",
         [](auto& t) {
             auto h = t.hit(t.unit(), t.unit());
             // The shelters do not add up. The larger one counts, 5 - 3 = 2, where the sum of both
             // would leave 1.
             h.sheltering.push(t.unit({{P::shelter, 1}}));
             h.sheltering.push(t.unit({{P::shelter, 3}}));
             return h;
         },
         2},
        {"never below 1", [](auto& t) { return t.hit(t.unit(), t.unit({{P::holdFast, 9}})); }, 1},
    };
    for (const Case& c : cases) {
        auto h = c.make(*this);
        EXPECT_EQ(effects.adjustDamage(h, 5), c.want) << c.name;
    }
}

TEST_F(UnitEffectsTest, MissAndBlockedHitsStayAsTheyAre) {
    // Neither the ambush's 2 nor the lower limit of 1 may turn a hit of 0 into damage.
    EXPECT_EQ(effects.adjustDamage(hit(unit({{P::ambush, 2}}), unit()), 0), 0);
}

TEST_F(UnitEffectsTest, DodgeChanceOfEvasionAndTheCloak) {
    struct Case {
        double evasion, cloak;
        int roll;
        bool dodged;
    };
    // The chance is the evasion plus 5 for each point of the cloak, and a roll up to and including
    // it dodges. With evasion 5 and cloak 1 the chance is 10, so a roll of 10 dodges and 11 does
    // not.
    const Case cases[] = {{0, 0, 1, false}, {10, 0, 10, true}, {10, 0, 11, false}, {0, 2, 10, true},
                          {5, 1, 10, true},  {5, 1, 11, false}, {100, 0, 100, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(effects.dodges(unit({{P::evasion, c.evasion}, {P::shadowCloak, c.cloak}}), c.roll), c.dodged)
            << c.evasion << " " << c.cloak << " " << c.roll;
    }
}

TEST_F(UnitEffectsTest, AHitMarksItsTargetAndSaysWhatFollows) {
    // Passives of a like kind add up: venom 2 and lasting poison 1 give 3 turns, retaliate 2 and
    // spikes 1 give 3 back, splash and quake give 2, drain and blood moon heal 2.
    const Value attacker = unit({{P::venom, 2}, {P::lastingPoison, 1}, {P::weaken, 1}, {P::curse, 1},
                                 {P::splash, 1}, {P::quake, 1}, {P::drain, 1}, {P::bloodMoon, 1}});
    const Value target = unit({{P::retaliate, 2}, {P::spikes, 1}});
    const auto after = effects.afterHit(hit(attacker, target));
    EXPECT_EQ(target.get(UnitKey::state).get(UnitKey::poison).toNumber(), 3) << "venom and its lasting";
    EXPECT_EQ(number(target, UnitSlot::attack), 3) << "weakened";
    EXPECT_EQ(number(target, UnitSlot::defence), 1) << "cursed";
    EXPECT_EQ(after.retaliation, 3);
    EXPECT_EQ(after.splash, 2);
    EXPECT_EQ(after.attackerHeal, 2);
    EXPECT_TRUE(attacker.get(E::struck).isTruthy()) << "its ambush is spent";
}

TEST_F(UnitEffectsTest, OnlyMeleeAttackersAreStruckBack) {
    const Value archer = unit();
    // The hit below is also made at distance 3, so the archer strikes from afar by both its record
    // and its hit.
    archer.set(UnitSlot::range, 3);
    EXPECT_EQ(effects.afterHit(hit(archer, unit({{P::retaliate, 2}}), 3)).retaliation, 0);
    EXPECT_EQ(effects.afterHit(hit(unit(), unit({{P::retaliate, 2}}), 1)).retaliation, 2);
}

TEST_F(UnitEffectsTest, BuildingsTakeNoMarks) {
    Value building = unit();
    // An undefined state is what `stun` has to go by, since it is given the record and no unit
    // kind.
    building.set(UnitKey::state, Value());
    effects.afterHit(hit(unit({{P::weaken, 2}, {P::venom, 2}}), building, 1, Ground::heroes, UnitKind::heroBuilding));
    EXPECT_EQ(number(building, UnitSlot::attack), 4);
    effects.stun(building);
    EXPECT_FALSE(building.get(UnitKey::state).isDefined());
}

TEST_F(UnitEffectsTest, WeakeningNeverStacksAndLastsOneTurnOfItsSide) {
    const Value attacker = unit({{P::weaken, 2}});
    const Value target = unit();
    effects.afterHit(hit(attacker, target));
    effects.afterHit(hit(attacker, target));
    EXPECT_EQ(number(target, UnitSlot::attack), 2) << "two hits take no more than one";
    // The first turn start keeps the weakening and the second lifts it, so a unit hit during the
    // other side's turn is still weak in its own next one.
    effects.startTurn(target);
    EXPECT_EQ(number(target, UnitSlot::attack), 2) << "still weak for the turn it was hit before";
    effects.startTurn(target);
    EXPECT_EQ(number(target, UnitSlot::attack), 4) << "back to what it was";
    EXPECT_FALSE(target.get(E::weakened).isDefined());
}

TEST_F(UnitEffectsTest, WeakeningTakesNoMoreThanTheUnitHas) {
    const Value target = unit();
    // Only 4 can be taken from an attack of 4, and that 4 is what comes back later. Giving back
    // the passive's 9 would leave the unit stronger than before.
    effects.afterHit(hit(unit({{P::weaken, 9}}), target));
    EXPECT_EQ(number(target, UnitSlot::attack), 0);
    effects.startTurn(target);
    effects.startTurn(target);
    EXPECT_EQ(number(target, UnitSlot::attack), 4);
}

TEST_F(UnitEffectsTest, EachStatusAndPassiveOnOneTurnStart) {
    struct Case {
        const char* name;
        std::function<Value(UnitEffectsTest&)> make;
        double wantHp;
        bool wantDied;
    };
    // Sets the HP after the passives, over the 10 that `unit` gives.
    auto wounded = [](UnitEffectsTest& t, std::initializer_list<std::pair<int, double>> passives, double hp) {
        Value u = t.unit(passives);
        u.set(UnitSlot::hp, t.codec.TakeButton(hp));
        return u;
    };
    // Poison takes 1 HP a turn and burning 2, whatever number of turns they were given. Poison
    // stops at 1 HP while fire can kill. Healing ends at the maximum, and the heal bonus adds to
    // regrowth, 6 + 1 + 1 = 8. Fire and regrowth both count in one turn, 6 - 2 + 1 = 5.
    const Case cases[] = {
        {"nothing", [&](auto& t) { return wounded(t, {}, 6); }, 6, false},
        {"poison", [&](auto& t) {
             Value u = wounded(t, {}, 6);
             t.effects.poison(u, 2);
             return u;
         }, 5, false},
        {"poison spares the last HP", [&](auto& t) {
             Value u = wounded(t, {}, 1);
             t.effects.poison(u, 2);
             return u;
         }, 1, false},
        {"burn", [&](auto& t) {
             Value u = wounded(t, {}, 6);
             t.effects.burn(u, 2);
             return u;
         }, 4, false},
        {"burn kills", [&](auto& t) {
             Value u = wounded(t, {}, 2);
             t.effects.burn(u, 1);
             return u;
         }, 0, true},
        {"regrowth", [&](auto& t) { return wounded(t, {{P::regrowth, 2}}, 6); }, 8, false},
        {"regrowth stops at the top", [&](auto& t) { return wounded(t, {{P::regrowth, 2}}, 9); }, 10, false},
        {"regrowth with the heal bonus", [&](auto& t) { return wounded(t, {{P::regrowth, 1}, {UnitSlot::healBonus, 1}}, 6); },
         8, false},
        {"crown of night", [&](auto& t) { return wounded(t, {{P::crownOfNight, 1}}, 6); }, 7, false},
        {"burn and regrowth", [&](auto& t) {
             Value u = wounded(t, {{P::regrowth, 1}}, 6);
             t.effects.burn(u, 1);
             return u;
         }, 5, false},
    };
    for (const Case& c : cases) {
        const Value u = c.make(*this);
        const auto start = effects.startTurn(u);
        EXPECT_EQ(number(u, UnitSlot::hp), c.wantHp) << c.name;
        EXPECT_EQ(start.died, c.wantDied) << c.name;
    }
}

TEST_F(UnitEffectsTest, PoisonAndFireRunOutAndMarksOfTheTurnClear) {
    const Value u = unit();
    effects.poison(u, 2);
    effects.burn(u, 1);
    effects.poison(u, 1);  // a shorter poison does not cut the longer one
    effects.noteStep(u);
    u.set(E::struck, true);
    effects.startTurn(u);
    // Taken once and read again after the second turn start: the handle shares the record's array,
    // so it shows the poison going from 1 to undefined.
    const Value state = u.get(UnitKey::state);
    EXPECT_EQ(state.get(UnitKey::poison).toNumber(), 1);
    EXPECT_FALSE(state.get(UnitKey::burn).isDefined());
    EXPECT_FALSE(u.get(E::moved).isDefined());
    EXPECT_FALSE(u.get(E::struck).isDefined());
    effects.startTurn(u);
    EXPECT_FALSE(state.get(UnitKey::poison).isDefined());
}

TEST_F(UnitEffectsTest, StunAndBindMarkTheUnit) {
    const Value u = unit();
    effects.stun(u);
    effects.bind(u);
    // A fresh mark holds 0, so whether a unit is marked depends on the entry being defined and not
    // on its number being above zero.
    EXPECT_EQ(u.get(UnitKey::state).get(UnitKey::stun).toNumber(), 0);
    EXPECT_EQ(u.get(UnitKey::state).get(UnitKey::bind).toNumber(), 0);
}

TEST_F(UnitEffectsTest, RampageRegainsActionPointsUpToTheMaximum) {
    const Value u = unit({{P::rampage, 1}});
    effects.afterKill(u);
    EXPECT_EQ(number(u, UnitSlot::actionPoints), 2);
    // 1 + 5 would be 6, and the maximum of 3 cuts it.
    const Value big = unit({{P::rampage, 5}});
    effects.afterKill(big);
    EXPECT_EQ(number(big, UnitSlot::actionPoints), 3);
}

TEST_F(UnitEffectsTest, HealersAndTotems) {
    EXPECT_EQ(effects.neighbourHeal(unit({{P::mend, 2}})), 2);
    Value boss = unit({{P::mend, 1}});
    // The boss flag alone turns the healing off; the mend value stays in the record.
    boss.set(UnitSlot::boss, true);
    EXPECT_EQ(effects.neighbourHeal(boss), 0) << "the bosses' table value heals no one";
    EXPECT_EQ(effects.neighbourHeal(unit({{P::totemWard, 3}})), 3);
    const Value totem = unit({{P::retaliate, 1}});
    // The summoner's bond is added to the totem's own retaliation in place, 1 + 2 = 3.
    effects.raiseTotem(unit({{P::bond, 2}}), totem);
    EXPECT_EQ(number(totem, P::retaliate), 3);
    EXPECT_EQ(effects.skillBonus(unit({{P::spellPower, 2}})), 2);
}

}  // namespace
}  // namespace game::test
