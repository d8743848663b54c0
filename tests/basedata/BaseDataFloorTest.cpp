#include <gtest/gtest.h>

#include "basedata/BaseDataFloor.h"
#include "basedata/BaseDataFixture.h"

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
    EXPECT_EQ(data().floorBuildings.get(5), Value::array({108, 108}));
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

TEST_F(BaseDataFloorTest, RelicBonusStartsAtItsBase) {
    EXPECT_EQ(decode(data().bonusTotal), decode(data().bonusBase));
    EXPECT_FALSE(data().bonusTotal.sameRef(data().bonusBase));
}

}  // namespace
}  // namespace game::test
