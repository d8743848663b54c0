#include "board/AttackResolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/BattleBoard.h"
#include "core/GameError.h"

namespace game::test {
namespace {

using S = UnitSlot;

// A monster in the middle of the board and whatever it attacks on the tile to its right.
class AttackResolverTest : public BattleBoard {
protected:
    static constexpr int kFrom = 178, kTo = 179;  // the middle of the board

    void attack(int attacker, int tile = kTo, int kind = UnitKind::mob, double extra = 0) {
        sysinfo.battleFlow->attackResolver->attack(sparr, sysinfo, img, attacker, tile, kind, extra);
    }
    // A monster of attack 5, range 1 and no critical chance, unless the slots say otherwise.
    int attacker(const Slots& slots = {}, int tile = kFrom, int kind = UnitKind::mob) {
        Slots all{{S::attack, 5}, {S::range, 1}, {S::critChance, 0}, {S::hp, 10}};
        all.insert(all.end(), slots.begin(), slots.end());
        return put(kind, tile, record("mob001", all));
    }
    // A target of 20 HP, defence 2 and no shield, unless the slots say otherwise.
    int target(int kind, const Slots& slots = {}, int tile = kTo) {
        Slots all{{S::hp, 20}, {S::maxHp, 20}, {S::defence, 2}, {S::shield, 0}};
        all.insert(all.end(), slots.begin(), slots.end());
        const int index = put(kind, tile, record(kind == UnitKind::hero ? "mob104" : "build011", all));
        if (kind != UnitKind::neutral) bar(kind, index, static_cast<int>(decode(unitAt(kind, index).get(S::maxHp))));
        return index;
    }
};

// One row a rule: the attacker's and the target's slots, the rolls the hit draws (in
// the order instant kill, bonus, critical hit) and what the hit comes to.
TEST_F(AttackResolverTest, DamageFollowsTheRulesInTheirOrder) {
    struct Case {
        const char* rule;
        int level;
        int targetKind;
        Slots attacker;
        Slots target;
        std::vector<int> rolls;
        double damage;
        bool critical;
        double shieldAfter;
    };
    const Case cases[] = {
        {"attack less defence", 1, UnitKind::hero, {}, {}, {50}, 3, false, 0},
        {"defence leaves at least 1", 1, UnitKind::hero, {}, {{S::defence, 9}}, {50}, 1, false, 0},
        {"range 2 passes over a unit's defence", 1, UnitKind::hero, {{S::range, 2}}, {}, {50}, 5, false, 0},
        {"range 0 reads as range 2", 1, UnitKind::neutral, {{S::range, 0}}, {}, {50}, 5, false, 0},
        {"range 2 meets a building's walls", 1, UnitKind::heroBuilding, {{S::range, 2}}, {}, {50}, 3, false, 0},
        {"a shield takes the hit", 1, UnitKind::hero, {{S::critChance, 100}}, {{S::shield, 3}}, {}, 0, false, 2},
        {"the last shield point goes to nothing", 1, UnitKind::hero, {}, {{S::shield, 1}}, {}, 0, false, 0},
        {"critical: doubled", 1, UnitKind::hero, {{S::critChance, 50}}, {}, {50}, 6, true, 0},
        {"critical missed by one", 1, UnitKind::hero, {{S::critChance, 50}}, {}, {51}, 3, false, 0},
        {"doubled, then the bonus", 1, UnitKind::hero, {{S::critChance, 50}, {S::critBonus, 3}}, {}, {1}, 9, true, 0},
        {"critical-proof: no roll", 1, UnitKind::hero, {{S::critChance, 100}}, {{S::critProof, true}}, {}, 3, false, 0},
        {"instant kill takes the HP", 1, UnitKind::hero, {{S::slayChance, 30}}, {}, {30}, 20, false, 0},
        {"instant kill missed", 1, UnitKind::hero, {{S::slayChance, 30}}, {}, {31, 50}, 3, false, 0},
        {"a boss is never slain outright", 1, UnitKind::hero, {{S::slayChance, 100}}, {{S::boss, true}}, {50}, 3, false, 0},
        {"buildings are never slain outright", 1, UnitKind::heroBuilding, {{S::slayChance, 100}}, {}, {50}, 3, false, 0},
        {"bonus hit", 1, UnitKind::hero, {{S::bonusHitChance, 40}}, {}, {40, 50}, 5, false, 0},
        {"bonus missed", 1, UnitKind::hero, {{S::bonusHitChance, 40}}, {}, {41, 50}, 3, false, 0},
        {"minimum of an ordinary hit", 1, UnitKind::hero, {{S::attack, 0}, {S::range, 2}}, {}, {50}, 1, false, 0},
        {"range-1 guard", 1, UnitKind::hero, {}, {{S::guardType1, 2}}, {50}, 1, false, 0},
        {"a guard leaves no less than nothing", 1, UnitKind::hero, {}, {{S::guardType1, 9}}, {50}, 0, false, 0},
        {"no range-1 guard on level 2001", 2001, UnitKind::hero, {}, {{S::guardType1, 2}}, {50}, 3, false, 0},
        {"range-2 guard", 1, UnitKind::hero, {{S::range, 2}}, {{S::guardType2, 3}}, {50}, 2, false, 0},
        {"range-3 guard", 1, UnitKind::hero, {{S::range, 3}}, {{S::guardType3, 1}, {S::guardType1, 9}}, {50}, 2, false, 0},
        {"challenge hero buildings", 2000, UnitKind::heroBuilding, {{S::critChance, 100}}, {{S::shield, 3}}, {}, 0, false, 3},
        {"hero buildings elsewhere take damage", 1001, UnitKind::heroBuilding, {}, {}, {50}, 3, false, 0},
    };
    for (const Case& c : cases) {
        level(c.level);
        const int from = attacker(c.attacker);
        const int hit = target(c.targetKind, c.target);
        random.rolls(c.rolls);
        attack(from);
        advance(0.5);
        EXPECT_TRUE(random.draws.empty()) << c.rule << ": a roll was left undrawn";
        ASSERT_EQ(animator->shots.size(), 1u) << c.rule;
        EXPECT_EQ(animator->shots[0].damage, c.damage) << c.rule;
        EXPECT_EQ(animator->shots[0].critical, c.critical) << c.rule;
        const core::Value after = unitAt(c.targetKind, hit);
        if (c.damage < 20) {
            EXPECT_EQ(decode(after.get(S::hp)), 20 - c.damage) << c.rule;
            EXPECT_EQ(decode(after.get(S::shield)), c.shieldAfter) << c.rule;
        } else {
            EXPECT_EQ(after, core::Value()) << c.rule << ": the slain unit's entry is free";
        }
    }
    EXPECT_TRUE(errors().empty());
}

// The roll is u * 99 rounded half up, plus 1: u just under 0.5/99 still rolls 1.
TEST_F(AttackResolverTest, TheRollRoundsHalfUp) {
    const int from = attacker({{S::critChance, 1}});
    target(UnitKind::hero);
    random.draws = {0.5 / 99 - 1e-9};
    attack(from);
    random.draws = {0.5 / 99};
    attack(from);
    advance(0.5);
    ASSERT_EQ(animator->shots.size(), 2u);
    EXPECT_TRUE(animator->shots[0].critical);
    EXPECT_FALSE(animator->shots[1].critical);
}

// A monster finds a hero before a hero building on the same tile, and a hero finds a
// monster before a building; both sides hit neutral buildings.
TEST_F(AttackResolverTest, UnitsAreHitBeforeBuildingsOnOneTile) {
    const int from = attacker();
    const int building = target(UnitKind::heroBuilding);
    const int hero = target(UnitKind::hero);
    random.rolls({50});
    attack(from);
    ASSERT_EQ(hooks->calls.size(), 2u);
    EXPECT_EQ(hooks->calls[1], "onHit " + std::to_string(hero) + " 1 0 " + std::to_string(from));
    EXPECT_EQ(decode(unitAt(UnitKind::heroBuilding, building).get(S::hp)), 20);

    hooks->calls.clear();
    const int heroAttacker = attacker({}, 120, UnitKind::hero);
    const int neutral = target(UnitKind::neutral, {}, 121);
    random.rolls({50});
    attack(heroAttacker, 121, UnitKind::hero);
    EXPECT_EQ(hooks->calls,
              std::vector<std::string>{"onHit " + std::to_string(neutral) + " 5 1 " + std::to_string(heroAttacker)});
}

// All hooks get the same total delay; a kill goes onKill, onDeath, then the removal
// (whose veto is the last hook asked), while the target still stands in its list.
TEST_F(AttackResolverTest, AKillCallsTheHooksInOrderWhileTheTargetStillStands) {
    const int from = attacker({{S::attack, 30}});
    const int hero = target(UnitKind::hero);
    bool stoodAtDeath = false;
    hooks->duringDeath = [&](Sysinfo& s) {
        stoodAtDeath = unitAt(UnitKind::hero, hero).isArray() && s.board->heroSites.contains(kTo);
    };
    random.rolls({50});
    attack(from);
    const std::string a = std::to_string(from), h = std::to_string(hero);
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"onDamage " + a + " " + h + " 0 1 179", "onHit " + h + " 1 0 " + a,
                                                      "onKill 0 " + a + " 179", "onDeath " + a + " " + h + " 0 1 179",
                                                      "allowRemoval " + h + " 179 1"}));
    for (double delay : hooks->delays) EXPECT_DOUBLE_EQ(delay, 0.2);
    EXPECT_TRUE(stoodAtDeath);
    EXPECT_EQ(unitAt(UnitKind::hero, hero), core::Value(-1)) << "the removal is under way";
    EXPECT_FALSE(board().heroSites.contains(kTo));
}

