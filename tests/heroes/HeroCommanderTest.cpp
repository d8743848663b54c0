/*
 * Exercises how HeroCommander turns the heroes' gold into new heroes beside a building that offers
 * them. The fixture begins a level and remembers how long its hero list is, so that whatever is
 * appended later counts as sent during the test. The purchase tests then set the gold, let the
 * commander buy for a turn or for a whole wave, and compare the new heroes with the gold left,
 * both read back from the shared battle state.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "heroes/HeroCommander.h"
#include "heroes/HeroUnits.h"

namespace game::test {
namespace {

using core::Value;

// Floor 1, its one hero a recruit in the far corner, and a stronghold at tile 40 (row 2,
// column 6) whose menu offers the recruit, the archer, the squire and the scout. Left
// of it is rock, right of it a monster, so only the tiles above (23) and below (57) are free.
class HeroCommanderTest : public BattleBoard, protected HeroUnits {
protected:
    static constexpr int kStronghold = 40;

    HeroCommanderTest() : BattleBoard(field()) {}
    void SetUp() override {
        BattleBoard::SetUp();
        level(0, 0, {{0, "x0"}});
        // Counted once the level has its own heroes and before a test adds one; taken later, a
        // sent hero would pass for one of the level's.
        levelHeroes = static_cast<int>(sysinfo.runState.get(UnitKind::hero).length());
        rock(kStronghold - 1);
        put(UnitKind::mob, kStronghold + 1, monster(6));
        Value stronghold = record("build008", {{UnitSlot::hp, 14}, {UnitSlot::maxHp, 14}});
        // Id 106 is the building and 15 the squire, so the menu holds one entry to drop for its
        // kind and one for its strength.
        stronghold.set(UnitSlot::buildMenu, Value::array({0, 1, 15, 26, 106}));
        building = put(UnitKind::heroBuilding, kStronghold, stronghold);
    }
    // Gold and power are kept encoded in the record, while tier, turn and level code are set as
    // plain numbers.
    void gold(double amount) { battleRecord().set(BR::heroGold, encode(amount)); }
    double gold() const { return heroGold(); }
    // The heroes sent since the battle began.
    std::vector<Value> heroes() const {
        std::vector<Value> found;
        const Value list = sysinfo.runState.get(UnitKind::hero);
        // New heroes are appended, so the walk starts at the first index past the level's own.
        for (std::size_t i = levelHeroes; i < list.length(); ++i) {
            // A unit under removal leaves a number in its place, which is no hero.
            if (list.get(i).isArray()) found.push_back(list.get(i));
        }
        return found;
    }

    HeroCommander commander;
    int building = 0;
    int levelHeroes = 0;
};

TEST_F(HeroCommanderTest, OffersOnlyTheMenusHeroesNoStrongerThanTheLevelsOwn) {
    // Floor 1 starts with recruits (worth 6): the squire (9) waits for later floors,
    // and the menu's building id is no hero.
    EXPECT_EQ(HeroCommander::offers(sysinfo, building), (std::vector<int>{0, 1, 26}));
}

TEST_F(HeroCommanderTest, TheTurnsPurchaseStandsOnAFreeTileBesideItsBuilding) {
    gold(9);
    // The level's recruit already counts here, so only the growth of 6 belongs to the purchase.
    const double powerBefore = decode(battleRecord().get(BR::heroPower));  // the level's recruit
    commander.placeUnit(sparr, sysinfo, img);
    const std::vector<Value> sent = heroes();
    ASSERT_EQ(sent.size(), 1u) << "one hero a turn";
    EXPECT_EQ(sent[0].get(UnitKey::site).toNumber(), kStronghold - 17) << "not on the rock, not on the monster";
    EXPECT_EQ(sent[0].get(UnitSlot::texture).asText(), "hero000");
    EXPECT_FALSE(sent[0].get(UnitSlot::dormant).isDefined()) << "sent to fight, awake";
    EXPECT_EQ(gold(), 3);
    EXPECT_TRUE(board().heroSites.contains(kStronghold - 17));
    EXPECT_EQ(decode(battleRecord().get(BR::heroPower)), powerBefore + 6) << "its worth joins the heroes' power";
    // The first hero sent gets the old list length as its index, and its drawing is named after
    // that.
    EXPECT_TRUE(sparr.get("herostage" + std::to_string(levelHeroes))) << "it is drawn on the board";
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

    // Ten gold would pay for a recruit at 6, so now the rock above and the hero below are what
    // stops the purchase.
    gold(10);
    rock(kStronghold - 17);
    // This hero also lands behind the level's own, so heroes() counts it although it was not
    // bought.
    put(UnitKind::hero, kStronghold + 17, heroRecord(1, 1, 2, 3));
    commander.reinforce(sparr, sysinfo, img);
    EXPECT_EQ(heroes().size(), 1u) << "only the hero that stood there";
    EXPECT_EQ(gold(), 10);
}

TEST_F(HeroCommanderTest, TheTierStrengthensASentHeroAsItDoesTheLevelsOwn) {
    battleRecord().set(BR::tier, 2);
    gold(6);
    commander.placeUnit(sparr, sysinfo, img);
    ASSERT_EQ(heroes().size(), 1u);
    EXPECT_EQ(decode(heroes()[0].get(UnitSlot::maxHp)), 6) << "4 and a half of it";
    EXPECT_EQ(decode(heroes()[0].get(UnitSlot::hp)), 6);
    EXPECT_EQ(decode(heroes()[0].get(UnitSlot::attack)), 4);
}

TEST_F(HeroCommanderTest, AChallengesWaveIsPaidByTheTurn) {
    battleRecord().set(BR::levelCode, 2001);
    battleRecord().set(BR::turn, 4);
    gold(0);
    commander.reinforce(sparr, sysinfo, img);
    // The turn's pay of 4 goes into an empty purse, so whatever is missing from 4 was spent.
    const double spent = 4 - gold();
    double worth = 0;
    for (const Value& hero : heroes()) worth += decode(hero.get(UnitSlot::worth));
    EXPECT_EQ(spent, worth) << "gold of the turn's number, spent on heroes";
}

}  // namespace
}  // namespace game::test
