/*
 * Puts heroes, ruins, monsters and rock on a battle board, lets the heroes' AI act and reads its
 * choice back from the board. The tests go from the inside out: one decision, then the attack and
 * the seizure it can lead to, then a full phase and finally the walk to the core over several
 * phases. Board data settles at once while pictures follow on timers, so the tests of pictures
 * move time forward with advance(). Chance is scripted through random.draws, which is filled right
 * before the call that uses it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <set>
#include <string>
#include <vector>

#include "basedata/RuleConstants.h"
#include "heroes/HeroUnits.h"
#include "heroes/HeroAI.h"
#include "heroes/HeroMover.h"

namespace game::test {
namespace {

using core::Value;

// Read from what changed on the board, not reported by the AI; Done stands for no visible change.
enum class Outcome { Seize, Attack, Step, Done };

std::string name(Outcome o) {
    switch (o) {
        case Outcome::Seize: return "seize";
        case Outcome::Attack: return "attack";
        case Outcome::Step: return "step";
        case Outcome::Done: return "done";
    }
    return "?";
}

// points is what the unit holds now and most its full allowance. The two matter apart: with no
// player's unit near, 3 of 4 seizes while 3 of 3 steps.
struct DecisionCase {
    const char* what;
    int kind;
    int attack, range, points, most;
    bool seizeFlag;
    bool bound;
    bool ruinBeside;   // a neutral building on the tile to the right
    int targetKind;    // -1 none; else a monster (0) or building (3) two tiles to the right
    bool boxedIn;      // rock on every other neighbour
    Outcome expected;
};

// The heroes' side of a battle, the core at the bottom.
class HeroBoard : public BattleBoard, protected HeroUnits {
protected:
    HeroBoard() : BattleBoard(field()) {}
    // The AI object stays the same between calls, so phaseLength carries over from one
    // playHeroTurn to the next within a test.
    HeroAI& ai() { return *sysinfo.battleFlow->heroAI; }
};

class HeroDecisionTest : public HeroBoard, public ::testing::WithParamInterface<DecisionCase> {};

// Tiles are numbered row x 17 + column, so 8 x 17 + 8 = 144. One more is the tile to the right, 17
// more the tile below.
constexpr int kUnitTile = 144;  // row 8, column 8
constexpr int kRight = 145, kTwoRight = 146;

TEST_P(HeroDecisionTest, ChoosesAsTheTableSays) {
    const DecisionCase& c = GetParam();
    if (c.boxedIn) {
        // The tiles to the left, above and below. The fourth neighbour, 145, holds the ruin in the
        // rows that use this, so no free tile is left.
        for (int t : {143, 127, 161}) rock(t);
    }
    if (c.ruinBeside) put(UnitKind::neutral, kRight, ruin());
    int target = -1;
    if (c.targetKind == UnitKind::mob) target = put(UnitKind::mob, kTwoRight, monster(6));
    if (c.targetKind == UnitKind::building) {
        target = put(UnitKind::building, kTwoRight, record("build002", {{UnitSlot::hp, 6}, {UnitSlot::maxHp, 6}}));
    }
    Value unit = heroRecord(c.attack, c.range, c.points, c.most, c.seizeFlag);
    if (c.kind == UnitKind::heroBuilding) unit.set(UnitSlot::texture, "build008");
    const int index = put(c.kind, kUnitTile, unit);
    // The mark is set to 0 and the bound rows still expect the unit to stay put, so its presence
    // counts and not its value.
    if (c.bound) unitAt(c.kind, index).get(UnitKey::state).set(UnitKey::bind, 0);
    // Counted after the unit is on the board: a hero building under test is in this list itself
    // and would otherwise look like a seizure.
    const std::size_t buildingsBefore = sysinfo.runState.get(UnitKind::heroBuilding).length();

    ai().decideAction(sparr, sysinfo, img, index, c.kind, 0);

    // A seizure adds a hero building, an attack lowers the target's HP from 6 and a step changes
    // the site. If none of these is seen, Done remains, and done() then has to confirm it.
    Outcome seen = Outcome::Done;
    if (sysinfo.runState.get(UnitKind::heroBuilding).length() > buildingsBefore) seen = Outcome::Seize;
    else if (target >= 0 && decode(unitAt(c.targetKind, target).get(UnitSlot::hp)) < 6) seen = Outcome::Attack;
    else if (siteOf(c.kind, index) != kUnitTile) seen = Outcome::Step;
    EXPECT_EQ(name(seen), name(c.expected)) << c.what;
    if (c.expected == Outcome::Done) {
        EXPECT_TRUE(done(c.kind, index)) << c.what;
        EXPECT_EQ(points(c.kind, index), c.points) << c.what << ": a unit that stops pays nothing";
    } else {
        EXPECT_LT(points(c.kind, index), c.points) << c.what << ": every action spends points";
    }
}

// After the text come kind, attack, range, points, most, seize flag, bound, ruin beside, target
// kind, boxed in and result. The second row's range 2 reaches the monster on 146 from 144, so it
// attacks; the third row's range 1 falls short, so it steps.
INSTANTIATE_TEST_SUITE_P(
    Decisions, HeroDecisionTest,
    ::testing::Values(
        DecisionCase{"seizes with four points though a monster is near", 1, 1, 1, 4, 4, true, false, true, 0, false,
                     Outcome::Seize},
        DecisionCase{"near a monster with three points it attacks what is in range", 1, 1, 2, 3, 4, true, false, true,
                     0, false, Outcome::Attack},
        DecisionCase{"near a monster with three points and nothing in range it steps", 1, 1, 1, 3, 4, true, false,
                     true, 0, false, Outcome::Step},
        DecisionCase{"and with no free neighbour it stops", 1, 1, 1, 3, 4, true, false, true, 0, true, Outcome::Done},
        DecisionCase{"with no player's unit near it seizes with three points", 1, 1, 1, 3, 4, true, false, true, -1,
                     false, Outcome::Seize},
        DecisionCase{"seize before attack", 1, 1, 2, 4, 4, true, false, true, 0, false, Outcome::Seize},
        DecisionCase{"at most three points it never seizes", 1, 1, 1, 3, 3, true, false, true, -1, false,
                     Outcome::Step},
        DecisionCase{"without the seize flag it never seizes", 1, 1, 1, 4, 4, false, false, true, -1, false,
                     Outcome::Step},
        DecisionCase{"with no attack it neither seizes nor attacks", 1, 0, 3, 4, 4, true, false, true, 0, false,
                     Outcome::Step},
        DecisionCase{"with no attack and no free neighbour it stops", 1, 0, 1, 4, 4, true, false, true, -1, true,
                     Outcome::Done},
        DecisionCase{"bound, it attacks a building in range", 1, 1, 2, 2, 4, true, true, false, 3, false,
                     Outcome::Attack},
        DecisionCase{"bound with nothing in range it stops though a neighbour is free", 1, 1, 1, 4, 4, true, true,
                     true, -1, false, Outcome::Done},
        DecisionCase{"a seize it cannot pay leaves it done, with no cheaper step", 1, 1, 1, 1, 4, true, false, true,
                     -1, false, Outcome::Done},
        DecisionCase{"an attack it can pay to the last point goes ahead", 1, 1, 2, 1, 4, true, true, false, 0, false,
                     Outcome::Attack},
        DecisionCase{"a hero building attacks in range", 4, 1, 2, 2, 2, false, false, true, 0, false,
                     Outcome::Attack},
        DecisionCase{"a hero building never moves or seizes", 4, 1, 1, 2, 4, true, false, true, -1, false,
                     Outcome::Done}));

// The weakest target: HP cut to whole points, the first of equals kept unless a coin
// flip comes up for a later one.
class WeakestTargetTest : public HeroBoard {
protected:
    // Monsters of these HP on tiles 145, 146, 147 (all within range 3 of tile 144);
    // returns the tile that the hero's attack hit.
    int hitWith(const std::vector<double>& hps, const std::vector<double>& flips) {
        std::vector<int> tiles, monsters;
        for (std::size_t i = 0; i < hps.size(); ++i) {
            tiles.push_back(145 + static_cast<int>(i));
            monsters.push_back(put(UnitKind::mob, tiles.back(), monster(hps[i])));
        }
        const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 3, 2, 4));
        // Filled after the units are placed, so the first number goes to the first tie.
        random.draws.assign(flips.begin(), flips.end());
        ai().attack(sparr, sysinfo, img, UnitKind::hero, hero, tiles);
        int hit = -1;
        for (std::size_t i = 0; i < hps.size(); ++i) {
            // The HP before the blow is known from hps, so the monster that now has less is the
            // one hit; -1 is left if none lost any.
            if (decode(unitAt(UnitKind::mob, monsters[i]).get(UnitSlot::hp)) < hps[i]) hit = tiles[i];
        }
        EXPECT_EQ(points(UnitKind::hero, hero), 1) << "the attack costs one point";
        return hit;
    }
};

TEST_F(WeakestTargetTest, TheLowestWholeHpIsHitWhereverItStands) {
    // 1.5 counts as 1, which is below 2 and 3, so the middle monster is hit without a flip.
    EXPECT_EQ(hitWith({2, 1.5, 3}, {}), 146);
}

TEST_F(WeakestTargetTest, EqualWholeHpIsSettledByACoinFlip) {
    // 2.9 and 2.1 both count as 2: a flip below one half moves the choice on.
    EXPECT_EQ(hitWith({2.9, 2.1}, {0.4}), 146);
}

TEST_F(WeakestTargetTest, AFlipThatDoesNotComeUpKeepsTheFirst) {
    EXPECT_EQ(hitWith({2.9, 2.1}, {0.6}), 145);
}

// 0.1 moves the choice from 145 to 146, and 0.7 then keeps 146 against 147.
TEST_F(WeakestTargetTest, EveryLaterTieFlipsAgain) {
    // Flips for the second and third tie: up, then not up.
    EXPECT_EQ(hitWith({3, 3, 3}, {0.1, 0.7}), 146);
}

TEST_F(WeakestTargetTest, ShortOfPointsTheUnitIsDoneAndNothingHappens) {
    const int target = put(UnitKind::mob, 145, monster(3));
    const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 3, 0, 4));
    ai().attack(sparr, sysinfo, img, UnitKind::hero, hero, {145});
    EXPECT_TRUE(done(UnitKind::hero, hero));
    EXPECT_EQ(decode(unitAt(UnitKind::mob, target).get(UnitSlot::hp)), 3);
}

class SeizeTest : public HeroBoard {};

TEST_F(SeizeTest, TheRuinBecomesAHeroBuildingOnHeroesGround) {
    const int ruinIndex = put(UnitKind::neutral, kRight, ruin());
    const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 1, 4, 4));
    // New hero buildings go to the end of the list, so the old length is the index of the seized
    // one.
    const int before = static_cast<int>(sysinfo.runState.get(UnitKind::heroBuilding).length());
    ai().seizeBuilding(sparr, sysinfo, img, UnitKind::hero, hero, {kRight});

    EXPECT_EQ(points(UnitKind::hero, hero), 4 - rule::captureCost);
    EXPECT_FALSE(done(UnitKind::hero, hero)) << "a seizer with points left acts again";
    const int tileValue = static_cast<int>(sysinfo.runState.get(RS::tiles).get(kRight).toNumber());
    // The ground value includes a drawn variant, so five values in a row count as heroes' ground.
    EXPECT_GE(tileValue, Ground::heroes);
    EXPECT_LE(tileValue, Ground::heroes + 4);
    const Value seized = unitAt(UnitKind::heroBuilding, before);
    ASSERT_TRUE(seized.isArray());
    EXPECT_EQ(seized.get(UnitSlot::texture).asText(), "build010");
    EXPECT_EQ(seized.get(UnitKey::site).toNumber(), kRight);
    EXPECT_FALSE(seized.get(UnitSlot::actionPoints).isDefined()) << "a seized building never acts";
    // While a removal runs the entry is -1 and afterwards undefined, so whoever walks the list
    // must expect a number where a record stood.
    EXPECT_EQ(unitAt(UnitKind::neutral, ruinIndex).toNumber(), -1) << "the ruin's removal is under way";
    EXPECT_TRUE(board().heroBuildingSites.contains(kRight));
    EXPECT_FALSE(board().neutralSites.contains(kRight));

    EXPECT_FALSE(sparr.get("herobuildingstage" + std::to_string(before))) << "its picture waits for the step";
    advance(0.3);
    EXPECT_TRUE(sparr.get("herobuildingstage" + std::to_string(before)));
    EXPECT_FALSE(unitAt(UnitKind::neutral, ruinIndex).isDefined()) << "the ruin's entry is free once its removal is over";
}

TEST_F(SeizeTest, AHeroWithTheCheapClaimPaysTheOrderCost) {
    put(UnitKind::neutral, kRight, ruin());
    Value hero = heroRecord(1, 1, 4, 4);
    hero.set(UnitSlot::cheapClaim, false);  // any value counts
    const int index = put(UnitKind::hero, kUnitTile, hero);
    ai().seizeBuilding(sparr, sysinfo, img, UnitKind::hero, index, {kRight});
    EXPECT_EQ(points(UnitKind::hero, index), 4 - rule::orderCost);
}

TEST_F(SeizeTest, ShortOfPointsNothingChanges) {
    put(UnitKind::neutral, kRight, ruin());
    // One point is less than the capture cost. The hero is marked done and keeps its point, while
    // the ruin and its ground stay as they were.
    const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 1, 1, 4));
    ai().seizeBuilding(sparr, sysinfo, img, UnitKind::hero, hero, {kRight});
    EXPECT_TRUE(done(UnitKind::hero, hero));
    EXPECT_EQ(points(UnitKind::hero, hero), 1);
    EXPECT_TRUE(board().neutralSites.contains(kRight));
    EXPECT_EQ(sysinfo.runState.get(RS::tiles).get(kRight).toNumber(), Ground::player);
}

TEST_F(SeizeTest, TheTileIsPickedAtTheNearestIndexHalvesUp) {
    put(UnitKind::neutral, 143, ruin());
    put(UnitKind::neutral, kRight, ruin());
    put(UnitKind::neutral, 161, ruin());
    const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 1, 4, 4));
    random.draws = {0.25, 0.0};  // 0.25 x 2 = 0.5 rounds up to the middle tile; then the ground variant
    // Three tiles give the indices 0 to 2: a draw under 0.25 takes 143, and one from 0.75 up takes
    // 161, since 1.5 rounds to 2.
    ai().seizeBuilding(sparr, sysinfo, img, UnitKind::hero, hero, {143, kRight, 161});
    EXPECT_TRUE(board().heroBuildingSites.contains(kRight));
    EXPECT_TRUE(board().neutralSites.contains(143));
    EXPECT_TRUE(board().neutralSites.contains(161));
}

// The phase as a whole: runs, steps, the cap and the timing handed to the end turn.
class HeroPhaseTest : public HeroBoard {};

TEST_F(HeroPhaseTest, AHeroBoxedInByRockEndsItsPhase) {
    const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 1, 3, 4));
    for (int t : {143, 145, 127, 161}) rock(t);
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_TRUE(done(UnitKind::hero, hero));
    EXPECT_EQ(points(UnitKind::hero, hero), 3);
    EXPECT_EQ(ai().phaseLength, HeroAI::kStepSeconds) << "one step found it, and it stopped";
}

TEST_F(HeroPhaseTest, AHeroWalledInWithAFreeNeighbourStillEndsItsPhase) {
    // A pocket of two open tiles: a step leads nowhere nearer the core, so it stops.
    const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 1, 3, 4));
    // 143, 127 and 161 close off tile 144, and 128, 162 and 146 close off tile 145, so these two
    // are the pocket.
    for (int t : {143, 127, 161, 128, 162, 146}) rock(t);
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_TRUE(done(UnitKind::hero, hero));
    EXPECT_EQ(siteOf(UnitKind::hero, hero), kUnitTile) << "no way out means no wandering in the pocket";
}

TEST_F(HeroPhaseTest, ADecisionThatFailsMarksTheUnitDoneAndThePhaseEnds) {
    const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 1, 3, 4));
    // The decision fails on this site while the hero still has 3 points to spend. Marking it done
    // is what keeps the phase from trying it again.
    unitAt(UnitKind::hero, hero).set(UnitKey::site, 9999);  // a site off the board
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_TRUE(done(UnitKind::hero, hero));
    ASSERT_FALSE(errors().empty());
    EXPECT_NE(errors().back().find("hero decision"), std::string::npos);
}

TEST_F(HeroPhaseTest, AUnitStruckDownEarlierInTheStepIsPassedOverQuietly) {
    const int hero = put(UnitKind::hero, kUnitTile, heroRecord(1, 1, 3, 4));
    sysinfo.runState.get(UnitKind::hero).set(hero, -1);  // its removal under way
    ai().decideAction(sparr, sysinfo, img, hero, UnitKind::hero, 0);
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(unitAt(UnitKind::hero, hero).toNumber(), -1);
}

TEST_F(HeroPhaseTest, EachStepIsHalfASecondAndThePhaseLengthOnlyRises) {
    const int hero = put(UnitKind::hero, 8, heroRecord(1, 1, 3, 4));  // far from anything: three steps
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_EQ(points(UnitKind::hero, hero), 0);
    // Three points pay for three steps straight down: 8 + 3 x 17 = 59, from row 0 to row 3 in
    // column 8.
    EXPECT_EQ(siteOf(UnitKind::hero, hero), 8 + 3 * 17);
    EXPECT_DOUBLE_EQ(ai().phaseLength, 3 * HeroAI::kStepSeconds);

    unitAt(UnitKind::hero, hero).set(UnitSlot::actionPoints, encode(1));
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_DOUBLE_EQ(ai().phaseLength, 3 * HeroAI::kStepSeconds) << "a shorter phase waits as long";
}

TEST_F(HeroPhaseTest, EachStepIsShownHalfASecondAfterTheOneBefore) {
    const int hero = put(UnitKind::hero, 8, heroRecord(1, 1, 3, 4));
    // The picture has to exist before the phase, since the reference below is followed through the
    // steps.
    board().placeUnit(sparr, sysinfo, img, UnitKind::hero, hero, false);
    const auto& picture = sparr.at("herostage0");
    const double rowHeight = sysinfo.tileSize * sysinfo.scale;
    const double start = picture.y();
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_EQ(siteOf(UnitKind::hero, hero), 8 + 3 * 17) << "the board is settled at once";
    EXPECT_DOUBLE_EQ(picture.y(), start) << "the picture has not moved yet";
    // The checks fall at 0.4, 0.9 and 1.4 seconds, when the move begun at 0, 0.5 or 1.0 is over
    // and the next has not started.
    advance(0.4);
    EXPECT_NEAR(picture.y(), start + rowHeight, 0.01) << "the first step is shown at once";
    advance(0.5);
    EXPECT_NEAR(picture.y(), start + 2 * rowHeight, 0.01) << "the second half a second later";
    advance(0.5);
    EXPECT_NEAR(picture.y(), start + 3 * rowHeight, 0.01);
}

TEST_F(HeroPhaseTest, DormantStunnedAndSpentUnitsDoNotAct) {
    Value dormant = heroRecord(1, 1, 3, 4);
    dormant.set(UnitSlot::dormant, true);
    put(UnitKind::hero, 8, dormant);
    const int stunned = put(UnitKind::hero, 10, heroRecord(1, 1, 3, 4));
    unitAt(UnitKind::hero, stunned).get(UnitKey::state).set(UnitKey::stun, 1);
    put(UnitKind::hero, 12, heroRecord(1, 1, 0, 4));
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_EQ(siteOf(UnitKind::hero, 0), 8);
    EXPECT_EQ(siteOf(UnitKind::hero, 1), 10);
    EXPECT_EQ(siteOf(UnitKind::hero, 2), 12);
    // With no unit able to act, no step is counted and the phase takes no time.
    EXPECT_EQ(ai().phaseLength, 0);
}

TEST_F(HeroPhaseTest, NoStepFollowsTheFallOfTheCore) {
    unitAt(UnitKind::building, coreIndex()).set(UnitSlot::hp, encode(1));
    // Stands on the tile above the core, with attack 5 against its 1 HP, so its first action ends
    // the core.
    const int near = put(UnitKind::hero, coreTile() - 17, heroRecord(5, 1, 3, 4));
    const int far = put(UnitKind::hero, 8, heroRecord(1, 1, 3, 4));
    put(UnitKind::mob, 0, monster(6));  // with the core gone, what the far hero makes for
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_EQ(points(UnitKind::hero, near), 2) << "one blow felled the core";
    EXPECT_EQ(points(UnitKind::hero, far), 2) << "the rest of that step still decides, then the run ends";
    EXPECT_EQ(ai().phaseLength, HeroAI::kStepSeconds);
}

TEST_F(HeroPhaseTest, HeroBuildingsActAfterTheHeroesAndStartAgainAtTheFirstStep) {
    // Tile 40 is two tiles left of the tower on 42, just within its range of 2. Its 2 points buy
    // two attacks of 1 each: 6 - 1 - 1 = 4.
    const int monsterIndex = put(UnitKind::mob, 40, monster(6));
    Value tower = heroRecord(1, 2, 2, 2, false);
    tower.set(UnitSlot::texture, "build014");
    tower.set(UnitSlot::done, true);  // cleared between the two runs
    put(UnitKind::heroBuilding, 42, tower);
    ai().playHeroTurn(sparr, sysinfo, img);
    EXPECT_EQ(decode(unitAt(UnitKind::mob, monsterIndex).get(UnitSlot::hp)), 4) << "two attacks, one a step";
    EXPECT_DOUBLE_EQ(ai().phaseLength, 2 * HeroAI::kStepSeconds);
}

// The way to the core: around rock and buildings, always nearer, never back.
class HeroPathTest : public HeroBoard {
protected:
    // Plays heroes' phases (refilling the points between them) until the hero stands
    // beside the core or the turns run out; returns the tiles it stood on.
    std::vector<int> walk(int hero, int turns) {
        std::vector<int> path{siteOf(UnitKind::hero, hero)};
        for (int turn = 0; turn < turns; ++turn) {
            // One point a phase means at most one tile a phase, so the path records each tile
            // passed.
            unitAt(UnitKind::hero, hero).set(UnitSlot::actionPoints, encode(1));
            unitAt(UnitKind::hero, hero).set(UnitSlot::done, false);
            ai().playHeroTurn(sparr, sysinfo, img);
            // A phase without a move adds nothing; otherwise waiting beside the core would look
            // like a second visit.
            if (siteOf(UnitKind::hero, hero) != path.back()) path.push_back(siteOf(UnitKind::hero, hero));
        }
        return path;
    }
};

TEST_F(HeroPathTest, AHeroGoesAroundAWallByAShortestWay) {
    // A wall across row 15 from column 2 to the right edge; the gap is at columns 0-1.
    for (int column = 2; column < 17; ++column) rock(15 * 17 + column);
    const int hero = put(UnitKind::hero, 10 * 17 + 12, heroRecord(0, 1, 1, 4));  // attack 0: it only walks
    const std::vector<int> path = walk(hero, 40);

    std::set<int> seen;
    for (int tile : path) {
        EXPECT_LT(sysinfo.runState.get(RS::tiles).get(tile).toNumber(), Ground::rock) << "tile " << tile << " is rock";
        // insert().second is false for a tile already in the set, so a step back or a loop fails
        // here.
        EXPECT_TRUE(seen.insert(tile).second) << "tile " << tile << " visited twice";
    }
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int a = path[i - 1], b = path[i];
        EXPECT_EQ(std::abs(a % 17 - b % 17) + std::abs(a / 17 - b / 17), 1) << "one tile a step";
    }
    // Through the gap: 10 columns left, 9 rows down to row 19, 7 columns back right,
    // ending beside the core (row 19, column 7): 12 + 8 + ... counted by the search.
    const Value hero0 = unitAt(UnitKind::hero, hero);
    const std::vector<int> far = HeroMover::distances(sysinfo, hero0, {coreTile()});
    // The path holds one tile more than it has steps, and the hero stops one step short of the
    // core, hence a 1 off both sides.
    EXPECT_EQ(static_cast<int>(path.size()) - 1, far[10 * 17 + 12] - 1)
        << "the hero walked a shortest way to a tile beside the core";
    EXPECT_EQ(far[path.back()], 1);
    // Tiles 239 and 238 are in row 14, right above the two open columns of the wall in row 15.
    EXPECT_TRUE(std::find(path.begin(), path.end(), 14 * 17 + 1) != path.end() ||
                std::find(path.begin(), path.end(), 14 * 17 + 0) != path.end())
        << "it went through the gap";
}

TEST_F(HeroPathTest, ARockWalkerCrossesTheWall) {
    for (int column = 0; column < 17; ++column) rock(15 * 17 + column);
    Value walker = heroRecord(0, 1, 1, 4);
    walker.set(UnitSlot::rockWalker, true);
    const int hero = put(UnitKind::hero, 10 * 17 + 8, walker);
    const std::vector<int> path = walk(hero, 20);
    EXPECT_EQ(path.back(), coreTile() - 17) << "straight down, over the rock";
    // Rows 10 to 18 in one column are eight steps, plus the tile it started on.
    EXPECT_EQ(path.size(), 9u);
}

TEST_F(HeroPathTest, WithNoWayToTheCoreItMakesForTheNearestOfThePlayersUnits) {
    // Rock on all four sides of the core leaves no tile to reach it from. The hero then walks left
    // in row 5 from column 8 and stops at column 4, beside the monster in column 3.
    for (int t : {coreTile() - 1, coreTile() + 1, coreTile() - 17, coreTile() + 17}) rock(t);
    put(UnitKind::mob, 5 * 17 + 3, monster(6));
    const int hero = put(UnitKind::hero, 5 * 17 + 8, heroRecord(0, 1, 1, 4));
    const std::vector<int> path = walk(hero, 10);
    EXPECT_EQ(path.back(), 5 * 17 + 4);
}

}  // namespace
}  // namespace game::test
