#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "balance/CampaignGame.h"
#include "tables/LevelCode.h"
#include "turns/TurnCycle.h"

namespace game::test {
namespace {

// The whole campaign played by the plain player, seeded, through the game's own
// screens and orders: the story at tier 0 with three retries of a lost floor, tiers 1
// and 2 of every floor it cleared, every encounter and both challenges once. With
// UMBRAFOLD_CAMPAIGN_CSV and UMBRAFOLD_CAMPAIGN_TABLE set the run is written there for
// the balance page's chart and table (tests/balance/report.sh).
class CampaignRunTest : public CampaignGame {
protected:
    static constexpr int kFloors = 30;
    static constexpr int kRetries = 3;
    static constexpr int kEncounters = 18;
    static constexpr int kChallenges = 2;
    static constexpr int kFirstFloorTurns = 15;
    static constexpr int kFloorsPerBand = 5;

    CampaignRow clear(int floor, int tier) {
        CampaignRow row = play(floor, tier);
        for (int retry = 1; retry <= kRetries && !row.outcome.won; ++retry) row = play(floor, tier, {.attempt = retry + 1});
        return row;
    }
    static bool flawless(const BattleOutcome& outcome) { return outcome.won && outcome.unitsLost == 0; }
    // Lost, or won in more turns or with more units lost than a won battle below.
    static bool harder(const BattleOutcome& upper, const BattleOutcome& lower) {
        if (!upper.won) return true;
        return lower.won && (upper.turns > lower.turns || upper.unitsLost > lower.unitsLost);
    }
    void TearDown() override {
        if (const char* out = std::getenv("UMBRAFOLD_CAMPAIGN_CSV")) std::ofstream(out) << csv();
        if (const char* out = std::getenv("UMBRAFOLD_CAMPAIGN_TABLE")) std::ofstream(out) << markdown();
        CampaignGame::TearDown();
    }
};

TEST_F(CampaignRunTest, ThePlainPlayerClearsTheStoryOnACurve) {
    std::map<std::pair<int, int>, CampaignRow> last;  // (floor, tier)
    for (int floor = 0; floor < kFloors; ++floor) last[{floor, 0}] = clear(floor, 0);
    // The tiers of a floor are measured against a replay of tier 0 with the same
    // levels bought: the gems are spent after the three battles.
    std::map<int, CampaignRow> replay;
    for (int floor = 0; floor < kFloors; ++floor) {
        if (!last[{floor, 0}].outcome.won) continue;
        replay[floor] = play(floor, 0, {.spend = false, .keep = false});
        last[{floor, 1}] = play(floor, 1, {.spend = false});
        last[{floor, 2}] = play(floor, 2);
    }
    for (int level = 0; level < kEncounters; ++level) play(LevelCode::encounterBase + level, 0);
    for (int level = 0; level < kChallenges; ++level) play(LevelCode::challengeBase + level, 0);

    const CampaignRow& first = rows.front();
    EXPECT_TRUE(first.outcome.won && first.attempt == 1) << "floor 1 was lost with no upgrades";
    EXPECT_LE(first.outcome.turns, kFirstFloorTurns);
    for (int floor = 0; floor < kFloors; ++floor) {
        const bool won = last[{floor, 0}].outcome.won;
        EXPECT_TRUE(won) << "floor " << floor + 1 << " was not won at tier 0";
    }

    // The turns rise over the campaign, band of five floors by band.
    double bandBefore = 0;
    for (int band = 0; band < kFloors / kFloorsPerBand; ++band) {
        double turns = 0;
        for (int floor = band * kFloorsPerBand; floor < (band + 1) * kFloorsPerBand; ++floor) {
            turns += last[{floor, 0}].outcome.turns;
        }
        EXPECT_GT(turns / kFloorsPerBand, bandBefore)
            << "floors " << band * kFloorsPerBand + 1 << "-" << (band + 1) * kFloorsPerBand << " took no longer";
        bandBefore = turns / kFloorsPerBand;
    }

    // Each tier is harder than the one below on the same floor, with the same levels.
    // A floor won without a loss at both can only show it in the turns.
    for (const auto& [floor, tierZero] : replay) {
        const BattleOutcome* below = &tierZero.outcome;
        for (int tier = 1; tier <= 2; ++tier) {
            const BattleOutcome& upper = last[{floor, tier}].outcome;
            const std::string what = "floor " + std::to_string(floor + 1) + " tier " + std::to_string(tier) + ": " +
                                     std::to_string(upper.turns) + " turns, " + std::to_string(upper.unitsLost) +
                                     " lost against " + std::to_string(below->turns) + " turns, " +
                                     std::to_string(below->unitsLost) + " lost";
            if (flawless(upper) && flawless(*below)) {
                EXPECT_GE(upper.turns, below->turns) << what;
            } else {
                EXPECT_TRUE(harder(upper, *below)) << what;
            }
            below = &upper;
        }
    }

    // No stalemate: every battle ends, and the story at tier 0 well before the last turn.
    for (const CampaignRow& row : rows) {
        const std::string what = row.level + " tier " + std::to_string(row.tier);
        EXPECT_FALSE(row.outcome.heroesPhaseStuck) << what << ": a heroes' phase never ended";
        EXPECT_TRUE(row.outcome.over) << what << " never ended";
        EXPECT_LE(row.outcome.turns, TurnCycle::kLastTurn) << what;
        if (row.level.rfind("floor ", 0) == 0 && row.tier == 0) {
            EXPECT_LT(row.outcome.turns, TurnCycle::kLastTurn) << what << " was a stalemate";
        }
    }
}

}  // namespace
}  // namespace game::test
