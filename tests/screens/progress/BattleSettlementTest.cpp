/*
 * Plays battles to their end and checks what the settlement pays, which box and stars it shows,
 * and what it stores. A test prepares player data with give(), sets random draws or a prize basis
 * where the outcome depends on them, then calls battle() and end() in that order. The level code
 * chooses the mode: small codes are story floors, 1003 is encounter 3 and 2004 is challenge 4.
 * Battles within one test build on the data left by those before, so their order matters.
 */
#include "screens/progress/BattleSettlement.h"

#include <gtest/gtest.h>

#include <string>

#include "basedata/RuleConstants.h"
#include "data/DataManager.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/ProgressGame.h"
#include "screens/progress/RelicScreen.h"

namespace game::test {
namespace {

using S = BattleSettlement;

// Every settlement is reached as a battle reaches it: through the result screen's open.
class BattleSettlementTest : public ProgressGame {
protected:
    // State 0 is a floor that is open but has no stars yet, and 1 to 3 are the stars won. A floor
    // at 0 counts as a first clear when it is won, which is what brings its reward.
    void openFloor(int floor) { give(L::storyStates, floor, 0); }
    void maxEveryRelic() {
        for (int relic = 0; relic < rule::relicCount; ++relic) {
            // Relic levels are kept encoded, unlike the story states, so they are written through
            // encode() and read through decode().
            give(L::relicLevels, relic, encode(rule::relicMaxLevels[static_cast<std::size_t>(relic)]));
        }
    }
    // Every relic complete but one, at level 0.
    void leaveOneRelic(int relic) {
        // With one relic below its maximum the random choice has a single outcome, so tests that
        // use this can name the relic they expect without setting a draw for it. The reset has to
        // come after maxEveryRelic(), which would overwrite it.
        maxEveryRelic();
        give(L::relicLevels, relic, encode(0));
    }
    double itemCount(int kind) { return decode(working(L::shop).get(kind)); }
    double relicLevel(int relic) { return decode(working(L::relicLevels).get(relic)); }
    double secondCurrency() { return decode(working(L::scalars).get(L::secondCurrency)); }
    // Checks the three copies one by one against the same value, so a failure tells which of them
    // was not updated.
    void expectEveryCopy(const Copies& c, double value, const std::string& what) {
        EXPECT_EQ(c.working, value) << what << " in memory";
        EXPECT_EQ(c.saved, value) << what << " in playdata";
        EXPECT_EQ(c.disk, value) << what << " on disk";
    }
};

TEST_F(BattleSettlementTest, TheStarsRuleGivesThreeWhenNothingWasLost) {
    struct Case {
        double lost, killed;
        int stars;
    };
    // Against 10 lost, 20 killed gives three stars and 15 gives two, while 14.9 falls just short
    // of that. With nothing lost the result is three even when nothing was killed, so no ratio is
    // needed for a loss of zero.
    for (const Case c : {Case{0, 0, 3}, Case{0, 50, 3}, Case{10, 20, 3}, Case{10, 15, 2}, Case{10, 14.9, 1},
                         Case{10, 0, 1}}) {
        EXPECT_EQ(S::starsFor(c.lost, c.killed), c.stars) << c.lost << " lost, " << c.killed << " killed";
    }
}

// A one-star win (lost 10, killed 10), so no three-star bonus mixes into the prize.
TEST_F(BattleSettlementTest, AFirstClearOpensTheNextFloorAndPaysByTheFloorsReward) {
    const DataManager& data = *sysinfo().data;
    struct Case {
        int floor;
        const char* why;
    };
    // Each floor here leads into a different branch of the reward checks below.
    for (const Case c : {Case{1, "no reward: the fixed prize"}, Case{0, "a monster"}, Case{8, "a building"},
                         Case{3, "an item"}, Case{5, "a relic"}}) {
        SCOPED_TRACE(c.why);
        openFloor(c.floor);
        // The next floor is closed again in each round, so the 0 expected later can only come from
        // this win. Floor 1 needs it: the first round clears it, and the second round expects
        // floor 0 to open it.
        give(L::storyStates, c.floor + 1, -1);
        const double gemsBefore = gems();
        const double itemsBefore = itemCount(4);
        random.draws = {0.99};
        battle(c.floor);
        end();
        expectEveryCopy(copies(L::storyStates, c.floor), 1, "the floor's stars");
        expectEveryCopy(copies(L::storyStates, c.floor + 1), 0, "the next floor");
        EXPECT_TRUE(shows("winstart", "image010"));
        EXPECT_TRUE(shows(S::kBoxFace, S::kClosedBox));
        const core::Value reward = data.floorReward.get(c.floor);
        const int r = static_cast<int>(reward.toInteger());
        const double gained = gems() - gemsBefore;
        // An absent reward is sorted out first, because r means nothing then. Otherwise the number
        // picks the kind: 100 and up is building r - 100, so 103 would be building 3; 0 to 99 is
        // monster r; -1 is a random item; any other negative number is a random relic.
        if (!reward.isPresent()) {
            EXPECT_EQ(gained, rule::fixedGemPrize);
        } else if (r >= 100) {
            EXPECT_TRUE(working(L::buildings).get(r - 100).isPresent());
            EXPECT_TRUE(disk(L::buildings).get(r - 100).isPresent());
            EXPECT_EQ(gained, 0) << "a unit is the whole prize";
        } else if (r >= 0) {
            EXPECT_TRUE(working(L::monsters).get(r).isArray());
            EXPECT_TRUE(disk(L::monsters).get(r).isArray());
            EXPECT_EQ(gained, 0);
        } else if (r == -1) {
            EXPECT_EQ(decode(disk(L::shop).get(4)), itemsBefore + 1) << "0.99 draws the last item kind";
            EXPECT_EQ(gained, 0);
        } else {
            EXPECT_EQ(decode(disk(L::relicLevels).get(14)), rule::relicStep) << "0.99 draws the last relic";
            EXPECT_EQ(gained, 0);
        }
        tap(S::kBox);  // still sliding: nothing happens
        settle();
        // Even after the slide has ended the close button stays disabled until the box is opened,
        // so the player cannot leave past an unopened prize.
        EXPECT_FALSE(enabled("winfailstageclose"));
        tap(S::kBox);
        EXPECT_TRUE(shows(S::kBoxFace, S::kOpenedBox));
        EXPECT_TRUE(enabled("winfailstageclose"));
        tap("winfailstageclose");
    }
}

TEST_F(BattleSettlementTest, RandomItemsAndRelicsFollowTheInjectedDraws) {
    // Item kinds 0..4 by the nearest whole number to r x 4.
    struct ItemCase {
        double r;
        int kind;
    };
    // The four draws give 0.4, 0.52, 2.4 and 3.96 when multiplied by 4, which round to kinds 0, 1,
    // 2 and 4. The first two lie on either side of a rounding border.
    for (const ItemCase c : {ItemCase{0.1, 0}, ItemCase{0.13, 1}, ItemCase{0.6, 2}, ItemCase{0.99, 4}}) {
        // The round before has cleared floor 3, and a cleared floor pays the default gems, so its
        // state goes back to 0 before each battle.
        openFloor(3);
        give(L::storyStates, 3, 0);
        const double before = itemCount(c.kind);
        random.draws = {c.r};
        battle(3);
        end();
        EXPECT_EQ(itemCount(c.kind), before + 1) << c.r;
        EXPECT_EQ(decode(disk(L::shop).get(c.kind)), before + 1) << c.r;
    }
    // Relics: a random entry of those below their maximum, in ascending order.
    maxEveryRelic();
    give(L::relicLevels, 2, encode(0));
    give(L::relicLevels, 9, encode(0));
    give(L::storyStates, 5, 0);
    // The candidates are relics 2 and 9, at positions 0 and 1. A draw of 0.6 is nearer to position
    // 1, which is relic 9.
    random.draws = {0.6};
    battle(5);
    end();
    EXPECT_EQ(relicLevel(9), rule::relicStep) << "0.6 of the way between relics 2 and 9";
    EXPECT_EQ(decode(disk(L::relicLevels).get(9)), rule::relicStep);
    EXPECT_EQ(relicLevel(2), 0);
}

TEST_F(BattleSettlementTest, ARewardAlreadyOwnedOrARelicWithNoneLeftPaysTheDefaultGems) {
    maxEveryRelic();
    for (int floor : {0, 5}) {  // monster 3 owned beforehand; every relic complete
        // A deep copy keeps the player's monster apart from the entry in the base table, so
        // changes to one do not reach the other.
        give(L::monsters, 3, sysinfo().data->mobSkillStart.get(3).deepCopy());
        openFloor(floor);
        const double before = gems();
        sysinfo().battleFlow->prizeBasis = 8;
        battle(floor);
        end();
        // On floor 5 the basis of 8 is halved to 4 gems, with no band and no tier to add to it.
        const int expected = floor == 0 ? rule::gemFloor : 4;  // the first floor pays the floor prize
        EXPECT_EQ(gems(), before + expected) << floor;
        EXPECT_EQ(decode(disk(L::scalars).get(L::firstCurrency)), before + expected) << floor;
        EXPECT_TRUE(shows(S::kBoxFace, S::kClosedBox));
        EXPECT_EQ(number("wingetzuan"), std::to_string(expected)) << "the box shows the prize, not the balance";
    }
}

TEST_F(BattleSettlementTest, TheThreeStarBonusComesOnceAndAWorseWinKeepsTheBest) {
    openFloor(6);  // a floor cleared before: the default gems
    // Two stars beforehand make this no first clear, yet leave the third star to be won, so the
    // bonus is paid on top of default gems alone.
    give(L::storyStates, 6, 2);
    sysinfo().battleFlow->prizeBasis = 8;
    double before = gems();
    battle(6, 0, 0, 0);
    end();
    expectEveryCopy(copies(L::storyStates, 6), 3, "stars");
    EXPECT_EQ(gems(), before + rule::fixedGemPrize + 4) << "the bonus beside the box's prize";
    EXPECT_TRUE(visible("wingetbg"));
    EXPECT_TRUE(shows("wingetbg2", "info306"));
    EXPECT_TRUE(shows("winstart", "image000"));

    before = gems();
    battle(6, 0, 0, 0);
    end();
    EXPECT_EQ(gems(), before + 4) << "no second bonus";
    EXPECT_FALSE(visible("wingetbg"));

    battle(6, 0, 10, 15);
    end();
    EXPECT_TRUE(shows("winstart", "image011")) << "this battle's two stars are shown";
    expectEveryCopy(copies(L::storyStates, 6), 3, "the best stays");
}

TEST_F(BattleSettlementTest, TierPrizesComeOneStepAtATime) {
    openFloor(9);
    give(L::storyStates, 9, 1);
    // The basis is set once and holds for the battles that follow: 8 / 2 = 4 gems at tier 0, 6 at
    // tier 1 and 8 at tier 2.
    sysinfo().battleFlow->prizeBasis = 8;
    leaveOneRelic(4);

    double gemsBefore = gems(), secondBefore = secondCurrency();
    battle(9, 2);
    end();
    EXPECT_TRUE(shows(S::kBoxFace, S::kClosedBox)) << "tier 2 before tier 1 pays no tier prize";
    EXPECT_EQ(gems(), gemsBefore + 8) << "the default gems, doubled for tier 2";
    expectEveryCopy(copies(L::storyTiers, 9), 0, "tier progress");

    // 0.5 x 4 = 2, so the item box holds kind 2, whose count is read next.
    random.draws = {0.5};
    const double itemBefore = itemCount(2);
    battle(9, 1);
    end();
    expectEveryCopy(copies(L::storyTiers, 9), 1, "tier progress");
    EXPECT_EQ(secondCurrency(), secondBefore + rule::tierOnePrize);
    EXPECT_EQ(decode(disk(L::scalars).get(L::secondCurrency)), secondBefore + rule::tierOnePrize);
    EXPECT_TRUE(shows(S::kBoxFace, S::kItemBox));
    EXPECT_TRUE(shows("wingetbg2", "info395"));
    EXPECT_EQ(itemCount(2), itemBefore + 1);
    EXPECT_TRUE(shows("winstart", S::kNoStars)) << "no stars away from tier 0";
    expectEveryCopy(copies(L::storyStates, 9), 1, "the stars of tier 0");

    gemsBefore = gems();
    battle(9, 1);
    end();
    EXPECT_TRUE(shows(S::kBoxFace, S::kClosedBox)) << "a second tier-1 win";
    EXPECT_EQ(gems(), gemsBefore + 6);

    gemsBefore = gems();
    battle(9, 2);
    end();
    expectEveryCopy(copies(L::storyTiers, 9), 2, "tier progress");
    EXPECT_EQ(gems(), gemsBefore + rule::gemDivisor);
    EXPECT_TRUE(shows(S::kBoxFace, S::kRelicBox));
    EXPECT_TRUE(shows("wingetbg2", "info364"));
    EXPECT_EQ(relicLevel(4), rule::relicStep);

    gemsBefore = gems();
    // Completing the relics and setting the tier progress back to 1 replays the step to tier 2
    // with nothing left to draw. The default 4 gems, doubled to 8, then come in addition to the
    // tier prize.
    maxEveryRelic();
    give(L::storyTiers, 9, 1);
    battle(9, 2);
    end();
    EXPECT_TRUE(shows(S::kBoxFace, S::kClosedBox)) << "every relic complete: the relic box gives gems";
    EXPECT_EQ(gems(), gemsBefore + rule::gemDivisor + 8);
}

TEST_F(BattleSettlementTest, TheFirstWinOfTheFirstFloorGivesTheSkillGiftOnce) {
    // The gift hangs on this flag, and the first win has to clear it on disk as well as in memory;
    // a flag left true on disk would come back with the next load.
    store().data().set("songskill", true);
    const double level = decode(working(L::bosses).get(0).get(0));
    battle(0);
    end();
    expectEveryCopy(copies(L::bosses, 0, 0), level + rule::skillGiftLevels, "boss 0's first skill");
    EXPECT_FALSE(store().data().get("songskill").isTruthy());
    EXPECT_FALSE(onDisk(kMain, "songskill").isTruthy());
    battle(0);
    end();
    EXPECT_EQ(decode(working(L::bosses).get(0).get(0)), level + rule::skillGiftLevels);
}

TEST_F(BattleSettlementTest, EncounterRecordsStarsAndBestTier) {
    sysinfo().battleFlow->prizeBasis = 8;
    double before = gems();
    // Ten lost and fifteen killed make two stars, one short of the bonus that the next battle
    // earns.
    battle(1003, 0, 10, 15);
    end();
    expectEveryCopy(copies(L::encounterStars, 3), 2, "stars");
    expectEveryCopy(copies(L::encounterTiers, 3), 0, "best tier");
    EXPECT_EQ(gems(), before + 4) << "the default gems, no band";

    before = gems();
    battle(1003, 0, 0, 0);
    end();
    expectEveryCopy(copies(L::encounterStars, 3), 3, "stars");
    EXPECT_EQ(gems(), before + rule::fixedGemPrize + 4);

    // An encounter has no step rule: its record goes from 0 to 2 in one win, where a story floor
    // would have to win tier 1 first.
    leaveOneRelic(7);
    battle(1003, 2, 10, 10);
    end();
    expectEveryCopy(copies(L::encounterTiers, 3), 2, "a tier-2 win jumps the record");
    expectEveryCopy(copies(L::encounterStars, 3), 3, "fewer stars keep the record");
    EXPECT_TRUE(shows(S::kBoxFace, S::kRelicBox));
    EXPECT_EQ(relicLevel(7), rule::relicStep);
    EXPECT_FALSE(shows("wingetbg2", "info364")) << "an encounter's tier prize is the box alone";

    before = gems();
    battle(1003, 1, 10, 10);
    end();
    expectEveryCopy(copies(L::encounterTiers, 3), 2, "a lower tier keeps the record");
    EXPECT_TRUE(shows(S::kBoxFace, S::kClosedBox));
    // Tier 1 pays one and a half times the default: 4 x 15 / 10 = 6.
    EXPECT_EQ(gems(), before + 6);
}

TEST_F(BattleSettlementTest, ChallengeKeepsTheBestScoreAndPaysTheScorePrizeOnce) {
    leaveOneRelic(11);
    double before = gems();
    // The last argument is the score. Twelve beats an empty record but stays below the score
    // prize's threshold, so only gems are paid.
    battle(2004, 0, 10, 10, 3, 12);
    end(false);  // lost, and still settled
    expectEveryCopy(copies(L::challengeBest, 4), 12, "best score");
    EXPECT_FALSE(working(L::challengePrizes).get(4).isDefined());
    EXPECT_EQ(gems(), before + 2) << "12 turns: 12 / 10 + 1";
    EXPECT_TRUE(shows("winfailstagebg3", "info393"));
    EXPECT_TRUE(shows("winboxtip", "info221"));
    EXPECT_FALSE(visible("winstart"));

    battle(2004, 0, 10, 10, 3, rule::scorePrizeThreshold + 5);
    end();
    expectEveryCopy(copies(L::challengeBest, 4), rule::scorePrizeThreshold + 5, "best score");
    EXPECT_TRUE(working(L::challengePrizes).get(4).isDefined());
    EXPECT_TRUE(disk(L::challengePrizes).get(4).isDefined());
    EXPECT_EQ(relicLevel(11), rule::relicStep);
    EXPECT_TRUE(shows(S::kBoxFace, S::kRelicBox));

    before = gems();
    battle(2004, 0, 10, 10, 3, 8);
    end();
    expectEveryCopy(copies(L::challengeBest, 4), rule::scorePrizeThreshold + 5, "a worse score keeps the best");
    // A score of 8 gives 8 / 10 = 0 after the cut, plus 1.
    EXPECT_EQ(gems(), before + 1);
    EXPECT_TRUE(shows(S::kBoxFace, S::kClosedBox));
    EXPECT_EQ(relicLevel(11), rule::relicStep) << "the score prize is paid once";
}

}  // namespace
}  // namespace game::test