// A building is removed without any attack hook; a blocked hit never calls onDamage;
// a hook keeping a killed unit leaves its HP as it was before the hit.
TEST_F(AttackResolverTest, HooksFollowTheKindOfTargetAndTheHit) {
    const int from = attacker({{S::attack, 30}});
    const int building = target(UnitKind::heroBuilding);
    random.rolls({50, 1});  // the hit, then the ground of the ruin it leaves
    attack(from);
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"onHit " + std::to_string(building) + " 4 0 " + std::to_string(from)});
    EXPECT_EQ(unitAt(UnitKind::heroBuilding, building), core::Value(-1));

    hooks->calls.clear();
    const int shielded = target(UnitKind::hero, {{S::shield, 2}}, 117);
    attack(from, 117);
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"onHit " + std::to_string(shielded) + " 1 0 " + std::to_string(from)});

    hooks->calls.clear();
    hooks->allow = false;
    const int kept = target(UnitKind::hero, {}, 83);
    random.rolls({50});
    attack(from, 83);
    EXPECT_EQ(hooks->calls.back(), "allowRemoval " + std::to_string(kept) + " 83 1");
    EXPECT_EQ(decode(unitAt(UnitKind::hero, kept).get(S::hp)), 20);
}

// Flight: 0.2 s at range 1; otherwise 0.1 s a tile of straight distance, never under
// 0.2 s; the extra delay comes on top. The animator and the pips wait for it.
TEST_F(AttackResolverTest, TheShotTakesItsTravelTimeAndTheDisplayWaitsForIt) {
    struct Flight {
        int range;
        int targetTile;
        double extra;
        double seconds;
    };
    const Flight flights[] = {
        {1, kFrom + 1, 0, 0.2},   {2, kFrom + 18, 0, 0.2},  // one diagonal step: 0.141 s raised
        {3, kFrom + 3, 0, 0.3},   {3, kFrom + 2 + 17, 0, std::sqrt(5.0) * 0.1},
        {1, kFrom + 1, 1.0, 1.2}, {3, kFrom - 51, 0.5, 0.8},
    };
    for (const Flight& f : flights) {
        level(1);
        const int from = attacker({{S::range, f.range}});
        target(UnitKind::hero, {}, f.targetTile);
        random.rolls({50});
        attack(from, f.targetTile, UnitKind::mob, f.extra);
        ASSERT_EQ(hooks->delays.size(), 2u) << "onDamage and onHit";
        for (double delay : hooks->delays) {
            EXPECT_NEAR(delay, f.seconds, 1e-9) << "range " << f.range << " to " << f.targetTile;
        }
        advance(f.seconds - 0.03);
        EXPECT_TRUE(animator->shots.empty()) << "range " << f.range << " to " << f.targetTile;
        advance(0.05);
        ASSERT_EQ(animator->shots.size(), 1u);
        EXPECT_EQ(animator->shots[0].attackerTile, kFrom);
        EXPECT_EQ(animator->shots[0].targetTile, f.targetTile);
        EXPECT_EQ(animator->shots[0].attackerRange, f.range);
    }
}

