/*
 * Sets up one attack or one turn start on a small stretch of the board and checks the battle's
 * passive rules by what the units are left with. Attacks go through the real attack resolver,
 * which reaches the hooks through the battle flow; turn starts call the hooks directly. Dice are
 * scripted before each attack, and HP and other marks are settled at once, while numbers and bars
 * are drawn only as the test advances time.
 */
#include "turns/BattleHooks.h"

#include <gtest/gtest.h>

#include "board/AttackResolver.h"
#include "support/BattleBoard.h"

namespace game::test {
namespace {

using S = UnitSlot;
using P = UnitEffects::Passive;

// The battle's rules at work through the real attack resolver: a monster in the middle
// of the board hits what stands on the tile to its right.
class BattleHooksTest : public BattleBoard {
protected:
    // Three neighbouring tiles from left to right: the attacker, its target and a unit beside the
    // target.
    static constexpr int kFrom = 178, kTo = 179, kBeside = 180;

    void SetUp() override {
        BattleBoard::SetUp();
        // The resolver takes its rules from the flow, so without this line the attacks would know
        // no passives.
        sysinfo.battleFlow->unitHooks = std::make_shared<BattleHooks>();
    }
    void attack(int attacker, int kind = UnitKind::mob) {
        sysinfo.battleFlow->attackResolver->attack(sparr, sysinfo, img, attacker, kTo, kind);
    }
    // Unit numbers are stored encoded, so they are decoded before they are compared with plain
    // ones.
    double hp(int kind, int index) { return decode(unitAt(kind, index).get(S::hp)); }

