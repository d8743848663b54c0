#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basedata/BaseDataFloor.h"
#include "basedata/BaseDataFixture.h"
#include "basedata/BaseDataMap.h"
#include "basedata/UnitSlot.h"

namespace game::test {
namespace {

using BaseDataFloorTest = BaseDataFixture;

TEST_F(BaseDataFloorTest, FirstClearPrizesByFloor) {
    const Value rewards = data().floorReward;
    ASSERT_EQ(rewards.length(), 30u);
    for (int absent : {1, 6, 16, 20, 27}) EXPECT_FALSE(rewards.get(absent).isDefined()) << absent;
    EXPECT_EQ(rewards.get(0), Value(3));
    EXPECT_EQ(rewards.get(3), Value(-1));
    EXPECT_EQ(rewards.get(5), Value(-2));
    EXPECT_EQ(rewards.get(11), Value(111));
    EXPECT_EQ(rewards.get(29), Value(-2));

    // The monsters won on first clears are, in floor order, the first twelve of the unit list.
    Value monsters = Value::array();
    for (std::size_t f = 0; f < 30; ++f) {
        const Value r = rewards.get(f);
        if (r.isNumber() && r.asInt() >= 0 && r.asInt() < 100) monsters.push(r);
    }
    ASSERT_EQ(monsters.length(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(monsters.get(i), data().mobOrder.get(i)) << i;
}

TEST_F(BaseDataFloorTest, ListsOfEveryFloor) {
    ASSERT_EQ(data().floorUnits.length(), 30u);
    ASSERT_EQ(data().floorBuildings.length(), 30u);
    ASSERT_EQ(data().floorCounts.length(), 30u);
    EXPECT_EQ(data().floorUnits.get(0), Value::array({0, 0}));
    EXPECT_EQ(data().floorUnits.get(29).length(), 26u);
    EXPECT_EQ(data().floorBuildings.get(0), Value::array());
    EXPECT_EQ(data().floorBuildings.get(5), Value::array({108}));
    EXPECT_EQ(data().floorBuildings.get(29), Value::array({113, 106, 117, 118, 112, 108}));
    EXPECT_EQ(data().floorPick, Value::array({18, 17, 13, 12}));
    EXPECT_EQ(data().floorCounts.get(0), Value(5));
    EXPECT_EQ(data().floorCounts.get(6), Value(8));
    EXPECT_EQ(data().floorCounts.get(29), Value(24));
    for (int f = 0; f < 30; ++f) {
        // Every hero of a floor's list is one the roster has.
        for (int id : BaseDataFloor::startHeroes(f)) EXPECT_LE(id, 26) << f;
    }
}

// The buildings the heroes must lose on a floor, measured in hits of the first
// fighter at level 0: the floor table's buildings and the camps of the floor's map.
// The count never falls from one floor to the next and grows by at most a dozen
// hits a floor (docs/balance.md), so that no floor asks for a wall of HP at once.
TEST_F(BaseDataFloorTest, TheHeroBuildingsToughenAStepAtATime) {
    constexpr int kMostNewHits = 12;
    constexpr int kCamp = 10;
    const Value fighter = data().mobBase.get(data().floorReward.get(0).asInt());  // floor 1's prize
    const int attack = static_cast<int>(number(fighter, UnitSlot::attack));
    auto hitsToFell = [&](int building) {
        const Value record = data().buildBase.get(building);
        const int damage = std::max(1, attack - static_cast<int>(number(record, UnitSlot::defence)));
        const int hp = static_cast<int>(number(record, UnitSlot::maxHp));
        return (hp + damage - 1) / damage;
    };
    int before = 0;
    for (int floor = 0; floor < BaseDataFloor::floors; ++floor) {
        int hits = 0;
        for (int unitId : BaseDataFloor::heroBuildings(floor)) hits += hitsToFell(unitId - 100);
        const Value tiles = data().basedatamap->storyMaps.get(floor);
        for (std::size_t t = 0; t < tiles.length(); ++t) {
            if (tiles.get(t) == Value("d" + std::to_string(kCamp))) hits += hitsToFell(kCamp);
        }
        EXPECT_GE(hits, before) << "floor " << floor + 1;
        EXPECT_LE(hits - before, kMostNewHits) << "floor " << floor + 1 << ": " << before << " hits, then " << hits;
        before = hits;
    }
}

TEST_F(BaseDataFloorTest, RelicBonusStartsAtItsBase) {
    EXPECT_EQ(decode(data().bonusTotal), decode(data().bonusBase));
    EXPECT_FALSE(data().bonusTotal.sameRef(data().bonusBase));
}

}  // namespace
}  // namespace game::test