// A hit settled after another lands no sooner, whatever its flight: a closer finishing
// blow waits for the farther one struck before it, and the target goes after both.
TEST_F(AttackResolverTest, AHitNeverLandsBeforeOneSettledEarlierInTheBattle) {
    const int far = attacker({{S::range, 3}, {S::attack, 3}}, kTo - 3);  // 0.3 s away
    const int near = attacker({{S::attack, 30}});                          // beside it: 0.2 s
    const int hero = target(UnitKind::hero);
    random.rolls({50, 50});
    attack(far);
    attack(near);
    advance(0.25);
    EXPECT_TRUE(animator->shots.empty());
    EXPECT_TRUE(unitAt(UnitKind::hero, hero).isNumber()) << "falling, still on the board";
    advance(0.1);
    ASSERT_EQ(animator->shots.size(), 2u);
    EXPECT_EQ(animator->shots[0].attackerIndex, far);
    EXPECT_EQ(animator->shots[1].attackerIndex, near);
    EXPECT_FALSE(unitAt(UnitKind::hero, hero).isDefined()) << "removed with the last blow";
}

// The HP and shield pips show the hit when it lands, not when it is worked out.
TEST_F(AttackResolverTest, PipsChangeWhenTheHitLands) {
    const int from = attacker({{S::attack, 2}});
    target(UnitKind::hero, {{S::maxHp, 4}, {S::hp, 4}, {S::defence, 0}, {S::shield, 1}});
    const auto hpPips = [&] {
        std::string row;
        for (int p = 0; p < 4; ++p) row += textureOf("herohp0num" + std::to_string(p)) == "icon017" ? '+' : '-';
        return row;
    };

    attack(from);  // blocked: the shield's last point, no HP
    EXPECT_TRUE(img.at("heroblock0num0").visible());
    advance(0.2);
    EXPECT_FALSE(img.at("heroblock0num0").visible());
    EXPECT_EQ(hpPips(), "++++");

    random.rolls({50});
    attack(from);
    EXPECT_EQ(hpPips(), "++++") << "before the shot lands";
    advance(0.2);
    EXPECT_EQ(hpPips(), "++--");
    EXPECT_TRUE(sparr.at("heroinfostage0").isFlattened());
    EXPECT_TRUE(errors().empty());
}