    // The monster of attack 5 on the left tile, 10 HP of 10, with `more` besides.
    int putAttacker(const Slots& more) {
        Slots slots{{S::attack, 5}, {S::range, 1}, {S::critChance, 0}, {S::hp, 10}, {S::maxHp, 10}};
        // The row's slots go in after the defaults, so a slot named twice keeps the row's value:
        // {S::hp, 4} replaces the 10 above.
        slots.insert(slots.end(), more.begin(), more.end());
        const int index = put(UnitKind::mob, kFrom, record("mob001", slots));
        bar(UnitKind::mob, index, 10);
        return index;
    }
    // A hero or hero building of defence 2 and 20 HP on the tile, with `more` besides.
    int putDefender(int kind, int tile, const Slots& more) {
        Slots slots{{S::hp, 20}, {S::maxHp, 20}, {S::defence, 2}, {S::shield, 0}};
        slots.insert(slots.end(), more.begin(), more.end());
        const int index = put(kind, tile, record(kind == UnitKind::hero ? "mob104" : "build011", slots));
        bar(kind, index, 20);
        return index;
    }
};

// One passive skill or relic power a row, on one hit of attack 5 on defence 2 (3 damage
// without it): what the target, the attacker and a unit beside the target are left with.
TEST_F(BattleHooksTest, EachPassiveShapesOneAttack) {
    // Base case for reading the rows: attack 5 less defence 2 is 3, so 20 HP become 17. Ambush 2
    // raises the hit to 5 and leaves 15; hold fast 2 lowers it to 1 and leaves 19; hold fast 9
    // would take it below zero, but a hit that lands still deals 1.
    struct Case {
        const char* rule;
        Slots attacker;
        Slots target;
        int targetKind;
        int ground;            // the target tile's value
        Slots besideTarget;    // a hero beside the target, when not empty
        std::vector<int> rolls;
        double targetHp;       // after the hit (20 before)
        double attackerHp;     // after the hit (10 before, of 10 unless the row says)
        double besideHp;       // the hero beside, 20 before
    };
    // The first roll, 50, is drawn by every row, and a second only where the target may dodge. A
    // roll equal to the chance still dodges: at evasion 40 a 40 misses the target and a 41 hits.
    // Shadow cloak 2 gives 2 x 5 = 10, so a 10 dodges. The splash row's {{}} is a list of one
    // blank slot, not an empty list, so a hero of default values does stand beside.
    const Case cases[] = {
        {"plain hit", {}, {}, UnitKind::hero, Ground::player, {}, {50}, 17, 10, 0},
        {"ambush: the first hit of a turn", {{P::ambush, 2}}, {}, UnitKind::hero, Ground::player, {}, {50}, 15, 10, 0},
        {"fury below half HP", {{P::fury, 2}, {S::hp, 4}}, {}, UnitKind::hero, Ground::player, {}, {50}, 15, 4, 0},
        {"siege on a building", {{P::siege, 2}}, {}, UnitKind::heroBuilding, Ground::player, {}, {50}, 15, 10, 0},
        {"prowl on the heroes' ground", {{P::prowl, 1}}, {}, UnitKind::hero, Ground::heroes, {}, {50}, 16, 10, 0},
        {"hold fast before its first step", {}, {{P::holdFast, 2}}, UnitKind::hero, Ground::player, {}, {50}, 19, 10, 0},
        {"stone hide on rock", {}, {{P::stoneHide, 1}}, UnitKind::hero, Ground::rock, {}, {50}, 18, 10, 0},
        {"a hit that lands deals 1 at the least", {}, {{P::holdFast, 9}}, UnitKind::hero, Ground::player, {}, {50}, 19, 10, 0},
        {"shelter of the hero beside", {}, {}, UnitKind::hero, Ground::player, {{P::shelter, 1}}, {50}, 18, 10, 20},
        {"evasion dodges whole", {}, {{P::evasion, 40}}, UnitKind::hero, Ground::player, {}, {50, 40}, 20, 10, 0},
        {"evasion missed", {}, {{P::evasion, 40}}, UnitKind::hero, Ground::player, {}, {50, 41}, 17, 10, 0},
        {"shadow cloak relic: 5 percent a level", {}, {{P::shadowCloak, 2}}, UnitKind::hero, Ground::player, {}, {50, 10}, 20, 10, 0},
        {"retaliate strikes a melee attacker back", {}, {{P::retaliate, 2}}, UnitKind::hero, Ground::player, {}, {50}, 17, 8, 0},
        {"spikes never kill the attacker", {{S::hp, 2}}, {{P::spikes, 5}}, UnitKind::hero, Ground::player, {}, {50}, 17, 1, 0},
        {"drain heals the attacker", {{S::hp, 5}, {P::drain, 2}}, {}, UnitKind::hero, Ground::player, {}, {50}, 17, 7, 0},
        {"blood moon relic heals the attacker", {{S::hp, 5}, {P::bloodMoon, 1}}, {}, UnitKind::hero, Ground::player, {}, {50}, 17, 6, 0},
        {"splash strikes the hero beside", {{P::splash, 1}}, {}, UnitKind::hero, Ground::player, {{}}, {50}, 17, 10, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        level(1);
        // Set after level(1), as it has to land in the run state of the level this row plays on.
        sysinfo.runState.get(RS::tiles).set(kTo, c.ground);
        const int a = putAttacker(c.attacker);
        const int t = putDefender(c.targetKind, kTo, c.target);
        // An empty list means no hero beside, and -1 then skips the check of its HP below.
        const int b = c.besideTarget.empty() ? -1 : putDefender(UnitKind::hero, kBeside, c.besideTarget);
        // Scripted before the attack, which draws from this list in order.
        random.rolls(c.rolls);
        attack(a);
        EXPECT_EQ(hp(c.targetKind, t), c.targetHp);
        EXPECT_EQ(hp(UnitKind::mob, a), c.attackerHp);
        if (b >= 0) {
            EXPECT_EQ(hp(UnitKind::hero, b), c.besideHp);
        }
        // A leftover roll would mean that a rule no longer rolls, even if the HP happened to come
        // out right.
        EXPECT_TRUE(random.draws.empty()) << "every roll the row expects is drawn";
        // Lets what the hit put off run out before the next row sets up its board.
        advance(1);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// The blows a hit deals besides its own, and the heal it gives its attacker, show
// their numbers too, over the unit they touch, as the hit's own number shows.
TEST_F(BattleHooksTest, TheBlowsAndHealsAHitBringShowTheirNumbers) {
    struct Case {
        const char* rule;
        Slots attacker;
        Slots target;
        int tile;       // where the number shows
        double amount;  // what it says
        bool heal;
    };
    // The amount is what really changes, not the power of the skill. Spikes 5 against 2 HP can
    // take only 1, since they leave the attacker 1 HP; drain 2 at 9 of 10 HP can heal only 1.
    const Case cases[] = {
        {"a strike back, over the attacker", {}, {{P::retaliate, 2}}, kFrom, 2, false},
        {"spikes, as much as they take", {{S::hp, 2}}, {{P::spikes, 5}}, kFrom, 1, false},
        {"a splash, over the hero beside", {{P::splash, 1}}, {}, kBeside, 1, false},
        {"a drain, as much as it heals", {{S::hp, 9}, {P::drain, 2}}, {}, kFrom, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        level(1);
        const int a = putAttacker(c.attacker);
        putDefender(UnitKind::hero, kTo, c.target);
        // The hero beside stands there in every row, so a number that wrongly appeared over it
        // would be seen.
        putDefender(UnitKind::hero, kBeside, {});
        random.rolls({50});
        attack(a);
        EXPECT_TRUE(animator->numbers.empty()) << "nothing shows before the shot flies";
        advance(1);
        ASSERT_EQ(animator->shots.size(), 1u);
        // Only the extra blow or heal is in this list; the hit's own number is not among them.
        ASSERT_EQ(animator->numbers.size(), 1u);
        EXPECT_EQ(animator->numbers[0].tile, c.tile);
        EXPECT_EQ(animator->numbers[0].amount, c.amount);
        EXPECT_EQ(animator->numbers[0].heal, c.heal);
        // The number belongs to the moment the shot lands, which is its start plus the flight
        // time.
        EXPECT_DOUBLE_EQ(animator->numbers[0].at, animator->shots[0].at + UnitAnimator::kShotSeconds);
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// The marks a hit leaves, and what a kill gives back.
TEST_F(BattleHooksTest, HitsLeaveTheirMarksAndAKillGivesBackActionPoints) {
    // Action points start at 0 of 2, so the point that rampage gives back is visible and is not
    // cut off by the maximum.
    const int a = put(UnitKind::mob, kFrom,
                      record("mob001", {{S::attack, 5}, {S::range, 1}, {S::critChance, 0}, {S::hp, 10},
                                        {P::venom, 2}, {P::weaken, 2}, {P::curse, 1}, {P::rampage, 1},
                                        {S::actionPoints, 0}, {S::maxActionPoints, 2}}));
    const int t = put(UnitKind::hero, kTo,
                      record("mob104", {{S::hp, 20}, {S::maxHp, 20}, {S::attack, 4}, {S::defence, 2}, {S::shield, 0}}));
    bar(UnitKind::hero, t, 20);
    random.rolls({50});
    attack(a);
    // A handle on the hero on the board, so setting its HP further down changes the unit that the
    // second attack hits.
    const core::Value hero = unitAt(UnitKind::hero, t);
    EXPECT_EQ(hero.get(UnitKey::state).get(UnitKey::poison), core::Value(2));
    EXPECT_EQ(decode(hero.get(S::attack)), 2) << "weakened by 2";
    EXPECT_EQ(decode(hero.get(S::defence)), 1) << "cursed by 1";
    EXPECT_EQ(decode(unitAt(UnitKind::mob, a).get(S::actionPoints)), 0) << "no kill, no points";

    // With 1 HP left the second hit is sure to kill, as the curse has already lowered the defence
    // to 1 and the blow deals at least 1.
    hero.set(S::hp, encode(1));
    random.rolls({50});
    attack(a);
    EXPECT_EQ(decode(unitAt(UnitKind::mob, a).get(S::actionPoints)), 1) << "rampage after the kill";
    EXPECT_EQ(sysinfo.battleFlow->prizeBasis, 0) << "a hero of no worth adds nothing";
}

// One status mark or turn-start power a row, over one turn start of the unit's side.
TEST_F(BattleHooksTest, EachMarkAndPowerAtATurnStart) {
    struct Case {
        const char* rule;
        Slots slots;
        int poison;  // turns, 0 for none
        int burn;
        double hpBefore;
        double hpAfter;  // -1: the unit is gone
        int poisonLeft;  // -1: no poison left
    };
    // Poison 2 at 10 HP leaves 9 HP and one more turn. At 1 HP it takes nothing, yet its count
    // still drops from 3 to 2. Burn takes 2 and has no such floor, so 2 HP end in removal.
    // Regrowth 9 at 9 of 10 HP heals only 1.
    const Case cases[] = {
        {"poison wears down by 1", {}, 2, 0, 10, 9, 1},
        {"poison never takes the last HP", {}, 3, 0, 1, 1, 2},
        {"burn takes 2", {}, 0, 2, 10, 8, -1},
        {"burn can kill", {}, 0, 1, 2, -1, -1},
        {"regrowth heals (the dark totem relic too)", {{P::regrowth, 2}}, 0, 0, 5, 7, -1},
        {"crown of night heals a boss", {{P::crownOfNight, 1}, {S::boss, true}}, 0, 0, 5, 6, -1},
        {"heals stop at the maximum", {{P::regrowth, 9}}, 0, 0, 9, 10, -1},
        {"the last turn of poison wears off", {}, 1, 0, 10, 9, -1},
    };
    BattleHooks hooks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        level(1);
        Slots slots{{S::hp, c.hpBefore}, {S::maxHp, 10}};
        slots.insert(slots.end(), c.slots.begin(), c.slots.end());
        const int m = put(UnitKind::mob, kFrom, record("mob001", slots));
        // The marks are written straight into the unit's state, as an earlier hit would have left
        // them.
        const core::Value state = unitAt(UnitKind::mob, m).get(UnitKey::state);
        if (c.poison) state.set(UnitKey::poison, c.poison);
        if (c.burn) state.set(UnitKey::burn, c.burn);
        hooks.applyTurnEffects(sparr, sysinfo, img, m, UnitKind::mob);
        if (c.hpAfter < 0) {
            // A unit on its way out no longer has an array in its place, so its HP cannot be read
            // and only the place is checked.
            EXPECT_FALSE(unitAt(UnitKind::mob, m).isArray()) << "its removal has begun";
        } else {
            EXPECT_EQ(hp(UnitKind::mob, m), c.hpAfter);
            const core::Value left = unitAt(UnitKind::mob, m).get(UnitKey::state).get(UnitKey::poison);
            // A poison that has worn off is taken out of the state and not kept at 0, which the
            // row writes as -1.
            EXPECT_EQ(left.isDefined() ? left.toNumber() : -1, c.poisonLeft);
        }
        advance(1);
    }
}

// Mend heals every ally beside the unit, and a weakened hero gets its attack back two
// turn starts later.
TEST_F(BattleHooksTest, MendHealsNeighboursAndWeaknessWearsOff) {
    BattleHooks hooks;
    const int healer = put(UnitKind::mob, kFrom, record("mob001", {{S::hp, 10}, {S::maxHp, 10}, {P::mend, 2}}));
    const int ally = put(UnitKind::mob, kTo, record("mob001", {{S::hp, 3}, {S::maxHp, 10}}));
    const int far = put(UnitKind::mob, kTo + 2, record("mob001", {{S::hp, 3}, {S::maxHp, 10}}));
    // The ally gets its HP bar before the turn start because the heal from 3 to 5 changes what the
    // bar shows.
    bar(UnitKind::mob, ally, 10);
    hooks.applyTurnEffects(sparr, sysinfo, img, healer, UnitKind::mob);
    EXPECT_EQ(hp(UnitKind::mob, ally), 5);
    EXPECT_EQ(hp(UnitKind::mob, far), 3) << "two tiles away";
    // One number and no more: the healer is already at 10 of 10, and the far monster is not
    // reached.
    ASSERT_EQ(animator->numbers.size(), 1u) << "the heal shows its number over the ally";
    EXPECT_EQ(animator->numbers[0].tile, kTo);
    EXPECT_EQ(animator->numbers[0].amount, 2);
    EXPECT_TRUE(animator->numbers[0].heal);

    // A second pair on tiles 161 and 162, clear of the three monsters above.
    const int a = put(UnitKind::mob, kFrom - 17, record("mob001", {{S::attack, 5}, {S::range, 1}, {S::critChance, 0},
                                                           {S::hp, 10}, {P::weaken, 2}}));
    const int h = put(UnitKind::hero, kFrom - 16, record("mob104", {{S::hp, 20}, {S::maxHp, 20}, {S::attack, 4},
                                                             {S::defence, 0}, {S::shield, 0}}));
    bar(UnitKind::hero, h, 20);
    random.rolls({50});
    // The resolver is called directly here because the attack helper aims at kTo.
    sysinfo.battleFlow->attackResolver->attack(sparr, sysinfo, img, a, kFrom - 16, UnitKind::mob);
    EXPECT_EQ(decode(unitAt(UnitKind::hero, h).get(S::attack)), 2);
    // The weakness has to outlast one turn start, or the hero would never attack at 2 instead of
    // 4. The second turn start gives the 2 back.
    hooks.applyTurnEffects(sparr, sysinfo, img, h, UnitKind::hero);
    EXPECT_EQ(decode(unitAt(UnitKind::hero, h).get(S::attack)), 2) << "through the hero's next turn";
    hooks.applyTurnEffects(sparr, sysinfo, img, h, UnitKind::hero);
    EXPECT_EQ(decode(unitAt(UnitKind::hero, h).get(S::attack)), 4);
}

// What a hit sets off is drawn when it lands; a battle left before then draws nothing.
TEST_F(BattleHooksTest, ALeftBattleDrawsNothingOfItsLastHit) {
    // Joins the texture names of the ten pips of a monster's HP bar into one text, so a change in
    // any pip shows up in a single comparison.
    const auto pips = [this](int mob) {
        std::string textures;
        for (int p = 0; p < 10; ++p) {
            textures += img.at("mobhp" + std::to_string(mob) + "num" + std::to_string(p)).textureName() + " ";
        }
        return textures;
    };
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left before the hit lands" : "still running");
        level(1);
        // Gives the attack a battle of its own, so that the steps it puts off can be cancelled by
        // the end of that battle.
        sysinfo.battleFlow->beginBattle();
        const int a = put(UnitKind::mob, kFrom, record("mob001", {{S::attack, 5}, {S::range, 1}, {S::critChance, 0},
                                                          {S::hp, 10}, {S::maxHp, 10}}));
        bar(UnitKind::mob, a, 10);
        const int t = put(UnitKind::hero, kTo, record("mob104", {{S::hp, 20}, {S::maxHp, 20}, {S::defence, 2},
                                                          {S::shield, 0}, {P::retaliate, 4}}));
        bar(UnitKind::hero, t, 20);
        const std::string before = pips(a);
        random.rolls({50});
        attack(a);
        // Retaliate 4 takes the attacker from 10 to 6 in the run state before any time has passed,
        // so leaving can hold back only the drawing.
        EXPECT_EQ(hp(UnitKind::mob, a), 6) << "the strike back is settled at once";
        // Has to come between the attack and the advance: the steps are waiting by now but have
        // not run.
        if (leave) sysinfo.battleFlow->endBattle();
        advance(1);
        if (leave) {
            EXPECT_EQ(pips(a), before);
        } else {
            EXPECT_NE(pips(a), before);
        }
    }
}

}  // namespace
}  // namespace game::test
