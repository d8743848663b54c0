/*
 * Builds whole battles with RunStateBuilder and checks the units, ground, battle record and spawn
 * tables that come out. A test first puts a layout or a changed value into the data tables, then
 * calls build, whose level code picks the map: story maps count from 0, encounters from 1000,
 * challenges from 2000. Impossible choices and broken layouts have to end in a GameError. The last
 * test builds the game's own maps on every tier and passes each result to SavedBattleCheck.
 */
#include "turns/RunStateFixture.h"

#include <string>

#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataMap.h"
#include "basedata/UnitSlot.h"
#include "core/GameError.h"
#include "turns/RunStateBuilder.h"
#include "turns/SavedBattleCheck.h"

namespace game::test {
namespace {

class RunStateBuilderTest : public RunStateFixture {
protected:
    // Makes a new builder for each call, so a test can change the tables between two builds.
    Value build(int code, int tier = 0, int boss = 0) { return RunStateBuilder(sysinfo).build(code, tier, boss); }
    static int band(const Value& runState, int tile) {
        // Integer division drops the last two digits, so 302 gives 300. Tests can then compare the
        // kind of ground without knowing which variant of it was chosen.
        return static_cast<int>(runState.get(RS::tiles).get(tile).toNumber()) / 100 * 100;
    }
};

TEST_F(RunStateBuilderTest, StoryFloorPutsEveryMarkerOnItsListAndGround) {
    useStoryLayout(0, smallLevel());
    const Value run = build(0, 0, 0);

    const Value core = run.get(UnitKind::building).get(0);
    EXPECT_EQ(core.get(UnitSlot::texture).asText(), "build015");
    EXPECT_EQ(core.get(UnitKey::site).toNumber(), 300);
    EXPECT_FALSE(core.get(UnitKey::state).isDefined()) << "buildings carry no status list";

    const Value boss = run.get(UnitKind::mob).get(0);
    EXPECT_EQ(boss.get(UnitSlot::texture).asText(), data().bosses.get(0).get(UnitSlot::texture).asText());
    EXPECT_EQ(boss.get(UnitKey::site).toNumber(), 283);
    const Value state = boss.get(UnitKey::state);
    // The same start as a summoned monster has: the first and last entries are 2 and the two
    // between are undefined.
    EXPECT_EQ(state.get(0).toNumber(), 2);
    EXPECT_FALSE(state.get(1).isDefined());
    EXPECT_FALSE(state.get(2).isDefined());
    EXPECT_EQ(state.get(3).toNumber(), 2);

    const Value hero = run.get(UnitKind::hero).get(0);
    EXPECT_EQ(hero.get(UnitSlot::texture).asText(), "hero000");
    EXPECT_TRUE(hero.get(UnitSlot::dormant).isTruthy()) << "heroes wait until the player comes near";
    EXPECT_EQ(run.get(UnitKind::neutral).get(0).get(UnitSlot::texture).asText(), "build009");
    EXPECT_EQ(run.get(UnitKind::heroBuilding).get(0).get(UnitSlot::texture).asText(), "build008");
    EXPECT_EQ(run.get(UnitKind::heroBuilding).get(1).get(UnitSlot::texture).asText(), "build010");
    EXPECT_EQ(run.get(UnitKind::grave).length(), 0u);

    // In a layout a marker takes the place of the ground code, so the builder has to decide what
    // lies under each unit. Only the band is compared.
    for (int tile : {300, 283, 301}) EXPECT_EQ(band(run, tile), Ground::player) << tile;
    for (int tile : {200, 201}) EXPECT_EQ(band(run, tile), Ground::neutral) << tile;
    for (int tile : {50, 51, 33, 34}) EXPECT_EQ(band(run, tile), Ground::heroes) << tile;
    EXPECT_EQ(run.get(RS::tiles).get(0).toNumber(), Ground::rock) << "rock keeps its value";
}

TEST_F(RunStateBuilderTest, BattleRecordHoldsEveryEntryTheBattleReads) {
    useStoryLayout(4, smallLevel());
    const Value rec = build(4, 2, 0).get(RS::record);
    EXPECT_EQ(rec.get(BR::levelCode).toNumber(), 4);
    EXPECT_EQ(rec.get(BR::tier).toNumber(), 2);
    EXPECT_EQ(rec.get(BR::boss).toNumber(), 0);
    EXPECT_EQ(decode(rec.get(BR::gold)), RunStateBuilder::startGold);
    for (int counted : {BR::heroGold, BR::lostPower, BR::playerPower, BR::heroPower, BR::killedPower,
                        BR::freeMonsters}) {
        // Decoding to 0 is not enough: these counters must already be stored encoded, which a
        // plain 0 would not be.
        EXPECT_TRUE(codec.isEncoded(rec.get(counted))) << counted;
        EXPECT_EQ(decode(rec.get(counted)), 0) << counted;
    }
    // The kill count and the turn are plain numbers instead, and strictEquals lets no other form
    // of them pass.
    EXPECT_TRUE(rec.get(BR::heroesKilled).strictEquals(Value(0)));
    EXPECT_TRUE(rec.get(BR::turn).strictEquals(Value(1)));
    EXPECT_FALSE(rec.get(BR::reinforcement).isDefined());
    // The record pairs a flag with the index of the core in the building list, which is 0 because
    // the core is placed first.
    EXPECT_FALSE(rec.get(BR::core).get(0).asBool()) << "the first core is the small one, type 15";
    EXPECT_EQ(rec.get(BR::core).get(1).toNumber(), 0);
    EXPECT_TRUE(rec.get(BR::watchedBuilding).get(0).asBool());
    EXPECT_EQ(rec.get(BR::watchedBuilding).get(1).toNumber(), 0) << "the stronghold is watched";
    EXPECT_EQ(rec.get(BR::freeMonsterTypes).length(), 0u);
    const double countdown = decode(rec.get(BR::rewardCountdown));
    // The countdown is checked as a range, both ends included, rather than as one value.
    EXPECT_GE(countdown, 8);
    EXPECT_LE(countdown, 12);
    EXPECT_TRUE(codec.isEncoded(rec.get(BR::rewardGate)));
}

TEST_F(RunStateBuilderTest, LevelWithoutStrongholdWatchesNoBuilding) {
    // The layout does hold a d10 marker, so not every such marker gives the battle a building to
    // watch. The record then reads false and -1.
    useStoryLayout(0, rockLayout({{300, "w"}, {283, "y"}, {40, "d10"}}));
    const Value watched = build(0).get(RS::record).get(BR::watchedBuilding);
    EXPECT_FALSE(watched.get(0).asBool());
    EXPECT_EQ(watched.get(1).toNumber(), -1);
}

TEST_F(RunStateBuilderTest, RelicBonusGoldIsAddedToTheStartingGold) {
    useStoryLayout(0, smallLevel());
    // The bonus is stored encoded like the gold it is added to, so 6 has to be encoded here and
    // the sum decoded below.
    data().bonusTotal = encode(6);
    EXPECT_EQ(decode(build(0).get(RS::record).get(BR::gold)), RunStateBuilder::startGold + 6);
}

TEST_F(RunStateBuilderTest, EncounterLevelUsesItsOwnLayout) {
    // Map 2 of the encounters answers to code 1002. Markers x17 and z3 both land on the hero list,
    // in tile order, and only the second is asked for its boss flag.
    data().basedatamap->encounterMaps.set(2, rockLayout({{300, "w"}, {283, "y"}, {60, "x17"}, {61, "z3"}}));
    const Value run = build(1002);
    EXPECT_EQ(run.get(RS::record).get(BR::levelCode).toNumber(), 1002);
    EXPECT_EQ(run.get(UnitKind::hero).get(0).get(UnitSlot::texture).asText(), "hero017");
    EXPECT_EQ(run.get(UnitKind::hero).get(1).get(UnitSlot::texture).asText(), "heroboss3");
    EXPECT_TRUE(run.get(UnitKind::hero).get(1).get(UnitSlot::boss).isTruthy());
}

TEST_F(RunStateBuilderTest, FirstChallengeGivesFreeMonstersTheirTilesAndTables) {
    // Tile 120 is listed before 100 on purpose for the order check below, and 101 is plain player
    // ground without a marker.
    data().basedatamap->challengeMaps.set(0, rockLayout({{300, "w"}, {283, "y"}, {120, "c"}, {100, "c"}, {101, Ground::player}}));
    const Value run = build(2000);
    const Value spawn = run.get(RS::spawnTiles);
    ASSERT_EQ(spawn.length(), 2u);
    EXPECT_EQ(spawn.get(0).toNumber(), 100) << "spawn tiles in tile order";
    EXPECT_EQ(spawn.get(1).toNumber(), 120);
    EXPECT_EQ(band(run, 100), Ground::neutral);

    const Value keys = run.get(RS::spawnKeys);
    const Value fits = run.get(RS::spawnFits);
    // The lookup takes two steps: the tile gives a key, and the key tells whether an ordinary
    // monster fits. It answers for tiles outside the spawn list too, as 101 shows.
    auto fitsOrdinary = [&](int tile) { return fits.get(keys.get(tile)).isTruthy(); };
    EXPECT_TRUE(fitsOrdinary(100));
    EXPECT_TRUE(fitsOrdinary(101));
    EXPECT_FALSE(fitsOrdinary(0)) << "rock is for rock walkers only";

    const Value types = run.get(RS::record).get(BR::freeMonsterTypes);
    ASSERT_EQ(types.length(), std::size(RunStateBuilder::freeMonsterTypes));
    // Each listed type must lead to a real record in the monster table.
    for (std::size_t i = 0; i < types.length(); ++i) EXPECT_TRUE(data().mobs.get(types.get(i)).isArray());
    EXPECT_EQ(run.get(RS::record).get(BR::levelCode).toNumber(), 2000);
}

TEST_F(RunStateBuilderTest, OtherChallengeGivesNoFreeMonsters) {
    // Map 1 answers to code 2001, which gets an empty list of free monster types.
    data().basedatamap->challengeMaps.set(1, smallLevel());
    EXPECT_EQ(build(2001).get(RS::record).get(BR::freeMonsterTypes).length(), 0u);
}

TEST_F(RunStateBuilderTest, TierStrengthensHeroesWithinWhatTheBoardShows) {
    struct Case {
        int tier;
        int hp, attack, defence;          // of the hero before
        int wantHp, wantAttack, wantDefence;
    };
    // Attack and defence gain one for each tier: 3 and 1 become 4 and 2 on tier 1, then 5 and 3 on
    // tier 2. HP are no flat gain, since 8 grow by 2 on tier 1 but 1 grows only by 1. In the last
    // row attack 8 would reach 10 and defence 9 would reach 11, and both stop at 9.
    const Case cases[] = {
        {0, 8, 3, 1, 8, 3, 1},
        {1, 8, 3, 1, 10, 4, 2},
        {2, 8, 3, 1, 12, 5, 3},
        {1, 1, 0, 0, 2, 1, 1},
        {2, 24, 8, 9, 26, 9, 9},  // capped at 26 HP and one glyph
    };
    for (const Case& c : cases) {
        // scaleForTier changes the record it is given, so each row works on a deep copy. Scaling
        // the table's own hero would carry over into the next row and into other battles.
        Value hero = data().deepCopy(data().basedatahero->heroes.get(0));
        hero.set(UnitSlot::maxHp, encode(c.hp));
        // Current and maximum HP start equal and must still be equal after scaling, so that a hero
        // enters the battle unhurt.
        hero.set(UnitSlot::hp, encode(c.hp));
        hero.set(UnitSlot::attack, encode(c.attack));
        hero.set(UnitSlot::defence, encode(c.defence));
        const double worth = number(hero, UnitSlot::worth);
        RunStateBuilder(sysinfo).scaleForTier(hero, c.tier);
        SCOPED_TRACE("tier " + std::to_string(c.tier) + " hp " + std::to_string(c.hp));
        EXPECT_EQ(number(hero, UnitSlot::maxHp), c.wantHp);
        EXPECT_EQ(number(hero, UnitSlot::hp), c.wantHp);
        EXPECT_EQ(number(hero, UnitSlot::attack), c.wantAttack);
        EXPECT_EQ(number(hero, UnitSlot::defence), c.wantDefence);
        EXPECT_EQ(number(hero, UnitSlot::worth), worth) << "the prize scales by tier on its own";
    }
}

TEST_F(RunStateBuilderTest, TierScalesTheHeroesOfTheBattle) {
    useStoryLayout(0, smallLevel());
    // Read before the build, so that the second check can tell whether scaling reached the table.
    const double base = number(data().basedatahero->heroes.get(0), UnitSlot::maxHp);
    EXPECT_GT(number(build(0, 2).get(UnitKind::hero).get(0), UnitSlot::maxHp), base);
    EXPECT_EQ(number(data().basedatahero->heroes.get(0), UnitSlot::maxHp), base) << "the table keeps its record";
}

TEST_F(RunStateBuilderTest, ChoicesThatDoNotExistAreRefused) {
    // Boss 1 is a valid number, so its row below can fail only because the player does not own it.
    sysinfo.playerData.get(L::bosses).set(1, Value());  // boss 1 is not owned
    struct Case {
        int code, tier, boss;
        const char* what;
    };
    // Besides the negative numbers, the rows take codes that belong to no map, such as 999 between
    // the story and the encounters, and tier 3, just above the highest tier built elsewhere here.
    const Case cases[] = {
        {-1, 0, 0, "code"}, {30, 0, 0, "code"},  {999, 0, 0, "code"}, {1018, 0, 0, "code"},
        {2002, 0, 0, "code"}, {0, -1, 0, "tier"}, {0, 3, 0, "tier"},   {0, 0, -1, "boss"},
        {0, 0, 6, "boss"},  {0, 0, 1, "boss 1"},
    };
    for (const Case& c : cases) {
        // A plain EXPECT_THROW would not look at the text. The message must name the choice at
        // fault, so that a bad tier is not reported as a bad code.
        try {
            build(c.code, c.tier, c.boss);
            ADD_FAILURE() << "built " << c.code << "/" << c.tier << "/" << c.boss;
        } catch (const core::GameError& error) {
            EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << error.what();
        }
    }
}

TEST_F(RunStateBuilderTest, BrokenLayoutsAreRefused) {
    // A layout needs exactly one w and one y. After the first three, each row keeps both and
    // spoils a single thing. The ground code 250 fails because only the remainders 0 to 4 occur
    // within a band.
    const Value broken[] = {
        rockLayout({{283, "y"}}),                           // no core
        rockLayout({{300, "w"}}),                           // no boss tile
        rockLayout({{300, "w"}, {301, "w"}, {283, "y"}}),  // two cores
        rockLayout({{300, "w"}, {283, "y"}, {5, "x99"}}),  // no such hero
        rockLayout({{300, "w"}, {283, "y"}, {5, "q"}}),    // unknown marker
        rockLayout({{300, "w"}, {283, "y"}, {5, "x"}}),    // a hero without its id
        rockLayout({{300, "w"}, {283, "y"}, {5, 250}}),    // no such ground code
    };
    for (const Value& tiles : broken) {
        useStoryLayout(0, tiles);
        EXPECT_THROW(build(0), core::GameError);
    }
}

TEST_F(RunStateBuilderTest, EveryLevelOfTheGameBuildsOnEveryTier) {
    // Without owning every boss, the builds below would be refused for the boss and never reach
    // the map.
    for (int boss = 0; boss < RunStateBuilder::bossCount; ++boss) own(L::bosses, boss, {0, 0, 0, 0});
    auto buildAll = [&](int base, const Value& maps) {
        for (std::size_t i = 0; i < maps.length(); ++i) {
            for (int tier = 0; tier < RunStateBuilder::tiers; ++tier) {
                const int code = base + static_cast<int>(i);
                SCOPED_TRACE("level " + std::to_string(code) + " tier " + std::to_string(tier));
                // The boss changes with the map index and starts again at 0 after the last one, so
                // the bosses are covered without building every level with each of them.
                const Value run = build(code, tier, static_cast<int>(i) % RunStateBuilder::bossCount);
                EXPECT_GT(run.get(UnitKind::hero).length(), 0u);
                EXPECT_GT(run.get(UnitKind::heroBuilding).length(), 0u) << "a level is won by taking these";
                // An empty text means that the check found nothing wrong. This holds builder and
                // check together: a rule tightened in one and not in the other shows up here.
                EXPECT_EQ(SavedBattleCheck(sysinfo).problem(run), "") << "a battle saved at its start can be resumed";
                for (int t = 0; t < RS::tileCount; ++t) {
                    const int value = static_cast<int>(run.get(RS::tiles).get(t).toNumber());
                    // An ASSERT returns from the lambda alone, so a bad tile ends this list of
                    // maps while the lists after it are still built.
                    ASSERT_TRUE(value == Ground::rock || (value % 100 <= 4 && value >= Ground::player && value < Ground::rock))
                        << value;
                }
            }
        }
    };
    // Each base has to match the code range of its map list, since the builder finds the map from
    // the code.
    buildAll(0, data().basedatamap->storyMaps);
    buildAll(1000, data().basedatamap->encounterMaps);
    buildAll(2000, data().basedatamap->challengeMaps);
}

}  // namespace
}  // namespace game::test