// Every attack wakes its target, a blocked one too; an error keeps what was written
// before it and the shot still shows.
TEST_F(AttackResolverTest, AnErrorIsReportedAndKeepsWhatWasWritten) {
    const int from = attacker();
    const int hero = target(UnitKind::hero, {{S::shield, 2}, {S::dormant, true}});
    hooks->duringHit = [](Sysinfo&) { throw core::GameError("the hook failed"); };
    attack(from);
    EXPECT_FALSE(unitAt(UnitKind::hero, hero).get(S::dormant).isDefined());
    EXPECT_EQ(decode(unitAt(UnitKind::hero, hero).get(S::shield)), 1);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("the hook failed"), std::string::npos);
    advance(0.25);
    EXPECT_EQ(animator->shots.size(), 1u);

    attack(from, 300);
    attack(from, kTo, 2);
    EXPECT_EQ(errors().size(), 3u) << "an empty tile and an unknown side are reported";
}

// A settled battle takes no more hits, and a shot of an earlier battle does not show
// in the next one.
TEST_F(AttackResolverTest, NothingHappensOnceTheBattleIsOverOrGone) {
    const int from = attacker();
    const int hero = target(UnitKind::hero);
    random.rolls({50});
    attack(from);
    ++sysinfo.battleFlow->battleGeneration;
    advance(0.5);
    EXPECT_TRUE(animator->shots.empty());
    EXPECT_EQ(textureOf("herohp0num19"), "icon017") << "the old battle's pips are not redrawn";

    hooks->calls.clear();
    sysinfo.battleFlow->battleOver = true;
    attack(from);
    EXPECT_TRUE(hooks->calls.empty());
    EXPECT_EQ(decode(unitAt(UnitKind::hero, hero).get(S::hp)), 17);
}

}  // namespace
}  // namespace game::test
