#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Value.h"

namespace platform {
class DisplayObject;
}

namespace game {
struct Sysinfo;
class SpArr;
class Img;
}  // namespace game

namespace game::test {

// What one battle came to, as the greedy player saw it.
struct BattleOutcome {
    bool over = false;  // false: the turn limit came first
    bool won = false;
    int turns = 0;       // the battle's turn number at its end
    int unitsLost = 0;   // the player's monsters and boss that fell
    bool heroesPhaseStuck = false;  // a heroes' turn never handed the board back
};

// A plain player of one battle. It gives its orders through the same door the board's
// touches use, on the tiles the board's own highlights mark, and ends its turns with
// the end-turn order. Its plan: every building strikes the weakest hero in reach and
// summons the dearest monster the gold pays for, nearest the heroes; gold left over
// turns a building into the dearest one it may become; every monster takes a ruin
// beside it, else strikes the weakest enemy in reach, else steps towards the nearest
// hero building, or the nearest hero when that way is blocked.
class GreedyPlayer {
public:
    // `wait` runs the game for that many seconds of its clock.
    GreedyPlayer(Img& img, Sysinfo& sysinfo, SpArr& sparr, std::function<void(double)> wait);

    BattleOutcome play(int turnLimit);

private:
    using Marks = std::map<int, std::string>;

    void playTurn();
    void buildingsStrike();
    void summon();
    bool summonOnce(int buildingIndex);
    // Gold the summons left is spent on the dearest building a building may become.
    void rebuild();
    // The dearest monster (or building) of the building's menu that the player has
    // unlocked and the gold pays for; -1 for none.
    int dearestOption(const core::Value& building, bool buildings) const;
    void monstersAct();
    // One order of the monster; false when it has nothing more worth doing.
    bool actOnce(int monsterIndex);
    // The marked step nearest to the goals, if it is nearer than where the monster stands.
    int nearerStep(const core::Value& monster, const Marks& marks, const std::vector<int>& goals) const;
    bool strikeWeakest(int index, const char* kind, const Marks& marks);
    int nearestPlace(const Marks& marks) const;
    // Ends the turn and runs the clock until the player has the board again.
    void endTurn();

    // The tiles the board marks for the unit in that mode, with the mark's picture.
    Marks marksFor(int index, const std::string& mode);
    core::Value unit(int list, int index) const;
    double decode(const core::Value& encoded) const;
    double points(const core::Value& unit) const;
    int site(const core::Value& unit) const;
    double targetHp(int tile) const;
    bool battleOver() const;
    int turn() const;
    int livingMonsters() const;
    std::vector<int> heroBuildingTiles() const;
    std::vector<int> heroTiles() const;
    // Counts the monsters whose records left their entries since the last count.
    void countFallen();

    Img& img_;
    Sysinfo& sysinfo_;
    SpArr& sparr_;
    std::function<void(double)> wait_;
    // The board's tile overlays, whose pictures are the marks; found once a battle.
    std::vector<std::shared_ptr<platform::DisplayObject>> overlays_;
    core::Value known_;
    int fallen_ = 0;
    int lastTurn_ = 0;
    bool stuck_ = false;
};

}  // namespace game::test
