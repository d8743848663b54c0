#include "turns/TurnCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/InfoPanel.h"
#include "core/GameError.h"
#include "core/ValueJson.h"
#include "screens/progress/ResultScreen.h"
#include "turns/SavedBattle.h"
#include "turns/SkillView.h"
#include "ui/NumberWidgets.h"
#include "turns/TurnUnits.h"

namespace game::test {
namespace {

using S = UnitSlot;
using core::Value;

constexpr double kFrame = platform::Stage::kFrameSeconds;

class TurnCycleTest : public BattleBoard, protected TurnUnits {
protected:
    TurnCycleTest() : BattleBoard(field()) {}
    // A hero of 0 of 2 action points regaining 2, with no attack (it still walks in its
    // phase); a hero building paying its income.
    int hero(int tile, const Slots& extra = {}) {
        Slots all{{S::hp, 4}, {S::maxHp, 4}, {S::attack, 0}, {S::range, 1}, {S::worth, 3},
                  {S::actionPoints, 0}, {S::maxActionPoints, 2}, {S::actionsPerTurn, 2}};
        all.insert(all.end(), extra.begin(), extra.end());
        return placed(UnitKind::hero, tile, unit("mob104", all));
    }
    int heroBuilding(int tile, double income) {
        return placed(UnitKind::heroBuilding, tile, unit("build010", {{S::hp, 6}, {S::maxHp, 6}, {S::income, income}}));
    }
    int building(int tile, double income) {
        return placed(UnitKind::building, tile, unit("build002", {{S::hp, 6}, {S::maxHp, 6}, {S::income, income}}));
    }
    std::string storedGame() { return core::ValueJson::write(store().data().get(SavedBattle::kKey)).text; }
    std::string boardNow() { return core::ValueJson::write(sysinfo.runState).text; }
    int turn() { return static_cast<int>(battleRecord().get(BR::turn).toInteger()); }
};

// The press closes the turn at once; the heroes' upkeep and income follow 0.01 s apart,
// the heroes' phase after 0.5 s, and the player has the board back a whole phase later.
TEST_F(TurnCycleTest, TheStepsComeAtTheirTimes) {
    const int mob = placed(UnitKind::mob, 50, monster());
    unitAt(UnitKind::mob, mob).get(UnitKey::state).set(UnitKey::stun, 0);
    const int foe = hero(52);
    unitAt(UnitKind::hero, foe).get(UnitKey::state).set(UnitKey::stun, 0);
    const int walker = hero(56);
    sysinfo.battleFlow->infoPanel->closeRequested = false;

    endTurn();
    EXPECT_TRUE(heroesTurn());
    EXPECT_FALSE(endEnabled());
    EXPECT_TRUE(sysinfo.battleFlow->infoPanel->closeRequested);
    EXPECT_TRUE(sysinfo.battleFlow->skillView->skillHideRequested);
    EXPECT_EQ(popupsOn("uistage"), std::vector<std::string>{"info259"});

    // Each seen at the end of the frame in which it happened.
    double monsterFreed = -1, heroRefilled = -1, heroEffects = -1, heroIncome = -1, heroStep = -1, heroFreed = -1,
           playersUpkeep = -1, playersTurn = -1;
    while (clock < 2.5) {
        advance(kFrame);
        const auto first = [&](double& at, bool now) {
            if (at < 0 && now) at = clock;
        };
        first(monsterFreed, unitAt(UnitKind::mob, mob).get(UnitKey::state).get(UnitKey::stun) == Value(2));
        first(heroRefilled, slot(UnitKind::hero, foe, S::actionPoints) == 2);
        first(heroEffects, hooks->firstAt("apply", UnitKind::hero) >= 0);
        first(heroIncome, heroGold() > 0);
        first(heroStep, unitAt(UnitKind::hero, walker).get(UnitKey::site) != Value(56));
        first(heroFreed, unitAt(UnitKind::hero, foe).get(UnitKey::state).get(UnitKey::stun) == Value(2));
        first(playersUpkeep, hooks->firstAt("apply", UnitKind::mob) >= 0);
        first(playersTurn, !heroesTurn());
    }
    const double slack = 2 * kFrame;  // each delay waits for a whole frame
    EXPECT_NEAR(monsterFreed, 0.01, slack);
    EXPECT_NEAR(heroRefilled, 0.01, slack);
    EXPECT_GT(heroEffects, heroRefilled);
    EXPECT_NEAR(heroEffects, 0.02, slack);
    EXPECT_NEAR(heroIncome, 0.03, slack) << "the heroes are paid before their phase";
    EXPECT_NEAR(heroStep, 0.53, slack) << "the phase's first step, half a second after the income";
    EXPECT_NEAR(playersUpkeep, 1.53, slack) << "no hero AI: the phase lasts its shortest";
    EXPECT_GE(playersUpkeep, 1.53);
    EXPECT_EQ(heroFreed, playersUpkeep) << "the heroes are freed at the player's turn";
    EXPECT_EQ(playersTurn, playersUpkeep);
    EXPECT_LT(hooks->firstAt("apply", UnitKind::building) - hooks->firstAt("apply", UnitKind::mob), kFrame / 2)
        << "the player's upkeep is one step";
    EXPECT_TRUE(endEnabled());
    EXPECT_EQ(turn(), 2);
    EXPECT_EQ(slot(UnitKind::mob, mob, S::actionPoints), 2);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// Whatever a row showed before, the player's turn begins with every row as the record
// holds it.
TEST_F(TurnCycleTest, ThePlayersTurnShowsEveryPipRowAsItsRecordHoldsIt) {
    const int foe = hero(52);
    const int mob = placed(UnitKind::mob, 50, monster());
    board().showHpPips(sparr, sysinfo, img, foe, UnitKind::hero, encode(1));
    board().showBlockPips(sparr, sysinfo, img, mob, UnitKind::mob, encode(3));
    endTurn();
    while (heroesTurn() && clock < 3) advance(kFrame);
    ASSERT_FALSE(heroesTurn());
    const std::string foeId = std::to_string(foe), mobId = std::to_string(mob);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(img.at("herohp" + foeId + "num" + std::to_string(n)).textureName(), "icon017") << n;
    }
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(img.at("mobblock" + mobId + "num" + std::to_string(n)).visible()) << n;
}

// The core falls while the heroes play: the result screen takes over and the player's
// turn never comes; a battle over before the heroes' upkeep stops the chain there.
TEST_F(TurnCycleTest, TheEndOfTheBattleStopsTheChain) {
    struct Case {
        const char* when;
        double endsAt;
        bool heroesUpkeep;
    };
    for (const Case c : {Case{"in the heroes' phase", 0.8, true}, Case{"before the heroes' upkeep", 0, false}}) {
        SCOPED_TRACE(c.when);
        level(1);
        const int mob = placed(UnitKind::mob, 50, monster());
        const int foe = hero(52);
        endTurn();
        // The foe's points right after the heroes' upkeep, before its phase spends them.
        const double firstStep = std::min(c.endsAt, kFrame);
        advance(firstStep);
        const double refilled = slot(UnitKind::hero, foe, S::actionPoints);
        advance(c.endsAt - firstStep);
        if (c.endsAt == 0) {
            sysinfo.battleFlow->battleOver = true;  // as the result screen's opening does
        } else {
            board().removeUnit(sparr, sysinfo, img, 0, 0.2, UnitKind::building);
        }
        advance(3);
        EXPECT_TRUE(sysinfo.battleFlow->battleOver);
        EXPECT_EQ(refilled, c.heroesUpkeep ? 2 : 0);
        EXPECT_EQ(slot(UnitKind::mob, mob, S::actionPoints), 1) << "no upkeep of the player's";
        EXPECT_EQ(turn(), 1);
        EXPECT_TRUE(heroesTurn());
        EXPECT_FALSE(endEnabled());
        EXPECT_EQ(hooks->firstAt("apply", UnitKind::mob), -1);
        endTurn();
        advance(2);
        EXPECT_EQ(turn(), 1) << "a settled battle has no more turns";
    }
    EXPECT_FALSE(sysinfo.battleFlow->resultScreen->lastWon);
}

// A battle left during the heroes' turn gets nothing more of it, and the next battle
// starts with the end of turn to hand.
TEST_F(TurnCycleTest, ABattleLeftMidTurnGetsNothingMoreOfIt) {
    const int mob = placed(UnitKind::mob, 50, monster());
    endTurn();
    advance(0.3);
    sysinfo.battleFlow->endBattle();
    advance(2);
    EXPECT_EQ(turn(), 1);
    EXPECT_EQ(slot(UnitKind::mob, mob, S::actionPoints), 1);
    EXPECT_EQ(hooks->firstAt("apply", UnitKind::mob), -1);
    sysinfo.battleFlow->beginBattle();
    endTurn();
    advance(2);
    EXPECT_EQ(turn(), 2);
    EXPECT_FALSE(heroesTurn());
}

// The save is the board as the player left it: the heroes' upkeep and gold come later.
TEST_F(TurnCycleTest, ThePressSavesTheBoardBeforeTheHeroesTouchIt) {
    placed(UnitKind::mob, 50, monster());
    const int foe = hero(52);
    heroBuilding(200, 2);
    const std::string before = boardNow();
    store().data().set(SavedBattle::kKey, Value());

    endTurn();
    EXPECT_EQ(storedGame(), before);
    advance(kFrame);  // the heroes' upkeep, before their income and phase
    EXPECT_EQ(slot(UnitKind::hero, foe, S::actionPoints), 2);
    EXPECT_EQ(heroGold(), 2);
    EXPECT_EQ(storedGame(), before) << "what the heroes did reaches the store only with the next save";
    advance(2);
    endTurn();
    EXPECT_EQ(storedGame(), boardNow());
    EXPECT_EQ(core::ValueJson::read(storedGame()).get(RS::record).get(BR::turn), Value(2));
}

// Both sides earn on story floors, encounters and challenge 2001; no other challenge pays.
TEST_F(TurnCycleTest, IncomeFollowsTheKindOfLevel) {
    struct Case {
        int code;
        bool pays;
    };
    for (const Case c : {Case{1, true}, Case{1003, true}, Case{2000, false}, Case{2001, true}, Case{2004, false}}) {
        SCOPED_TRACE(c.code);
        level(c.code);
        const int paying = building(120, 3);
        const int idle = building(121, 0);
        heroBuilding(200, 2);
        heroBuilding(201, 4);
        for (const char* widget : {"uigoldnum", "uifloornum"}) {
            sysinfo.numbers->writeNumber(Value(0), img, sysinfo, widget, NumberWidgets::kFourGlyphs, 2);
        }
        const std::string goldShown = shown("uigoldnum");
        const std::string turnShown = shown("uifloornum");
        endTurn();
        advance(kFrame);  // the heroes' upkeep pays their buildings, before their own income
        EXPECT_EQ(heroGold(), c.pays ? 6 : 0);
        EXPECT_EQ(gold(), 100) << "the player's gold comes with the player's turn";
        advance(1.55);
        EXPECT_EQ(gold(), c.pays ? 103 + coreIncome() : 100);
        const std::vector<std::string> coin = {"icon000", "num+w"};
        EXPECT_EQ(popupsOn("buildingstage" + std::to_string(paying)),
                  c.pays ? coin : std::vector<std::string>{});
        EXPECT_TRUE(popupsOn("buildingstage" + std::to_string(idle)).empty());
        EXPECT_EQ(shown("uigoldnum") != goldShown, c.pays);
        EXPECT_EQ(shown("uifloornum") != turnShown, c.code >= 2000) << "the turn shows on challenges only";
        advance(2);
    }
}

// The refill up to the maximum, with a copy of the maximum at the cap; a unit at or past
// its maximum and a building without actions are left alone.
TEST_F(TurnCycleTest, ActionPointsRefillUpToTheMaximum) {
    struct Case {
        double current, most, step, after;
    };
    const Case cases[] = {{1, 3, 1, 2}, {3, 5, 3, 5}, {4, 5, 1, 5}, {5, 5, 2, 5}, {6, 5, 1, 6}, {0, 2, 0, 0}};
    std::vector<int> mobs;
    for (const Case& c : cases) {
        mobs.push_back(placed(UnitKind::mob, 40 + static_cast<int>(mobs.size()),
                              monster({{S::actionPoints, c.current}, {S::maxActionPoints, c.most},
                                       {S::actionsPerTurn, c.step}})));
    }
    const int idle = building(120, 1);  // slot 57 unset: no actions
    std::vector<Value> before;
    for (int mob : mobs) before.push_back(unitAt(UnitKind::mob, mob).get(S::actionPoints));

    TurnCycle().restoreActions(sparr, sysinfo, img, UnitKind::building, UnitKind::mob);
    for (std::size_t i = 0; i < mobs.size(); ++i) {
        SCOPED_TRACE(i);
        const Value unit = unitAt(UnitKind::mob, mobs[i]);
        EXPECT_EQ(slot(UnitKind::mob, mobs[i], S::actionPoints), cases[i].after);
        if (cases[i].current >= cases[i].most) {
            EXPECT_TRUE(unit.get(S::actionPoints).sameRef(before[i]));
        }
        if (cases[i].current + cases[i].step > cases[i].most && cases[i].current < cases[i].most) {
            EXPECT_FALSE(unit.get(S::actionPoints).sameRef(unit.get(S::maxActionPoints))) << "a copy of the maximum";
        }
    }
    EXPECT_FALSE(unitAt(UnitKind::building, idle).get(S::actionPoints).isDefined());
    EXPECT_EQ(gold(), 101 + coreIncome()) << "a building without actions still pays";
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// A dormant hero wakes when a monster or building of the player's is within 3 tiles.
TEST_F(TurnCycleTest, DormantHeroesWakeNearThePlayer) {
    struct Case {
        const char* near;
        int kind;
        int tile;
        bool wakes;
    };
    // The hero stands at 178 (row 10, column 8).
    const Case cases[] = {{"a monster 3 away", UnitKind::mob, 181, true},       {"a monster 4 away", UnitKind::mob, 182, false},
                          {"a building 3 away", UnitKind::building, 127, true}, {"a hero building beside", UnitKind::heroBuilding, 179, false},
                          {"a neutral building beside", UnitKind::neutral, 179, false}, {"another hero beside", UnitKind::hero, 179, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.near);
        level(1);
        board().removeUnit(sparr, sysinfo, img, 0, 0, UnitKind::building, true, true);  // the core, far off at 100
        advance(kFrame);
        const int foe = hero(178, {{S::dormant, true}});
        put(c.kind, c.tile, unit("mob001", {{S::hp, 3}, {S::maxHp, 3}}));
        TurnCycle().restoreActions(sparr, sysinfo, img, UnitKind::heroBuilding, UnitKind::hero);
        EXPECT_EQ(!unitAt(UnitKind::hero, foe).get(S::dormant).isDefined(), c.wakes);
        EXPECT_EQ(slot(UnitKind::hero, foe, S::actionPoints), 2) << "dormant or not, it is refilled";
    }
}

// Stun and bind are freed, poison and burn stay; the per-turn marks are cleared after
// the first hook, except on a unit the effects took off the board.
TEST_F(TurnCycleTest, ResetsClearTheMarksOfTheTurn) {
    const int kept = placed(UnitKind::mob, 50, monster({{S::done, true}, {S::turnMark, 1}, {S::restored, true}}));
    const int gone = placed(UnitKind::mob, 51, monster({{S::done, true}, {S::turnMark, 1}}));
    const Value state = unitAt(UnitKind::mob, kept).get(UnitKey::state);
    for (int mark : {0, 1, 2, 3}) state.set(mark, 0);
    hooks->duringEffects = [this, gone](SpArr& s, Sysinfo& y, Img& i, int index, int kind) {
        if (index == gone && kind == UnitKind::mob) board().removeUnit(s, y, i, index, 0.2, UnitKind::mob);
    };

    TurnCycle().resetStates(sparr, img, sysinfo, UnitKind::mob);
    EXPECT_EQ(core::ValueJson::write(state).text, core::ValueJson::write(Value::array({2, 0, 0, 2})).text);
    TurnCycle().tickEffects(sparr, img, sysinfo, UnitKind::mob);
    const Value unit = unitAt(UnitKind::mob, kept);
    EXPECT_EQ(unit.get(S::done), Value(false));
    EXPECT_FALSE(unit.get(S::turnMark).isDefined());
    EXPECT_FALSE(unit.get(S::restored).isDefined());
    std::vector<std::string> calls;
    for (const auto& call : hooks->turnCalls) calls.push_back(call.hook + " " + std::to_string(call.index));
    const std::string boss = std::to_string(0), k = std::to_string(kept), g = std::to_string(gone);
    EXPECT_EQ(calls, (std::vector<std::string>{"apply " + boss, "after " + boss, "apply " + k, "after " + k, "apply " + g}));
    EXPECT_EQ(unitAt(UnitKind::mob, gone), Value(-1));
}

// A second press, during the heroes' turn or at once, is no second turn.
TEST_F(TurnCycleTest, PressingTwiceSettlesOneTurn) {
    building(120, 3);
    endTurn();
    endTurn();
    advance(0.6);
    endTurn();
    advance(2);
    EXPECT_EQ(turn(), 2);
    EXPECT_EQ(gold(), 100 + 3 + coreIncome());
    endTurn();
    advance(2);
    EXPECT_EQ(turn(), 3) << "the next turn ends as the first did";
    EXPECT_EQ(gold(), 100 + 2 * (3 + coreIncome()));
}

// The press within a kill's removal delay: the removal completes once, the upkeep
// passes over the entry under removal, and the last hero building's fall wins once.
TEST_F(TurnCycleTest, APressDuringARemovalSettlesItOnce) {
    const int foe = hero(52);
    const int stronghold = heroBuilding(53, 0);
    board().removeUnit(sparr, sysinfo, img, foe, 0.2, UnitKind::hero);
    random.draws.push_back(0);  // the ruin the stronghold leaves
    board().removeUnit(sparr, sysinfo, img, stronghold, 0.3, UnitKind::heroBuilding);
    endTurn();
    EXPECT_EQ(core::ValueJson::read(storedGame()).get(UnitKind::hero).get(foe), Value(-1));
    advance(0.1);
    EXPECT_EQ(unitAt(UnitKind::hero, foe), Value(-1)) << "the heroes' upkeep leaves it alone";
    advance(3);
    EXPECT_TRUE(unitAt(UnitKind::hero, foe).isUndefined());
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"allowRemoval 0 52 1"}) << "asked once, removed once";
    EXPECT_TRUE(sysinfo.battleFlow->battleOver);
    EXPECT_TRUE(sysinfo.battleFlow->resultScreen->lastWon);
    EXPECT_EQ(turn(), 1);
}

// A stalemate ends at the last turn, on a story floor and on a challenge alike (whose
// result screen then shows its win display with the turns as the score). The turn
// before goes on.
TEST_F(TurnCycleTest, TheLastTurnEndsAStalemate) {
    for (const int code : {1, 2001}) {
        SCOPED_TRACE(code);
        sysinfo.battleFlow->beginBattle();
        level(code);
        heroBuilding(200, 0);
        battleRecord().set(BR::turn, TurnCycle::kLastTurn - 1);
        endTurn();
        advance(2);
        EXPECT_FALSE(sysinfo.battleFlow->battleOver) << "the last turn is still played";
        endTurn();
        advance(2);
        EXPECT_TRUE(sysinfo.battleFlow->battleOver);
        EXPECT_FALSE(sysinfo.battleFlow->resultScreen->lastWon);
        EXPECT_EQ(turn(), TurnCycle::kLastTurn + 1);
        advance(2);
    }
}

// A step that fails is reported and passed over; a clock that cannot be had gives the
// board straight back. Either way the player can end the next turn.
TEST_F(TurnCycleTest, AFailingStepStillGivesTheBoardBack) {
    const int mob = placed(UnitKind::mob, 50, monster());
    const int foe = hero(52);
    hooks->duringEffects = [foe](SpArr&, Sysinfo&, Img&, int index, int kind) {
        if (kind == UnitKind::hero && index == foe) throw core::GameError("a hero's effects fail");
    };
    const auto uistage = sparr.get("uistage");
    sparr.set("uistage", nullptr);  // neither banner can show

    endTurn();
    advance(2);
    EXPECT_FALSE(heroesTurn());
    EXPECT_TRUE(endEnabled());
    EXPECT_EQ(slot(UnitKind::mob, mob, S::actionPoints), 2) << "the player's upkeep ran past the failures";
    EXPECT_EQ(turn(), 2);
    const std::vector<std::string> log = errors();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("the heroes' banner"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("turn effects: a hero's effects fail"), std::string::npos) << log[1];
    EXPECT_NE(log[2].find("the player's banner"), std::string::npos) << log[2];

    sparr.set("uistage", uistage);
    const auto root = sparr.get("stage");
    sparr.set("stage", std::make_shared<platform::Container>());  // a layer off the stage: no clock
    endTurn();
    EXPECT_FALSE(heroesTurn());
    EXPECT_TRUE(endEnabled());
    EXPECT_NE(errors().back().find("timing the heroes' upkeep"), std::string::npos) << errors().back();
    sparr.set("stage", root);
}

}  // namespace
}  // namespace game::test
