/*
 * Puts units on a battle board, gives one order through PlayerOrders, and checks what it costs,
 * changes, shows and plays. Units, tiles and the battle record go straight into sysinfo.runState,
 * and each test reads them back along with the popups on the stages and the recorded sounds, heals
 * and numbers. Some effects come late, so time has to be advanced past a delay or message before
 * the next thing is compared. The table tests run their rows on one fixture object, which is why
 * rows clear recordings and messages between them.
 */
#include "turns/PlayerOrders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "basedata/RuleConstants.h"
#include "board/InfoPanel.h"
#include "core/GameError.h"
#include "core/ValueJson.h"
#include "tables/SystemCore.h"
#include "turns/TurnUnits.h"

namespace game::test {
namespace {

using S = UnitSlot;
using core::Value;

constexpr int kHere = 178, kRight = 179;  // the middle of the board
constexpr const char* kTake = "res/sound/down.mp3";
constexpr const char* kUnbind = "res/sound/atk10.mp3";

// TEST_F bodies are subclasses of this fixture, so the protected base TurnUnits stays within their
// reach.
class PlayerOrdersTest : public BattleBoard, protected TurnUnits {
protected:
    PlayerOrdersTest() : BattleBoard(field()) {}
    void SetUp() override {
        BattleBoard::SetUp();
        // Drops whatever was played while the battle was set up, so that sounds() reports the
        // orders alone.
        sound->clearCalls();
    }
    int hero(int tile) {
        return placed(UnitKind::hero, tile, unit("mob104", {{S::hp, 20}, {S::maxHp, 20}, {S::worth, 1}}));
    }
    int neutral(int tile) { return placed(UnitKind::neutral, tile, unit("build009", {{S::hp, 3}, {S::maxHp, 3}})); }
    // The messages shown over every screen and the texts floated over tiles.
    std::vector<std::string> messages() const { return popupsOn("bgstage"); }
    // A message's whole life, and a frame.
    static constexpr double kMessageSeconds =
        (SystemCore::kMessageFrames + SystemCore::kMessageFadeFrames + 1) * platform::Stage::kFrameSeconds;
    // A new battle of the same run, with no message of the row before still up.
    void freshLevel() {
        level(1);
        platform::Container& top = sparr.at("bgstage");
        while (!messages().empty()) top.removeChildAt(top.numChildren() - 1, true);  // they come last
    }
    std::vector<std::string> tileTexts() const { return popupsOn("effectstage"); }
    // The paths in the order they were played, so comparing the list checks count and order as
    // well.
    std::vector<std::string> sounds() const {
        std::vector<std::string> played;
        for (const auto& call : sound->calls()) played.push_back(call.path);
        return played;
    }
    int typePrice(const Value& type) const { return static_cast<int>(decode(type.get(S::price))); }
    int tile(int at) const { return static_cast<int>(sysinfo.runState.get(RS::tiles).get(at).toInteger()); }
    PlayerOrders orders;
};

// One row an order: how the unit and the board stand, what the order is, and what
// the player sees and pays. Orders cost 1 point, a capture 2 without cheap claims, a
// free step nothing.
TEST_F(PlayerOrdersTest, EachOrderPaysOrRefusesWithItsMessage) {
    // Ties the point counts written into the table to the rule constants: a changed cost stops the
    // build here instead of failing rows one by one.
    static_assert(rule::orderCost == 1 && rule::captureCost == 2 && rule::freeStepCost == 0);
    struct Case {
        const char* order;
        Slots unitSlots;
        // 200 stays the player's when stepped on, 300 and 400 are claimed by the step, and the row
        // on 500 gives the unit rockWalker.
        int ground;            // of the tile to the right
        std::vector<int> rolls;  // percent rolls the order draws
        std::string message;   // "" when it goes ahead
        double actionsAfter;
        std::vector<std::string> texts;  // floated over the tile
        std::vector<std::string> played;
        // Rows that leave these out expect a bind of 2 to stay 2. The two attack rows that name
        // them show it rising by one: from 0 to 1 with the kUnbind sound, from 1 to 2 without it.
        int bindBefore = 2, bindAfter = 2;
    };
    // In these rows it is cheapClaim set to false that brings a capture down to 1 point; without
    // that slot 1 point is refused. A step without points is refused with info256 on 200 but
    // info255 on 300. With a freeStepChance of 50 a roll of 50 is free and 51 pays, while on 300
    // nothing is rolled and the step pays. spareMoves keep the point from being spent, yet a unit
    // with 0 points is still refused.
    const Case cases[] = {
        {"attack", {{S::actionPoints, 1}}, 200, {}, "", 0, {}, {}},
        {"attack", {{S::actionPoints, 0}}, 200, {}, "info256", 0, {}, {}},
        {"attack", {{S::actionPoints, 2}}, 200, {}, "", 1, {}, {kUnbind}, 0, 1},
        {"attack", {{S::actionPoints, 2}}, 200, {}, "", 1, {}, {}, 1, 2},
        {"attack by a building", {{S::actionPoints, 1}}, 200, {}, "", 0, {}, {}},
        {"attack by a building", {{S::actionPoints, 0}}, 200, {}, "info256", 0, {}, {}},
        {"capture", {{S::actionPoints, 2}}, 300, {}, "", 0, {}, {kTake}},
        {"capture", {{S::actionPoints, 1}}, 300, {}, "info255", 1, {}, {}},
        {"capture", {{S::actionPoints, 1}, {S::cheapClaim, false}}, 300, {}, "", 0, {}, {kTake}},
        {"step", {{S::actionPoints, 1}}, 200, {}, "", 0, {}, {}},
        {"step", {{S::actionPoints, 0}}, 200, {}, "info256", 0, {}, {}},
        {"step", {{S::actionPoints, 0}}, 300, {}, "info255", 0, {}, {}},
        {"step", {{S::actionPoints, 1}}, 400, {}, "", 0, {"info226"}, {}},
        {"step", {{S::actionPoints, 1}, {S::rockWalker, true}}, 500, {}, "", 0, {}, {}},
        {"step", {{S::actionPoints, 1}, {S::freeStepChance, 50}}, 200, {50}, "", 1, {"info300"}, {}},
        {"step", {{S::actionPoints, 1}, {S::freeStepChance, 50}}, 200, {51}, "", 0, {}, {}},
        {"step", {{S::actionPoints, 1}, {S::freeStepChance, 50}}, 300, {}, "", 0, {"info226"}, {}},
        {"step", {{S::actionPoints, 1}, {S::spareMoves, 2}}, 200, {}, "", 1, {}, {}},
        {"step", {{S::actionPoints, 0}, {S::spareMoves, 2}}, 200, {}, "info256", 0, {}, {}},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++) + ": " + c.order + " onto " + std::to_string(c.ground));
        freshLevel();
        sound->clearCalls();
        const std::string order = c.order;
        const bool byBuilding = order == "attack by a building";
        // A copy, because the building rows add slots and the table is const.
        Slots slots = c.unitSlots;
        const int kind = byBuilding ? UnitKind::building : UnitKind::mob;
        // The target stands on the next tile, so a range of 1 reaches it.
        if (byBuilding) slots.insert(slots.end(), {{S::attack, 2}, {S::range, 1}, {S::maxActionPoints, 2}});
        const int index =
            byBuilding ? placed(UnitKind::building, kHere, unit("build003", slots)) : placed(UnitKind::mob, kHere, monster(slots));
        // The bind lives in the monster's state list. The building rows neither set nor compare
        // it.
        if (!byBuilding) unitAt(UnitKind::mob, index).get(UnitKey::state).set(UnitKey::bind, c.bindBefore);
        sysinfo.runState.get(RS::tiles).set(kRight, c.ground);
        if (order.starts_with("attack")) hero(kRight);
        if (order == "capture") neutral(kRight);
        // Turns a percent roll into the draw that yields it: 1 becomes 0.0, 50 about 0.495, 51
        // about 0.505 and 100 becomes 1.0. The last two rolls around the chance of 50 therefore
        // fall on either side of it.
        for (int r : c.rolls) random.draws.push_back((r - 1) / 99.0);
        // Taken after the ground, the target and the bind are in place, so that a difference later
        // can only come from the order itself.
        const std::string before = core::ValueJson::write(sysinfo.runState).text;

