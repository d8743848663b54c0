#include "data/PlayerDataUpgrade.h"

#include "basedata/RuleConstants.h"
#include "platform/store/Store.h"
#include "tables/Sysinfo.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "tables/SystemCore.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

constexpr int kPageLimitSlot = 16;   // the shop's good that opens more encounter pages
constexpr int kFirstMarkSlot = 5;    // sold-out marks stand at shop slots 5..23
constexpr int kLastMarkSlot = 23;
constexpr int kLastBuilding = 19;

Value zeros(int count) {
    Value list = Value::array();
    for (int i = 0; i < count; ++i) list.push(0);
    return list;
}

}  // namespace

PlayerDataUpgrade::PlayerDataUpgrade(Sysinfo& sysinfo)
    : sysinfo_(sysinfo), codec_(*sysinfo.codec), copies_(sysinfo) {}

void PlayerDataUpgrade::run() {
    const platform::Store::Hold oneWrite(*sysinfo_.system->store);
    addEncounterListPosition();
    addPageLimits();
    rebuildSoldOutMarks();
    addCompanionEntry();
    addChallengeListPosition();
    addSecondCurrency();
    addChallengePrizeList();
    unlockLastBuilding();
    grantFloorMonster(19, 8);   // floor 20's first-clear reward
    grantFloorMonster(23, 2);   // floor 24's first-clear reward
    grantSecondCurrency();
}

bool PlayerDataUpgrade::absent(int sub, int entry) const {
    return !copies_.working().get(sub).get(entry).isPresent();
}

Value PlayerDataUpgrade::startLevels(int monster) const {
    return sysinfo_.data->mobSkillStart.get(monster).deepCopy();
}

// Saves from before the encounter levels existed: their stars and tiers start over.
void PlayerDataUpgrade::addEncounterListPosition() {
    if (!absent(L::scalars, L::encounterPosition)) return;
    copies_.write(L::scalars, L::encounterPosition, 0);
    copies_.replace(L::encounterStars, zeros(L::levels));
    copies_.replace(L::encounterTiers, zeros(L::levels));
    copies_.save();
}

void PlayerDataUpgrade::addPageLimits() {
    if (!absent(L::scalars, L::storyPageLimit)) return;
    copies_.write(L::scalars, L::storyPageLimit, codec_.TakeButton(rule::storyPageLimit));
    copies_.write(L::scalars, L::encounterPageLimit, codec_.TakeButton(rule::upgradeEncounterPageLimit));
    copies_.save();
}

// Saves from before the sold-out marks: the page-limit good counts as bought when the
// encounter list already has more pages, and the unit goods as bought when owned.
void PlayerDataUpgrade::rebuildSoldOutMarks() {
    if (!absent(L::shop, kPageLimitSlot)) return;
    if (codec_.ButtontoUse(copies_.working().get(L::scalars).get(L::encounterPageLimit)) == 0) return;
    const auto mark = [this](int slot) { copies_.write(L::shop, slot, codec_.TakeButton(rule::soldOutMarker)); };
    mark(kPageLimitSlot);
    for (int slot = kFirstMarkSlot; slot <= kLastMarkSlot; ++slot) {
        if (slot != kPageLimitSlot) copies_.write(L::shop, slot, Value());
    }
    if (owns(L::bosses, 2)) mark(13);
    if (owns(L::bosses, 3)) mark(14);
    if (owns(L::monsters, 1)) mark(9);
    if (owns(L::monsters, 14)) mark(11);
    if (owns(L::monsters, 17)) mark(7);
    copies_.save();
}

// Monster 13's tracks 1 and 2 live in entry 18; saves from before that get its start levels.
void PlayerDataUpgrade::addCompanionEntry() {
    if (absent(L::monsters, 13) || !absent(L::monsters, rule::companionEntry)) return;
    copies_.write(L::monsters, rule::companionEntry, startLevels(rule::companionEntry));
    copies_.save();
}

void PlayerDataUpgrade::addChallengeListPosition() {
    if (!absent(L::scalars, L::challengePosition)) return;
    copies_.write(L::scalars, L::challengePosition, 0);
    copies_.replace(L::challengeBest, zeros(L::levels));
    copies_.save();
}

// A plain 0, not an encoded one: the grant below replaces it in the same pass.
void PlayerDataUpgrade::addSecondCurrency() {
    if (!absent(L::scalars, L::secondCurrency)) return;
    copies_.write(L::scalars, L::secondCurrency, 0);
    copies_.replace(L::challengeBest, zeros(L::levels));
    copies_.save();
}

void PlayerDataUpgrade::addChallengePrizeList() {
    if (copies_.working().get(L::challengePrizes).isPresent()) return;
    copies_.replace(L::challengePrizes, Value::array(L::levels));
    copies_.save();
}

void PlayerDataUpgrade::unlockLastBuilding() {
    if (!absent(L::buildings, kLastBuilding)) return;
    copies_.write(L::buildings, kLastBuilding, codec_.TakeButton(rule::buildingUnlockMarker));
    copies_.save();
}

// Floors whose first-clear reward came after the save: a player who won the floor gets it.
void PlayerDataUpgrade::grantFloorMonster(int floor, int monster) {
    if (!(copies_.working().get(L::storyStates).get(floor).toNumber() > 0) || owns(L::monsters, monster)) return;
    copies_.write(L::monsters, monster, startLevels(monster));
    copies_.save();
}

// The one-off grant of the second currency, by the story floors cleared at a higher
// tier. It replaces the balance rather than adding to it.
void PlayerDataUpgrade::grantSecondCurrency() {
    if (!absent(L::scalars, L::grantMark)) return;
    copies_.write(L::scalars, L::grantMark, 0);
    double total = rule::secondCurrencyBase;
    const Value tiers = copies_.working().get(L::storyTiers);
    for (int floor = 0; floor < L::levels; ++floor) {
        if (tiers.get(floor).toNumber() >= rule::secondCurrencyThreshold) {
            total = codec_.O0OO(total, rule::secondCurrencyPerFloor);
        }
    }
    copies_.write(L::scalars, L::secondCurrency, codec_.TakeButton(total));
    copies_.save();
}

}  // namespace game
