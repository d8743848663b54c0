#include "turns/SavedBattleGame.h"

#include <filesystem>
#include <functional>

#include "basedata/UnitSlot.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "support/PlayGame.h"
#include "turns/BattleEntry.h"
#include "turns/RunStateBuilder.h"
#include "turns/TurnCycle.h"

namespace game::test {
namespace {

// The title's renew button, tapped in the built game as a person would, over a battle
// saved the way the end of a turn saves it, and over a save that was spoilt.
class ResumeScenarioTest : public SavedBattleGame {
protected:
    // A tile beside the given one that no unit stands on and that is no rock; -1 if none.
    int freeNeighbour(const Value& battle, int tile) {
        for (int next : sysinfo.data->neighbours4(sysinfo, tile)) {
            if (battle.get(RS::tiles).get(next).toInteger() < Ground::rock && !taken(battle, next)) return next;
        }
        return -1;
    }
    static bool taken(const Value& battle, int tile) {
        for (int list : UnitKind::boardOrder) {
            const Value units = battle.get(list);
            for (std::size_t i = 0; i < units.length(); ++i) {
                if (units.get(i).isArray() && units.get(i).get(UnitKey::site) == Value(tile)) return true;
            }
        }
        return false;
    }
};

TEST_F(ResumeScenarioTest, RenewContinuesTheSavedBattle) {
    Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
    saved.get(RS::record).set(BR::turn, 4);
    playWithSave(saved);
    EXPECT_TRUE(battleShown()) << battleLine;
    EXPECT_EQ(stored.get("bgm"), Value(BattleEntry::battleTrack(sysinfo, 0)));
    EXPECT_EQ(stored.get(SavedBattle::kKey).get(RS::record).get(BR::turn), Value(4)) << "the save stays for the next crash";
}

// The last turn of a battle that nobody wins: the player ends it, the heroes have held
// out, and the fail display comes as it does for a fallen core.
TEST_F(ResumeScenarioTest, TheLastTurnEndsABattleThatNobodyWins) {
    Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
    saved.get(RS::record).set(BR::turn, TurnCycle::kLastTurn);
    playWithSave(saved, including("driven/last_turn_unwon.txt"));
    EXPECT_FALSE(stored.get(SavedBattle::kKey).isDefined()) << "a settled battle leaves no save to renew";
}

// The last blow struck by taps wins the floor, and the result screen's taps settle it.
TEST_F(ResumeScenarioTest, FloorOneWonByTheLastBlowIsSettled) {
    Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
    const Value building = saved.get(UnitKind::heroBuilding).get(0);
    ASSERT_EQ(saved.get(UnitKind::heroBuilding).length(), 1u) << "floor 1 falls with its one heroes' building";
    ASSERT_EQ(building.get(UnitKey::site), Value(93)) << "the scenario file strikes tile 93";
    building.set(UnitSlot::hp, sysinfo.codec->TakeButton(1));
    const int beside = freeNeighbour(saved, 93);
    ASSERT_GE(beside, 0);
    saved.get(UnitKind::mob).get(0).set(UnitKey::site, beside);
    playWithSave(saved, including("driven/floor_won_by_the_last_blow.txt"));
    EXPECT_FALSE(stored.get(SavedBattle::kKey).isDefined()) << "a settled battle leaves no save to renew";
    EXPECT_GE(stored.get("playdata").get(PlayerDataLayout::storyStates).get(0).toInteger(), 1) << "floor 1 has its stars";
    EXPECT_EQ(gameLog().find("error"), std::string::npos) << gameLog();
}

TEST_F(ResumeScenarioTest, ASpoiltSaveIsKeptAsideAndRenewDoesNothing) {
    Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
    saved.get(UnitKind::hero).get(0).set(UnitKey::site, 999);
    playWithSave(saved);
    EXPECT_FALSE(battleShown()) << battleLine;
    EXPECT_FALSE(stored.get(SavedBattle::kKey).isDefined());
    EXPECT_EQ(stored.get(SavedBattle::kAsideKey).get(UnitKind::hero).get(0).get(UnitKey::site), Value(999));
    EXPECT_NE(gameLog().find("list 1 entry 0 stands on no tile"), std::string::npos) << gameLog();
}

// The battles the check now refuses, each of which once froze, drew a stranger or paid
// a floor never played: the tap finds the save refused at once (a watchdog of one second
// of frames over the tap and what follows), the renew button does nothing, the save is
// kept aside and the log names why.
TEST_F(ResumeScenarioTest, ADamagedBattleIsRefusedAtOnceWithItsReport) {
    struct Case {
        const char* name;
        std::function<void(const Value&)> spoil;
        const char* reported;
    };
    const Case cases[] = {
        {"a hero of a billion HP",
         [this](const Value& run) {
             for (int slot : {UnitSlot::hp, UnitSlot::maxHp}) run.get(UnitKind::hero).get(0).set(slot, encode(1e9));
         },
         "list 1 entry 0 max HP"},
        {"two units on one tile",
         [](const Value& run) {
             run.get(UnitKind::hero).get(0).set(UnitKey::site, run.get(UnitKind::mob).get(0).get(UnitKey::site));
         },
         "two units stand on tile"},
        {"a monster of no kind", [](const Value& run) { run.get(UnitKind::mob).get(0).set(UnitSlot::texture, "mob999"); },
         "no known kind (mob999)"},
        {"gold below 0", [this](const Value& run) { run.get(RS::record).set(BR::gold, encode(-100)); }, "battle gold"},
        {"the first floor saved as the last", [](const Value& run) { run.get(RS::record).set(BR::levelCode, 29); },
         "not the ground of level 29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(game.path() / "data");
        const Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
        c.spoil(saved);
        playWithSave(saved, "", "watchdog 60\n");
        EXPECT_FALSE(battleShown()) << battleLine;
        EXPECT_FALSE(stored.get(SavedBattle::kKey).isDefined());
        EXPECT_EQ(stored.get(SavedBattle::kAsideKey), core::ValueJson::read(core::ValueJson::write(saved).text));
        EXPECT_NE(gameLog().find(c.reported), std::string::npos) << gameLog();
    }
}

}  // namespace
}  // namespace game::test
