#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "balance/GreedyPlayer.h"
#include "core/Random.h"
#include "support/RandomGuard.h"
#include "support/RunningGame.h"
#include "turns/TurnCycle.h"

namespace game::test {

// One battle of a campaign run, as the report lists it.
struct CampaignRow {
    std::string level;  // "floor 3", "encounter 2", "challenge 1"
    int tier = 0;
    int attempt = 1;
    BattleOutcome outcome;
    double gemsEarned = 0;
    double gemsHeld = 0;  // after the upgrades bought once the battle was over
};

// The booted game played as a plain player plays it: a level chosen and fought to its
// end, the prize box opened and the result closed, then the gems spent on skill levels
// through the skill panel's own buttons.
class CampaignGame : public RunningGame {
protected:
    // The game ends every battle at its last turn; the player stops one turn later
    // whatever happens, so a broken limit shows as a battle that never ended.
    static constexpr int kTurnLimit = TurnCycle::kLastTurn + 1;

    void SetUp() override;

    // Plays the level once and settles it, then spends the gems. A kept row joins `rows`.
    struct Play {
        int attempt = 1;
        bool spend = true;
        bool keep = true;
    };
    CampaignRow play(int levelCode, int tier, Play how);
    CampaignRow play(int levelCode, int tier) { return play(levelCode, tier, Play{}); }
    // Buys skill levels while the gems pay for one: the cheapest level that raises
    // attack or HP first, then the cheapest of the rest.
    void spendGems();

    double gems();
    // The best stars of a story floor (0-based), -1 while it is locked.
    int storyStars(int floor);
    // The run as CSV: level,tier,attempt,won,turns,units_lost,gems_earned,gems_held.
    std::string csv() const;
    // The run as Markdown: a table of the story floors (tier 0, then the tiers' last
    // battles) and one of the other levels.
    std::string markdown() const;

    std::vector<CampaignRow> rows;

private:
    // Runs the game's clock for that long in steps of a quarter of a second: the
    // battle's pace is timed by its clock, not by frames, so the run may go fast.
    void wait(double seconds);
    void settleResult();
    struct Purchase {
        int unit = -1;
        bool isBoss = false;
        int skill = 0;
        double price = 0;
        bool raisesAttackOrHp = false;
    };
    bool cheapestPurchase(Purchase& best);
    // Through the skill panel's own button; false when it sold nothing.
    bool buy(const Purchase& purchase);
    // Whether a level of the track raises the unit's attack or its maximum HP: tried
    // on the run-time tables, then taken back.
    bool raisesAttackOrHp(int unit, bool isBoss, int skill);

    // One draw sequence for the whole run: any change of pace (a frame more or less with
    // effects on screen) shifts every draw after it, and with it the close calls.
    core::Random random_{3};
    RandomGuard randomGuard_{random_};
    std::map<std::tuple<int, bool, int>, bool> trackEffects_;
};

}  // namespace game::test