        if (order.starts_with("attack")) {
            orders.attack(img, sysinfo, sparr, index, kRight, byBuilding ? "building" : "mob");
        } else if (order == "capture") {
            orders.captureBuilding(img, sysinfo, sparr, index, kRight);
        } else {
            orders.moveMob(img, sysinfo, sparr, index, kRight);
        }
        EXPECT_TRUE(random.draws.empty()) << "every roll was drawn";
        EXPECT_EQ(messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(slot(kind, index, S::actionPoints), c.actionsAfter);
        EXPECT_EQ(tileTexts(), c.texts);
        EXPECT_EQ(sounds(), c.played);
        if (!byBuilding) {
            EXPECT_EQ(unitAt(UnitKind::mob, index).get(UnitKey::state).get(UnitKey::bind), Value(c.bindAfter));
        }
        if (!c.message.empty()) {
            EXPECT_EQ(core::ValueJson::write(sysinfo.runState).text, before) << "a refused order changes nothing";
        }
        // Attacks and captures leave the unit on kHere, and so does a refused step.
        const bool stepped = order == "step" && c.message.empty();
        EXPECT_EQ(unitAt(kind, index).get(UnitKey::site).toInteger(), stepped ? kRight : kHere);
        if (stepped) {
            EXPECT_EQ(board().mobSites.at(kRight), index);
            EXPECT_FALSE(board().mobSites.contains(kHere));
            // Claimed ground may end as any code from 200 to 204, so the range is compared and not
            // one value. For 500 both sides of the comparison are false, and the check below pins
            // the tile to its old code.
            const bool claimed = c.ground >= 300 && c.ground < 500;
            EXPECT_EQ(tile(kRight) >= 200 && tile(kRight) <= 204, claimed || c.ground == 200) << tile(kRight);
            if (c.ground == 500) {
                EXPECT_EQ(tile(kRight), 500);
            }
        }
        advance(2);  // past the message and the texts
    }
}

// A step heals by the claim heal on foreign ground and by the step heal, each with the
// heal bonus, up to the maximum; the hook hears the whole heal, the player sees what
// came back.
TEST_F(PlayerOrdersTest, AStepHealsUpToTheMaximum) {
    struct Case {
        int ground;
        Slots heals;
        double hpAfter;
        std::vector<std::string> heard;  // of the monster's layer, "mobstage" and its index
        std::vector<double> shown;
    };
    // Each monster starts at 5 of 8 HP. On 300 with both heals at 1 it is healed twice, to 7. With
    // both at 2 and a bonus of 1 the first heal of 3 fills it to 8, and the second is neither
    // heard nor shown. A step heal of 9 is heard as 9 but shown as 3, the HP really gained. On 200
    // the claim heal does not count.
    const Case cases[] = {
        {300, {{S::claimHeal, 1}, {S::stepHeal, 1}}, 7, {"1.000000", "1.000000"}, {1, 1}},
        {200, {{S::claimHeal, 1}, {S::stepHeal, 1}}, 6, {"1.000000"}, {1}},
        {300, {{S::claimHeal, 2}, {S::stepHeal, 2}, {S::healBonus, 1}}, 8, {"3.000000"}, {3}},
        {400, {{S::stepHeal, 9}}, 8, {"9.000000"}, {3}},
        {200, {}, 5, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        freshLevel();
        // Both recordings grow from row to row unless emptied here.
        hooks->heals.clear();
        animator->numbers.clear();
        const int mob = placed(UnitKind::mob, kHere, monster(c.heals));  // 5 of 8 HP
        sysinfo.runState.get(RS::tiles).set(kRight, c.ground);
        orders.moveMob(img, sysinfo, sparr, mob, kRight);
        EXPECT_EQ(slot(UnitKind::mob, mob, S::hp), c.hpAfter);
        std::vector<std::string> heard;
        // The index is known only once the monster is placed, so the expected line is put together
        // here. The amounts are written with six decimals, as std::to_string prints a double.
        for (const std::string& amount : c.heard) heard.push_back("mobstage " + std::to_string(mob) + " " + amount);
        EXPECT_EQ(hooks->heals, heard);
        std::vector<double> shown;
        for (const auto& number : animator->numbers) {
            // The animator may record numbers that are not heals; those are left out.
            if (number.heal) shown.push_back(number.amount);
        }
        EXPECT_EQ(shown, c.shown);
        advance(0.5);
    }
}

// The neutral building is -1 at once and gone 0.25 s later, when the new building shows
// on the tile with the text and the panel back on the monster.
TEST_F(PlayerOrdersTest, ACaptureTakesTheBuildingAfterItsDelay) {
    const int mob = placed(UnitKind::mob, kHere, monster({{S::actionPoints, 3}}));
    const int taken = neutral(kRight);
    sysinfo.runState.get(UnitKind::building).set(1, -1);  // a removal under way keeps its index
    orders.captureBuilding(img, sysinfo, sparr, mob, kRight);
    EXPECT_EQ(unitAt(UnitKind::neutral, taken), Value(-1));
    EXPECT_EQ(board().buildingSites.at(kRight), 2);
    // The neutral placed was a build009, but the player's new building is a build002.
    EXPECT_EQ(unitAt(UnitKind::building, 2).get(S::texture), Value("build002"));
    EXPECT_EQ(animator->shots.size(), 0u);
    EXPECT_FALSE(sparr.get("buildingstage2")) << "not drawn before the delay";
    // 0.2 s and then 0.1 s more bracket the delay of 0.25 s: nothing may show at the first stop,
    // everything must at the second.
    advance(0.2);
    EXPECT_TRUE(tileTexts().empty());
    advance(0.1);
    EXPECT_TRUE(unitAt(UnitKind::neutral, taken).isUndefined());
    EXPECT_TRUE(sparr.get("buildingstage2"));
    EXPECT_EQ(sparr.get("buildingstage2")->parent(), &sparr.at("Peoplestage"));
    EXPECT_EQ(tileTexts(), std::vector<std::string>{"info226"});
    EXPECT_EQ(sysinfo.battleFlow->infoPanel->shownUnit, mob);
    EXPECT_TRUE(errors().empty()) << errors().front();

    // No neutral stands on kRight + 1. The unchanged text shows that the order throws before it
    // has spent points or touched a tile.
    const std::string before = core::ValueJson::write(sysinfo.runState).text;
    EXPECT_THROW(orders.captureBuilding(img, sysinfo, sparr, mob, kRight + 1), core::GameError)
        << "a tile the board never offers is a fault of the caller's";
    EXPECT_EQ(core::ValueJson::write(sysinfo.runState).text, before);
}

// Ending the turn within the capture's delay: the building is drawn once, pays once,
// and the panel stays closed for the heroes' turn.
TEST_F(PlayerOrdersTest, EndingTheTurnDuringACaptureSettlesItOnce) {
    const int mob = placed(UnitKind::mob, kHere, monster({{S::actionPoints, 3}}));
    neutral(kRight);
    orders.captureBuilding(img, sysinfo, sparr, mob, kRight);
    // No time has passed since the capture, so its delayed part is still waiting when the turn
    // changes hands.
    endTurn();
    advance(0.3);
    EXPECT_EQ(sysinfo.battleFlow->infoPanel->state(), InfoPanel::State::Hidden);
    // Counted after the delay has run out, when the building is already drawn. A second drawing in
    // the next 2 s would raise the count.
    const int peopleBefore = sparr.at("Peoplestage").numChildren();
    advance(2);
    EXPECT_EQ(sparr.at("Peoplestage").numChildren(), peopleBefore);
    const double income = decode(sysinfo.data->builds.get(2).get(S::income));
    // The income of type 2, the building gained, appears once in the sum; settling the capture
    // twice would add it again.
    EXPECT_EQ(gold(), 100 + coreIncome() + income);
    EXPECT_EQ(sysinfo.runState.get(UnitKind::building).length(), 2u);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// Gold first, then the building's points; a summon places a copy of the monster type
// at the first free index, a replacement swaps the building on its tile quietly.
TEST_F(PlayerOrdersTest, SummonsAndReplacementsPayInGold) {
    const int summoner = placed(UnitKind::building, 120, unit("build003", {{S::actionPoints, 1}, {S::maxActionPoints, 1}}));
    const Value type = sysinfo.data->mobs.get(1);
    const int price = typePrice(type);
    constexpr int kFree = 1;  // the boss is monster 0
    struct Case {
        const char* what;
        double gold, actions;
        std::string message;
    };
    // The rows share one battle, and the successful one has to be last because it fills index
    // kFree, which the refused rows expect to be empty. In the first row both gold and points are
    // short, and the gold message shows that gold is looked at first.
    for (const Case& c : {Case{"gold and points short", price - 1.0, 0, "info214"},
                         Case{"points short", double(price), 0, "info255"},
                         Case{"exactly enough", double(price), 1, ""}}) {
        SCOPED_TRACE(c.what);
        battleRecord().set(BR::gold, encode(c.gold));
        unitAt(UnitKind::building, summoner).set(S::actionPoints, encode(c.actions));
        // Leaves index 1 free and index 2 under removal. Appending would put the monster at 3 and
        // reusing the -1 would put it at 2, so only a search for the first free index gives 1.
        sysinfo.runState.get(UnitKind::mob).set(kFree + 1, -1);  // after the boss and a free entry
        advance(kMessageSeconds);  // past the last message
        sound->clearCalls();
        orders.summonMob(img, sysinfo, sparr, 121, 1, summoner);
        EXPECT_EQ(messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        const bool went = c.message.empty();
        EXPECT_EQ(gold(), went ? 0 : c.gold);
        EXPECT_EQ(slot(UnitKind::building, summoner, S::actionPoints), went ? 0 : c.actions);
        EXPECT_EQ(sysinfo.battleFlow->infoPanel->closeRequested, went);
        EXPECT_EQ(sounds(), went ? std::vector<std::string>{kTake} : std::vector<std::string>{});
        EXPECT_EQ(sysinfo.runState.get(UnitKind::mob).get(kFree).isArray(), went);
        if (went) {
            EXPECT_EQ(board().mobSites.at(121), kFree) << "the first free index, past none under removal";
            const Value state = unitAt(UnitKind::mob, kFree).get(UnitKey::state);
            // The list has its full length of four even though poison and burn are undefined.
            EXPECT_EQ(state.length(), 4u);
            EXPECT_EQ(state.get(UnitKey::stun), Value(2));
            EXPECT_FALSE(state.get(UnitKey::poison).isDefined() || state.get(UnitKey::burn).isDefined());
            EXPECT_EQ(state.get(UnitKey::bind), Value(2));
            EXPECT_EQ(unitAt(UnitKind::mob, kFree).get(S::hp).toText(), type.get(S::hp).toText());
        }
        // A successful summon raises this flag, so it is lowered by hand before another row could
        // read it.
        sysinfo.battleFlow->infoPanel->closeRequested = false;
    }

    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(PlayerOrdersTest, AReplacementSwapsTheBuildingQuietly) {
    struct Case {
        // An index into the builds table, also the number at the end of the texture name.
        int type;
        bool affordable;
        // A flag and a building index. Types 15 and 11 move the index to the new building, 2, and
        // set the flag to false and true. Type 6 leaves the record as it was, and so does a
        // refused order.
        std::string core;  // the core record after
    };
    for (const Case& c : {Case{15, false, "[true,0]"}, Case{15, true, "[false,2]"}, Case{11, true, "[true,2]"},
                         Case{6, true, "[true,0]"}}) {
        SCOPED_TRACE(c.type);
        freshLevel();
        battleRecord().set(BR::core, Value::array({true, 0}));  // the flag up, for each case to show what it sets
        advance(kMessageSeconds);  // past the last message
        // Without actions: it may be replaced all the same.
        const int old = placed(UnitKind::building, 122, unit("build006", {{S::hp, 5}, {S::maxHp, 5}}));
        const Value building = unitAt(UnitKind::building, old);
        const int cost = typePrice(sysinfo.data->builds.get(c.type));
        // One gold short against the exact price, so the test also shows that the exact price is
        // enough and leaves 0.
        battleRecord().set(BR::gold, encode(c.affordable ? cost : cost - 1));
        sound->clearCalls();
        const std::size_t neutrals = sysinfo.runState.get(UnitKind::neutral).length();
        // A building is asked for as 100 plus its type, 115 for type 15, whereas summonMob above
        // takes the bare monster type.
        orders.replaceBuilding(img, sysinfo, sparr, old, 100 + c.type);
        EXPECT_EQ(core::ValueJson::write(battleRecord().get(BR::core)).text, c.core);
        if (!c.affordable) {
            EXPECT_EQ(messages(), std::vector<std::string>{"info214"});
            // The same object must still be there, not merely an equal copy.
            EXPECT_TRUE(unitAt(UnitKind::building, old).sameRef(building));
            EXPECT_TRUE(sounds().empty());
            continue;
        }
        // The old entry is held by -1 until the next tick, so the new building takes the index
        // after it.
        const int made = old + 1;
        EXPECT_EQ(unitAt(UnitKind::building, old), Value(-1));
        EXPECT_EQ(board().buildingSites.at(122), made);
        EXPECT_EQ(unitAt(UnitKind::building, made).get(S::texture).toText(), (c.type < 10 ? "build00" : "build0") + std::to_string(c.type));
        EXPECT_EQ(gold(), 0);
        EXPECT_EQ(sounds(), std::vector<std::string>{kTake});
        advance(platform::Stage::kFrameSeconds);
        EXPECT_TRUE(unitAt(UnitKind::building, old).isUndefined()) << "freed on the next tick";
        EXPECT_EQ(sysinfo.runState.get(UnitKind::neutral).length(), neutrals) << "no ruin";
        EXPECT_FALSE(sysinfo.battleFlow->battleOver);
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// No order is taken while the heroes play or once the battle is over.
TEST_F(PlayerOrdersTest, OrdersWaitForThePlayersTurn) {
    const int mob = placed(UnitKind::mob, kHere, monster({{S::actionPoints, 3}}));
    // A summon that slipped through would lengthen this list.
    const std::size_t monsters = sysinfo.runState.get(UnitKind::mob).length();
    endTurn();
    orders.moveMob(img, sysinfo, sparr, mob, kRight);
    orders.summonMob(img, sysinfo, sparr, 121, 1, coreIndex());
    EXPECT_EQ(slot(UnitKind::mob, mob, S::actionPoints), 3);
    EXPECT_EQ(unitAt(UnitKind::mob, mob).get(UnitKey::site), Value(kHere));
    EXPECT_EQ(sysinfo.runState.get(UnitKind::mob).length(), monsters);
    advance(2);
    // Set by hand once the heroes' turn has had 2 s to play, to test this second reason for
    // refusing an order.
    sysinfo.battleFlow->battleOver = true;
    orders.moveMob(img, sysinfo, sparr, mob, kRight);
    EXPECT_EQ(unitAt(UnitKind::mob, mob).get(UnitKey::site), Value(kHere));
}

}  // namespace
}  // namespace game::test
