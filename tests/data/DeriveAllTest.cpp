/*
 * Checks how deriveAll rebuilds the run-time tables from the base records and the player's levels.
 * The player data exists twice, as the working copy in sysinfo and as the saved copy in the store,
 * and the helpers write both so that they agree. The tests call startGame first, since it puts
 * those copies and the base tables in place. They then compare snapshots of the tables taken
 * between runs.
 */
#include "data/DataManager.h"

#include <gtest/gtest.h>

#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "basedata/RuleConstants.h"
#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"

using core::Value;
using L = game::PlayerDataLayout;
namespace rule = game::rule;

namespace {

class DeriveAllTest : public game::test::DataFixture {
protected:
    // Every run-time table that deriveAll rebuilds.
    Value tables() {
        // The deep copy makes this a snapshot. With plain handles a later deriveAll or edit could
        // change the earlier result too, and the comparison would hold whatever happened.
        game::DataManager& data = *sysinfo.data;
        return data.deepCopy(Value::array({data.bosses, data.mobs, data.builds, data.bonusTotal,
                                           data.basedatahero->heroes, data.basedataheroboss->heroBosses}));
    }
    // A player well into the game: several units with bought levels, every relic owned.
    void advancedPlayer() {
        // The working copy gets the entry itself and the saved one a deep copy, so the two never
        // share an array.
        const auto give = [this](int sub, int unit, int levels) {
            Value entry = Value::array();
            for (int t = 0; t < L::skillTracks; ++t) entry.push(encode(levels));
            sysinfo.playerData.get(sub).set(unit, entry);
            saved().get(sub).set(unit, entry.deepCopy());
        };
        for (int m : {0, 3, 5, 13, 18}) give(L::monsters, m, 1);
        give(L::bosses, 2, 1);
        ownEveryRelic();
    }
    void ownEveryRelic() {
        for (int r = 0; r < rule::relicCount; ++r) {
            sysinfo.playerData.get(L::relicLevels).set(r, encode(1));
            saved().get(L::relicLevels).set(r, encode(1));
        }
    }
};

TEST_F(DeriveAllTest, TwoRunsGiveTheSameTables) {
    startGame();
    advancedPlayer();
    // The first run uses the bought levels and relics. If a bonus were added to an already derived
    // table instead of a freshly built one, the second run would come out higher. The flag may not
    // change the result, so runs with and without it are mixed.
    sysinfo.data->deriveAll(sysinfo, true);
    const Value first = tables();
    sysinfo.data->deriveAll(sysinfo);
    EXPECT_EQ(tables(), first);
    sysinfo.data->deriveAll(sysinfo, true);
    EXPECT_EQ(tables(), first);
}

TEST_F(DeriveAllTest, RecordsShareNothingWithTheBaseRecords) {
    startGame();
    sysinfo.data->deriveAll(sysinfo);
    game::DataManager& data = *sysinfo.data;
    ASSERT_EQ(data.mobs.length(), 20u);
    ASSERT_EQ(data.bosses.length(), 6u);
    ASSERT_EQ(data.builds.length(), 20u);
    // Copied before the edit: a live handle would change along with a shared array and still
    // compare equal to it.
    const Value baseHp = data.deepCopy(data.bossBase.get(0).get(1));
    // This edit goes inside an encoded number, the next replaces a whole entry. The first catches
    // a record copied only at its top level, the second a record that was not copied at all.
    data.bosses.get(0).get(1).set(0, Value("xx"));
    data.builds.get(0).set(3, encode(12345));
    EXPECT_EQ(data.bossBase.get(0).get(1), baseHp);
    EXPECT_NE(decode(data.buildBase.get(0).get(3)), 12345);
}

TEST_F(DeriveAllTest, ASkillLevelAboveItsMaximumIsCutInBothCopies) {
    startGame();
    const int monster = 3;
    const int track = 0;
    Value levels = Value::array();
    for (int t = 0; t < L::skillTracks; ++t) levels.push(encode(0));
    const double maximum = decode(sysinfo.data->mobSkillMax.get(monster).get(track));
    // Four above the table's maximum, so the cut must bring it back to exactly the maximum and not
    // merely lower it.
    levels.set(track, encode(maximum + 4));
    sysinfo.playerData.get(L::monsters).set(monster, levels);
    saved().get(L::monsters).set(monster, levels.deepCopy());

    sysinfo.data->deriveAll(sysinfo);
    EXPECT_EQ(decode(sysinfo.playerData.get(L::monsters).get(monster).get(track)), maximum);
    EXPECT_EQ(decode(saved().get(L::monsters).get(monster).get(track)), maximum);
    // Opens new stores on the same folder, which shows that deriveAll also wrote the cut level out
    // and did not leave it in memory alone.
    EXPECT_EQ(decode(savedOnDisk().get(L::monsters).get(monster).get(track)), maximum);
    // Cutting must not end with one copy put in the place of the other, or later purchases would
    // change both at once.
    EXPECT_FALSE(saved().get(L::monsters).get(monster).sameRef(sysinfo.playerData.get(L::monsters).get(monster)));
}

TEST_F(DeriveAllTest, EveryPriceTableHasOneEntryPerLevelUpToTheMaximum) {
    startGame();
    game::DataManager& data = *sysinfo.data;
    const struct {
        const char* what;
        Value maxima;
        Value costs;
        std::size_t units;
    } tables[] = {{"monsters", data.mobSkillMax, data.mobSkillCost, 20},
                  {"bosses", data.bossSkillMax, data.bossSkillCost, 6}};
    for (const auto& t : tables) {
        ASSERT_EQ(t.maxima.length(), t.units) << t.what;
        ASSERT_EQ(t.costs.length(), t.units) << t.what;
        for (std::size_t u = 0; u < t.units; ++u) {
            for (int track = 0; track < L::skillTracks; ++track) {
                const double maximum = decode(t.maxima.get(u).get(track));
                const Value prices = t.costs.get(u).get(track);
                SCOPED_TRACE(std::string(t.what) + " " + std::to_string(u) + " track " + std::to_string(track));
                // Prices are indexed by level from 0 up to and including the maximum, hence the
                // extra one: a maximum of 5 means six entries.
                EXPECT_EQ(prices.length(), static_cast<std::size_t>(maximum) + 1);
                for (std::size_t level = 0; level < prices.length(); ++level) {
                    EXPECT_TRUE(codec.isEncoded(prices.get(level))) << "level " << level;
                }
            }
        }
    }
}

TEST_F(DeriveAllTest, TheRelicBonusesNeedNoRelicScreen) {
    startGame();
    sysinfo.data->deriveAll(sysinfo);
    const Value withoutRelics = tables();
    ownEveryRelic();
    sysinfo.data->deriveAll(sysinfo);
    const Value withRelics = tables();
    // The relics have to change something first; otherwise the last comparison would pass even if
    // their bonuses were dropped.
    ASSERT_NE(withRelics, withoutRelics);

    // With the menu flow gone, and its relic screen with it, deriveAll must find the relic levels
    // in the player data itself.
    sysinfo.menuFlow.reset();
    sysinfo.data->deriveAll(sysinfo);
    EXPECT_EQ(tables(), withRelics);
}

}  // namespace
