/*
 * Checks the building table of a started game: what the twenty base records hold, which menus and
 * successors link them, and how working records are derived from them. The base records act as the
 * reference throughout. The last test derives all records, then one, and compares content and
 * identity separately, because a derived record must equal its base without being the same object.
 */
#include <gtest/gtest.h>

#include "basedata/BaseDataBuild.h"
#include "basedata/BaseDataFixture.h"
#include "basedata/UnitSlot.h"

namespace game::test {
namespace {

using S = UnitSlot;

class BaseDataBuildTest : public BaseDataFixture {
protected:
    Value base(int b) { return data().buildBase.get(b); }
};

TEST_F(BaseDataBuildTest, RecordsCarryTheirRoles) {
    ASSERT_EQ(data().buildNames.length(), 20u);
    EXPECT_EQ(data().buildNames.get(0), Value("build000"));
    EXPECT_EQ(data().buildNames.get(19), Value("build019"));
    const int ranges[] = {3, 1, 1, 1, 1, 1, 3, 1, 3, 1, 1, 3, 1, 1, 3, 3, 1, 1, 1, 1};
    for (int b = 0; b < 20; ++b) {
        const Value record = base(b);
        SCOPED_TRACE(b);
        ASSERT_EQ(record.length(), static_cast<std::size_t>(S::count));
        EXPECT_EQ(record.get(S::texture), data().buildNames.get(b));
        EXPECT_EQ(record.get(S::range), Value(ranges[b]));
        EXPECT_EQ(record.get(S::canMove), Value(false));
        EXPECT_FALSE(record.get(S::worth).isDefined());        // never in the power sums
        EXPECT_FALSE(record.get(S::activeSkills).isDefined());
        EXPECT_EQ(number(record, S::hp), number(record, S::maxHp));

        // These five have no action-point slots whatsoever: undefined, not zero. The comparison of
        // the two starting values below therefore has to skip them.
        const bool idle = b == 1 || b == 2 || b == 9 || b == 10 || b == 19;
        for (int slot : {S::actionsPerTurn, S::actionPoints, S::maxActionPoints}) {
            EXPECT_EQ(record.get(slot).isDefined(), !idle) << slot;
        }
        if (!idle) {
            EXPECT_EQ(number(record, S::actionsPerTurn), number(record, S::actionPoints));
        }
        EXPECT_EQ(record.get(S::tableValue).isDefined(), b != 19);
        EXPECT_EQ(record.get(S::critProof).isDefined(), b == 8 || b == 11);
    }
}

TEST_F(BaseDataBuildTest, MenusAndSuccessors) {
    EXPECT_EQ(base(2).get(S::buildMenu), Value::array({103, 105, 100, 107, 104}));
    EXPECT_EQ(base(8).get(S::buildMenu), Value::array({0, 1, 15, 26}));
    EXPECT_EQ(base(15).get(S::buildMenu), Value::array({3, 5, 0, 16, 111}));
    EXPECT_EQ(base(19).get(S::buildMenu), Value::array({119}));
    for (int b : {0, 1, 9, 16}) EXPECT_FALSE(base(b).get(S::buildMenu).isDefined()) << b;

    for (int b : {0, 3, 4, 5, 7}) EXPECT_EQ(base(b).get(S::successor), Value(2)) << b;
    EXPECT_EQ(base(1).get(S::successor), Value(-1));  // sellable, and leaves the tile empty
    // Undefined is a different answer from the -1 of building 1, so code that reads a successor
    // must tell the two apart.
    for (int b : {2, 6, 8, 9, 10, 11, 15, 19}) EXPECT_FALSE(base(b).get(S::successor).isDefined()) << b;
}

TEST_F(BaseDataBuildTest, DerivedRecordsAreFreshCopies) {
    BaseDataBuild& table = *data().basedatabuild;
    table.deriveBuilds(sysinfo);
    for (int b = 0; b < 20; ++b) {
        EXPECT_EQ(data().builds.get(b), base(b)) << b;
        EXPECT_FALSE(data().builds.get(b).sameRef(base(b))) << b;
    }
    // If the derived record shared its array with the base, the base price would become 1 as well.
    data().builds.get(3).set(S::price, encode(1));
    EXPECT_NE(number(base(3), S::price), 1);

    const Value kept = data().builds.get(4);
    // With an index only that record is rebuilt: 3 loses the price of 1 written above, while 4
    // must still be the very object held in kept.
    table.deriveBuilds(sysinfo, 3);
    EXPECT_EQ(data().builds.get(3), base(3));
    EXPECT_TRUE(data().builds.get(4).sameRef(kept));
}

}  // namespace
}  // namespace game::test
