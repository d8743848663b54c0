#pragma once

#include <string>

#include "core/ValueJson.h"
#include "support/PlayGame.h"
#include "support/ReadText.h"
#include "support/TempFolder.h"
#include "tables/ErrorReporter.h"
#include "turns/RunStateFixture.h"
#include "turns/SavedBattle.h"

namespace game::test {

// The built game started over a battle saved the way the end of a turn saves it, the
// title's renew button tapped as a person would, then a script's further lines;
// what the player sees and what the game stored are read back.
class SavedBattleGame : public RunStateFixture {
protected:
    // `before` runs just ahead of the tap (a watchdog over what follows).
    void playWithSave(const core::Value& gamedata, const std::string& then = "", const std::string& before = "") {
        const std::string script = std::string("set Umbrafoldsysinfo ") + SavedBattle::kKey + " " +
                                   core::ValueJson::write(gamedata).text + "\n" + including("common/title.txt") +
                                   before + "tap renew\nframes 30\n" + then + "dump totgamestage\nstore Umbrafoldsysinfo\n";
        const GameRun run = playGame(game.path(), script);
        ASSERT_EQ(run.exitCode, 0) << readText(game.path() / "stderr.txt");
        playedOut = run.out;
        battleLine = run.out.substr(0, run.out.find('\n'));
        const auto json = run.out.find("\n{");
        ASSERT_NE(json, std::string::npos) << run.out.substr(0, 200);
        stored = core::ValueJson::read(run.out.substr(json + 1));
    }
    bool battleShown() const { return battleLine.find("visible=1") != std::string::npos; }
    std::string gameLog() const { return readText(game.path() / "data" / ErrorReporter::kLogFileName); }

    TempFolder game;
    std::string battleLine;
    std::string playedOut;  // the dump of the battle screen, then the store
    core::Value stored;
};

}  // namespace game::test
