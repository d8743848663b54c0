#pragma once

#include <array>
#include <optional>

#include "basedata/RuleConstants.h"
#include "data/PlayerDataLayout.h"

namespace game {

// What each of the shop's 24 slots is: the kinds by slot number, the floor that
// unlocks each one-time good, the unit a good grants and previews.
struct ShopCatalogue {
    static constexpr int kSlots = 24;
    static constexpr int kColumns = 6;
    static constexpr int kItems = 5;         // consumables 0-4, counted in player data [8]
    static constexpr int kAdvertSlot = 5;
    static constexpr int kFirstGood = 6;
    static constexpr int kLastGood = 17;
    static constexpr int kPageLimitGood = 16;
    static constexpr int kRelicGood = 17;
    static constexpr int kExchange = 18;
    static constexpr int kFirstUnitGood = 6;
    static constexpr int kLastUnitGood = 15;
    static constexpr int kFirstBossGood = 12;
    static constexpr int kReviveItem = PlayerDataLayout::reviveItem;
    static constexpr int kRecoveryItem = PlayerDataLayout::recoveryItem;

    static bool isItem(int slot) { return slot >= 0 && slot < kItems; }
    static bool isGood(int slot) { return slot >= kFirstGood && slot <= kLastGood; }
    static bool isUnitGood(int slot) { return slot >= kFirstUnitGood && slot <= kLastUnitGood; }

    // The story floor (counted from 0) that must be open before a good can be bought.
    static int unlockingFloor(int good) {
        constexpr std::array<int, kLastGood - kFirstGood + 1> floors = {2, 10, 18, 8, 15, 11, 3, 6, 13, 17, 9, 4};
        return floors[good - kFirstGood];
    }

    // The unit a good of slots 6-15 grants and the info button previews.
    struct Unit {
        int id;         // monster id or boss index
        bool isBoss;
        int entry;      // where the grant goes in player data [5] (monsters) or [4] (bosses)
        std::optional<int> companion;  // a second monster entry granted with it
    };
    static Unit unitOf(int good) {
        using namespace rule;
        constexpr std::array<Unit, kLastUnitGood - kFirstUnitGood + 1> units = {{
            {16, false, K7, std::nullopt},
            {17, false, K8, std::nullopt},
            {12, false, K9, std::nullopt},
            {1, false, K3, std::nullopt},
            {13, false, K10, K11},
            {14, false, K12, std::nullopt},
            {4, true, K5, std::nullopt},
            {2, true, K2, std::nullopt},
            {3, true, K4, std::nullopt},
            {5, true, K6, std::nullopt},
        }};
        return units[good - kFirstUnitGood];
    }
};

}  // namespace game
