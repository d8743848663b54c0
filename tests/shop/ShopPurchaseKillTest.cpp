/*
 * Records the disk states a purchase passes through, restarts the game from each one and compares
 * the player data with that from before and after the purchase. The recording disk goes in ahead
 * of the boot, and restart() loads a single recorded state through a scratch folder. Player data
 * that matches neither side means the purchase reached the disk in parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shop/ShopCatalogue.h"
#include "shop/ShopFixture.h"
#include "shop/ShopGrid.h"
#include "support/KillPoints.h"

namespace game::test {
namespace {

// The game on a disk that notes every state a kill could leave it in, with money
// enough for everything the shop sells.
class ShopPurchaseKillTest : public ShopFixture {
protected:
    void SetUp() override {
        media.files = points;
        ShopFixture::SetUp();
        boot();
        openAllFloors();
        hold(L::scalars, L::firstCurrency, 100000);
        hold(L::scalars, L::secondCurrency, 100000);
        // The raised balances must be on disk before the first purchase, or its starting state
        // would lack the money.
        store().flush();
    }
    void TearDown() override {
        ShopFixture::TearDown();
        std::filesystem::remove_all(scratch);
    }
    core::Value restart(const KillPoints::Disk& disk) { return points->restart(disk, scratch).get("playdata"); }

    const std::shared_ptr<KillPoints> points = std::make_shared<KillPoints>(folder, kMain);
    const std::filesystem::path scratch = folder.string() + "-restart";
};

TEST_F(ShopPurchaseKillTest, AKillAtAnyStepOfAPurchaseLeavesThePlayerDataOfBeforeOrOfAfter) {
    for (int slot = 0; slot <= ShopCatalogue::kExchange; ++slot) {
        if (slot == ShopCatalogue::kAdvertSlot) continue;
        if (ShopCatalogue::isGood(slot) && ShopGrid::soldOut(sysinfo(), slot)) continue;  // owned from the start
        SCOPED_TRACE("shop slot " + std::to_string(slot));
        // The last recorded state is the disk as it stands now, from which this purchase starts.
        const core::Value before = restart(points->take().back());
        shop().buySlot(img(), sysinfo(), sparr(), slot);
        const std::vector<KillPoints::Disk> disks = points->take();
        const core::Value after = restart(disks.back());
        // Without this check a purchase that saved nothing would pass, as its states would all
        // equal before.
        ASSERT_NE(after, before) << "the purchase is saved";
        ASSERT_EQ(after, saved()) << "whole";
        for (std::size_t kill = 0; kill < disks.size(); ++kill) {
            SCOPED_TRACE("killed before step " + std::to_string(kill + 1) + " of " + std::to_string(disks.size()));
            const core::Value found = restart(disks[kill]);
            EXPECT_TRUE(found == before || found == after);
        }
    }
}

}  // namespace
}  // namespace game::test
