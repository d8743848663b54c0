#include "turns/SavedBattle.h"

#include "core/ValueJson.h"
#include "data/DataFixture.h"
#include "support/EverythingOwned.h"
#include "support/LargestBattle.h"
#include "tables/RunStateLayout.h"
#include "turns/SavedBattleCheck.h"

namespace game::test {
namespace {

using core::Value;

// The largest battle the board holds, and beside it a refused one of the same size,
// kept aside: the most a store of the game carries. Both are written and read back
// whole on the next start, and the battle can be continued.
TEST_F(DataFixture, TheLargestBattleIsWrittenAndReadBack) {
    ownEverything(sysinfo);
    const Value run = LargestBattle::build(sysinfo);
    for (int list : UnitKind::boardOrder) ASSERT_EQ(run.get(list).length(), 357u) << "list " << list;
    ASSERT_GT(LargestBattle::records(run), 300u) << "every tile but the rock is held";
    ASSERT_EQ(SavedBattleCheck(sysinfo).problem(run), "");

    store().data().set(SavedBattle::kKey, sysinfo.data->deepCopy(run));
    store().data().set(SavedBattle::kAsideKey, sysinfo.data->deepCopy(run));
    ASSERT_TRUE(store().flush());
    // Room for records that gain slots in play.
    ASSERT_LE(4 * 2 * LargestBattle::savedEntries(run), core::ValueJson::kEntryBudget);

    stores = openStores();
    platform::Store& next = stores->open(kMainStore);
    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(next.data().get(SavedBattle::kKey), run);
    EXPECT_EQ(next.data().get(SavedBattle::kAsideKey), run);
    sysinfo.system->store = &next;
    EXPECT_TRUE(SavedBattle(sysinfo).resumable());
}

}  // namespace
}  // namespace game::test
