#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "heroes/HeroFixture.h"

namespace game::test {
namespace {

using core::Value;

// A stronghold at tile 40 (row 2, column 6) whose menu offers the recruit, the
// archer, the squire and the scout. Left of it is rock, right of it a monster, so
// only the tiles above (23) and below (57) are free.
class HeroCommanderTest : public HeroFixture {
protected:
    static constexpr int kStronghold = 40;

    void SetUp() override {
        HeroFixture::SetUp();
        battleRecord().set(0, 0);  // floor 1: its heroes are recruits, worth 2
        battleRecord().set(1, 0);
        battleRecord().set(14, 1);
        rock(kStronghold - 1);
        put(kMobs, kStronghold + 1, monster(6));
        Value stronghold = record("build008", {{UnitSlot::hp, 14}, {UnitSlot::maxHp, 14}});
        stronghold.set(UnitSlot::buildMenu, Value::array({0, 1, 15, 26, 106}));
        building = put(kHeroBuildings, kStronghold, stronghold);
    }
    Value battleRecord() const { return sysinfo.runState.get(kRecord); }
    void gold(double amount) { battleRecord().set(4, encode(amount)); }
    double gold() const { return decode(battleRecord().get(4)); }
    std::vector<Value> heroes() const {
        std::vector<Value> found;
        const Value list = sysinfo.runState.get(kHeroes);
        for (std::size_t i = 0; i < list.length(); ++i) {
            if (list.get(i).isArray()) found.push_back(list.get(i));
        }
        return found;
    }

    HeroCommander commander;
    int building = 0;
};

TEST_F(HeroCommanderTest, OffersOnlyTheMenusHeroesNoStrongerThanTheLevelsOwn) {
    // Floor 1 starts with recruits (worth 6): the squire (9) waits for later floors,
    // and the menu's building id is no hero.
    EXPECT_EQ(HeroCommander::offers(sysinfo, building), (std::vector<int>{0, 1, 26}));
}

TEST_F(HeroCommanderTest, TheTurnsPurchaseStandsOnAFreeTileBesideItsBuilding) {
    gold(9);
    commander.placeUnit(sparr, sysinfo, img);
    const std::vector<Value> sent = heroes();
    ASSERT_EQ(sent.size(), 1u) << "one hero a turn";
    EXPECT_EQ(sent[0].get(UnitKey::site).toNumber(), kStronghold - 17) << "not on the rock, not on the monster";
    EXPECT_EQ(sent[0].get(UnitSlot::texture).asText(), "hero000");
    EXPECT_FALSE(sent[0].get(UnitSlot::dormant).isDefined()) << "sent to fight, awake";
    EXPECT_EQ(gold(), 3);
    EXPECT_TRUE(board().heroSites.contains(kStronghold - 17));
    EXPECT_EQ(decode(battleRecord().get(9)), 6) << "its worth joins the heroes' power";
    EXPECT_TRUE(sparr.get("herostage0")) << "it is drawn on the board";
}

TEST_F(HeroCommanderTest, AWaveSpendsWhileGoldAndRoomLast) {
    gold(15);
    commander.reinforce(sparr, sysinfo, img);
    std::set<int> tiles;
    for (const Value& hero : heroes()) tiles.insert(static_cast<int>(hero.get(UnitKey::site).toNumber()));
    EXPECT_EQ(tiles, (std::set<int>{kStronghold - 17, kStronghold + 17})) << "two free tiles, two heroes";
    EXPECT_EQ(gold(), 3) << "what finds no room is not spent";
}

TEST_F(HeroCommanderTest, NothingIsBoughtWithoutTheGoldOrTheRoom) {
    gold(1);
    commander.reinforce(sparr, sysinfo, img);
    EXPECT_TRUE(heroes().empty());
    EXPECT_EQ(gold(), 1);

    gold(10);
    rock(kStronghold - 17);
    put(kHeroes, kStronghold + 17, heroRecord(1, 1, 2, 3));
    commander.reinforce(sparr, sysinfo, img);
    EXPECT_EQ(heroes().size(), 1u) << "only the hero that stood there";
    EXPECT_EQ(gold(), 10);
}

TEST_F(HeroCommanderTest, TheTierStrengthensASentHeroAsItDoesTheLevelsOwn) {
    battleRecord().set(1, 2);
    gold(6);
    commander.placeUnit(sparr, sysinfo, img);
    ASSERT_EQ(heroes().size(), 1u);
    EXPECT_EQ(decode(heroes()[0].get(UnitSlot::maxHp)), 6) << "4 and a half of it";
    EXPECT_EQ(decode(heroes()[0].get(UnitSlot::hp)), 6);
    EXPECT_EQ(decode(heroes()[0].get(UnitSlot::attack)), 4);
}

TEST_F(HeroCommanderTest, AChallengesWaveIsPaidByTheTurn) {
    battleRecord().set(0, 2001);
    battleRecord().set(14, 4);
    gold(0);
    commander.reinforce(sparr, sysinfo, img);
    const double spent = 4 - gold();
    double worth = 0;
    for (const Value& hero : heroes()) worth += decode(hero.get(UnitSlot::worth));
    EXPECT_EQ(spent, worth) << "gold of the turn's number, spent on heroes";
}

}  // namespace
}  // namespace game::test
