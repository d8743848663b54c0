#include "turns/BattleFixture.h"

#include "support/PlayGame.h"

#include "basedata/UnitSlot.h"
#include "core/ValueJson.h"
#include "turns/BattleEntry.h"
#include "turns/RunStateBuilder.h"
#include "turns/SavedBattle.h"
#include "turns/TurnCycle.h"

namespace game::test {
namespace {

// The title's renew button, tapped in the built game as a person would, over a battle
// saved the way the end of a turn saves it, and over a save that was spoilt.
class ResumeScenarioTest : public BattleFixture {
protected:
    // Starts the game over the save, taps renew, plays the script's further lines and
    // reads back what the player sees.
    void playWithSave(const Value& gamedata, const std::string& then = "") {
        const std::string script = std::string("set Umbrafoldsysinfo ") + SavedBattle::kKey + " " +
                                   core::ValueJson::write(gamedata).text + "\nframes 120\ntap renew\nframes 30\n" +
                                   then + "dump totgamestage\nstore Umbrafoldsysinfo\n";
        const GameRun run = playGame(game.path(), script);
        ASSERT_EQ(run.exitCode, 0) << readText(game.path() / "stderr.txt");
        battleLine = run.out.substr(0, run.out.find('\n'));
        const auto json = run.out.find("\n{");
        ASSERT_NE(json, std::string::npos) << run.out.substr(0, 200);
        stored = core::ValueJson::read(run.out.substr(json + 1));
    }
    bool battleShown() const { return battleLine.find("visible=1") != std::string::npos; }
    std::string gameLog() const { return readText(game.path() / "data" / ErrorReporter::kLogFileName); }

    TempFolder game;
    std::string battleLine;
    Value stored;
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
    playWithSave(saved, "expect view winfailstage visible 0\ntap uiend\nframes 240\n"
                        "expect view winfailstage visible 1\nexpect view failtip visible 1\n");
    EXPECT_FALSE(stored.get(SavedBattle::kKey).isDefined()) << "a settled battle leaves no save to renew";
}

TEST_F(ResumeScenarioTest, ASpoiltSaveIsKeptAsideAndRenewDoesNothing) {
    Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
    saved.get(RS::heroes).get(0).set(UnitKey::site, 999);
    playWithSave(saved);
    EXPECT_FALSE(battleShown()) << battleLine;
    EXPECT_FALSE(stored.get(SavedBattle::kKey).isDefined());
    EXPECT_EQ(stored.get(SavedBattle::kAsideKey).get(RS::heroes).get(0).get(UnitKey::site), Value(999));
    EXPECT_NE(gameLog().find("list 1 entry 0 stands on no tile"), std::string::npos) << gameLog();
}

}  // namespace
}  // namespace game::test
