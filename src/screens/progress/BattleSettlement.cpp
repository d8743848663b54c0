/*
 * Turns the record of a won battle into star, tier and score records, prizes and the pictures of
 * the win panel. settle picks one of three paths by the kind of level code. The story and
 * encounter paths update their records first and then let payByBox choose the payment, while the
 * challenge path pays directly. The box face is shared state, not just decoration: the tier prizes
 * set it and payByBox reads it back, with prizeKind deciding what a closed box holds. Records must
 * therefore be settled before the box is paid.
 */
#include "screens/progress/BattleSettlement.h"

#include <cmath>
#include <vector>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "core/GameError.h"
#include "core/Random.h"
#include "data/BigInt.h"
#include "data/CountCaps.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/store/Store.h"
#include "screens/progress/GemPrize.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "shop/Shop.h"
#include "tables/Img.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "tables/LevelCode.h"
#include "tables/RunStateLayout.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

constexpr const char* kStars = "winstart";
constexpr const char* kStarPictures[] = {"image010", "image011", "image000"};  // 1, 2, 3 stars
constexpr const char* kBonusPlate = "wingetbg";
constexpr const char* kBonusText = "wingetbg2";
constexpr const char* kThreeStarBonus = "info306";
constexpr const char* kTierOneBonus = "info395";
constexpr const char* kTierTwoBonus = "info364";
constexpr const char* kGemAmount = "wingetzuan";
constexpr int kLastFloor = L::levels - 1;
constexpr int kItemKinds = L::itemKinds;
constexpr int kItemReward = -1;
constexpr int kRelicReward = -2;

Value record(const Sysinfo& sysinfo, int entry) { return sysinfo.runState.get(RunStateLayout::record).get(entry); }

// A whole number from 0 to k, the one nearest to r x k, halves upwards: both ends come
// half as often as each number between them.
int drawUpTo(int k) {
    // With k 2, a draw below 0.25 gives 0, from 0.25 up to 0.75 gives 1, and from 0.75 gives 2; k
    // 0 gives 0, so a list of one entry works.
    const int drawn = static_cast<int>(std::floor(core::Random::shared().next() * k + 0.5));
    return drawn > k ? k : drawn;
}

// The level's index in its list of 30, or GameError: the code comes from a save.
int levelIndex(int levelCode) {
    // Each settle path calls this before it writes anything, so a bad code throws with the
    // player's data unchanged.
    const int index = LevelCode(levelCode).index();
    if (index < 0 || index >= L::levels) throw core::GameError("no level of code " + std::to_string(levelCode));
    return index;
}

}  // namespace

// The level code is read once here, but tier() reads the run's record at each call, so that record
// must stay in place until settling is done.
BattleSettlement::BattleSettlement(Img& img, Sysinfo& sysinfo, const std::string& layerName)
    : levelCode(static_cast<int>(record(sysinfo, BattleRecord::levelCode).toInteger())),
      layer(layerName),
      img_(img),
      sysinfo_(sysinfo) {}

int BattleSettlement::tier() const { return static_cast<int>(record(sysinfo_, BattleRecord::tier).toInteger()); }

void BattleSettlement::settle() {
    switch (LevelCode(levelCode).kind()) {
        case LevelCode::Kind::Challenge: settleChallenge(); break;
        case LevelCode::Kind::Encounter: settleEncounter(); break;
        case LevelCode::Kind::Story: settleStory(); break;
        case LevelCode::Kind::None: throw core::GameError("no level of code " + std::to_string(levelCode));
    }
}

int BattleSettlement::starsFor(double lostPower, double killedPower) {
    // A loss of 0 or less returns here, ahead of the division below.
    if (lostPower == std::trunc(static_cast<double>(rule::pivotValue)) || lostPower <= 0) return 3;
    // Killing 150 for a loss of 100 gives 1.5 and 2 stars; 149 gives 1 star and 200 gives 3.
    const double ratio = killedPower / lostPower;
    if (ratio >= 2) return 3;
    if (ratio >= 1.5) return 2;
    return 1;
}

int BattleSettlement::rateStars() {
    const BigInt& codec = *sysinfo_.codec;
    const int stars = starsFor(codec.ButtontoUse(record(sysinfo_, BattleRecord::lostPower)),
                               codec.ButtontoUse(record(sysinfo_, BattleRecord::killedPower)));
    // starsFor returns 1 to 3, so the picture index stays within 0 to 2.
    sysinfo_.images->setPicture(img_, sysinfo_, kStars, kStarPictures[stars - 1]);
    return stars;
}

void BattleSettlement::showBonus(const char* picture) {
    img_.at(kBonusPlate).setVisible(true);
    img_.at(kBonusText).setVisible(true);
    sysinfo_.images->setPicture(img_, sysinfo_, kBonusText, picture);
}

void BattleSettlement::setBox(const char* face) { sysinfo_.images->setPicture(img_, sysinfo_, kBoxFace, face); }

bool BattleSettlement::boxShows(const char* face) const {
    return sysinfo_.images->showsPicture(img_, sysinfo_, kBoxFace, face);
}

// The first-currency or second-currency balance raised, in both copies; saved by the
// next flush.
void BattleSettlement::addCurrency(int entry, double amount) {
    // Balances are stored through TakeButton and read through ButtontoUse; a plain number written
    // here would not match the next read.
    const BigInt& codec = *sysinfo_.codec;
    const Value held = sysinfo_.playerData.get(L::scalars).get(entry);
    const double filled = CountCaps::filled(codec.ButtontoUse(held), amount, CountCaps::kCurrency);
    PlayerDataWriter(sysinfo_).write(L::scalars, entry, codec.TakeButton(Value(filled)));
}

// A new best of stars, compared with the saved copy; the first best of 3 pays the bonus.
void BattleSettlement::raiseStarRecord(int sub, int index, int stars) {
    PlayerDataWriter copies(sysinfo_);
    // An equal result returns too, which keeps the bonus to one payment: going from 2 to 3 stars
    // pays, and another 3 stops here.
    if (stars <= copies.saved().get(sub).get(index).toNumber()) return;
    copies.write(sub, index, Value(stars));
    if (stars != 3) return;
    showBonus(kThreeStarBonus);
    addCurrency(L::firstCurrency, rule::fixedGemPrize);
}

void BattleSettlement::settleStory() {
    const int floor = levelIndex(levelCode);
    const Value states = sysinfo_.playerData.get(L::storyStates);
    // Stars and the first-clear reward belong to tier 0; wins on the higher tiers leave the star
    // record alone.
    if (tier() == 0) {
        Value store = sysinfo_.system->store->data();
        const Value boss0 = sysinfo_.playerData.get(L::bosses).get(0);
        // The gift needs floor 0, the flag and an array for boss 0. If boss 0 is not an array the
        // flag stays set, so a later tier 0 win of this floor can still give it.
        if (floor == 0 && store.get("songskill").isTruthy() && boss0.isArray()) {
            const BigInt& codec = *sysinfo_.codec;
            PlayerDataWriter(sysinfo_).write(L::bosses, 0, 0,
                                             codec.TakeButton(Value(codec.O0OO(boss0.get(0), rule::skillGiftLevels))));
            store.set("songskill", false);
            // Runs after the write so that the derived values take in the raised skill.
            sysinfo_.data->deriveAll(sysinfo_);
        }
        // Must come before raiseStarRecord, which writes the stars over the 0 that marks a floor
        // as open but not yet cleared.
        if (states.get(floor).toNumber() == 0) grantFirstClear(floor);
        raiseStarRecord(L::storyStates, floor, rateStars());
    }
    const Value tiers = sysinfo_.playerData.get(L::storyTiers);
    const double progress = tiers.get(floor).toNumber();
    // Story tiers are recorded strictly in order: tier 1 only from progress 0, tier 2 only from
    // progress 1. A tier 2 win at progress 0 records nothing and goes straight to payByBox.
    if (tier() == 1 && progress == 0) {
        PlayerDataWriter copies(sysinfo_);
        copies.write(L::storyTiers, floor, Value(1));
        addCurrency(L::secondCurrency, rule::tierOnePrize);
        // Saved after both writes, so the tier and its prize are stored together.
        copies.save();
        showBonus(kTierOneBonus);
        setBox(kItemBox);
    } else if (tier() == 2 && progress == 1) {
        PlayerDataWriter copies(sysinfo_);
        copies.write(L::storyTiers, floor, Value(2));
        addCurrency(L::firstCurrency, rule::gemDivisor);
        copies.save();
        showBonus(kTierTwoBonus);
        setBox(kRelicBox);
    }
    payByBox();
}

// Opens the next floor and grants the floor's first-clear reward, which tells what the
// closed box holds.
void BattleSettlement::grantFirstClear(int floor) {
    const DataManager& data = *sysinfo_.data;
    PlayerDataWriter copies(sysinfo_);
    const Value states = sysinfo_.playerData.get(L::storyStates);
    // Only a floor at -1 is opened, so one that already has a state keeps it; the last floor has
    // no next one to open.
    if (floor < kLastFloor && states.get(floor + 1).toNumber() == -1) copies.write(L::storyStates, floor + 1, Value(0));
    const Value reward = data.floorReward.get(floor);
    if (!reward.isPresent()) {
        prizeKind = kFixedGems;
        return;
    }
    const int r = static_cast<int>(reward.toInteger());
    // Tested before the monster range, since building ids are also 0 or more. An id of
    // firstBuildingId + 2 means building 2.
    if (r >= UnitSlot::firstBuildingId) {
        const int building = r - UnitSlot::firstBuildingId;
        // For a unit already held prizeKind stays as it was; if that is empty, a closed box pays
        // the default gems.
        if (sysinfo_.playerData.get(L::buildings).get(building).isPresent()) return;
        copies.write(L::buildings, building, sysinfo_.codec->TakeButton(Value(rule::buildingUnlockMarker)));
        prizeKind = data.buildNames.get(building).toText();
    } else if (r >= 0) {
        if (sysinfo_.playerData.get(L::monsters).get(r).isPresent()) return;
        // The deep copy gives the player separate skill data, so raising it later does not alter
        // the starting table.
        copies.write(L::monsters, r, data.mobSkillStart.get(r).deepCopy());
        prizeKind = data.mobNames.get(r).toText();
    } else if (r == kItemReward) {
        prizeKind = kRandomItem;
    } else if (r == kRelicReward) {
        prizeKind = kRandomRelic;
    }
}

void BattleSettlement::payByBox() {
    // The face is tested before prizeKind, so a tier prize wins over a first-clear reward. A face
    // that is neither the item box nor the closed box pays a relic.
    if (boxShows(kItemBox)) return payItem();
    if (!boxShows(kClosedBox)) return payRelic();
    if (prizeKind.empty()) return payDefaultGems();
    if (prizeKind == kFixedGems) return payGems(GemPrize::fixed());
    if (prizeKind == kRandomItem) return payItem();
    if (prizeKind == kRandomRelic) return payRelic();
    // A unit won: it fights with its own numbers from the next battle on.
    sysinfo_.data->deriveAll(sysinfo_);
}

void BattleSettlement::payItem() {
    // The top of the draw is included, hence one less than the number of kinds.
    pick = drawUpTo(kItemKinds - 1);
    sysinfo_.shop->addItem(sysinfo_, pick);
}

bool BattleSettlement::raiseRandomRelic() {
    RelicScreen& relics = *sysinfo_.menuFlow->relicScreen;
    const std::vector<int> below = relics.relicsBelowMax(sysinfo_);
    if (below.empty()) return false;
    // The draw is a position in the list, while pick holds the relic found there: with relics 3
    // and 7 below their maximum, a draw of 1 picks 7.
    pick = below[static_cast<std::size_t>(drawUpTo(static_cast<int>(below.size()) - 1))];
    relics.raiseRelic(sysinfo_, pick);
    return true;
}

void BattleSettlement::payRelic() {
    if (raiseRandomRelic()) return;
    // No relic can be raised any more, so the kind and the face go back to a plain closed box and
    // gems are paid instead.
    prizeKind.clear();
    setBox(kClosedBox);
    payDefaultGems();
}

void BattleSettlement::payDefaultGems() {
    payGems(GemPrize::byDefault(sysinfo_.battleFlow->prizeBasis, levelCode, tier()));
}

// The amount goes into the hidden widget the opened box shows, and into the balance.
void BattleSettlement::payGems(int amount) {
    sysinfo_.numbers->writeNumber(Value(amount), img_, sysinfo_, kGemAmount, NumberWidgets::kFourGlyphs, 2);
    // addCurrency does not save by itself; the save after it stores the new balance.
    addCurrency(L::firstCurrency, amount);
    PlayerDataWriter(sysinfo_).save();
}

void BattleSettlement::settleEncounter() {
    const int index = levelIndex(levelCode);
    raiseStarRecord(L::encounterStars, index, rateStars());
    // Sets a known face before payByBox reads it; only a newly reached tier changes it below.
    setBox(kClosedBox);
    const int won = tier();
    // Unlike story floors, tiers can be skipped here: a first win on tier 2 raises 0 to 2 and sets
    // only the relic box.
    if (won > sysinfo_.playerData.get(L::encounterTiers).get(index).toNumber()) {
        PlayerDataWriter copies(sysinfo_);
        copies.write(L::encounterTiers, index, Value(won));
        copies.save();
        if (won == 1) setBox(kItemBox);
        if (won == 2) setBox(kRelicBox);
    }
    payByBox();
}

void BattleSettlement::settleChallenge() {
    const int index = levelIndex(levelCode);
    const double score = record(sysinfo_, BattleRecord::turn).toNumber();
    PlayerDataWriter copies(sysinfo_);
    // Only a higher score is written; an equal one leaves the record as it is.
    if (sysinfo_.playerData.get(L::challengeBest).get(index).toNumber() < score) {
        copies.write(L::challengeBest, index, Value(score));
        copies.save();
    }
    img_.at(kStars).setVisible(false);
    sysinfo_.images->setPicture(img_, sysinfo_, layer + "bg3", "info393");
    sysinfo_.images->setPicture(img_, sysinfo_, "winboxtip", "info221");

    const BigInt& codec = *sysinfo_.codec;
    // Any defined entry means this level's prize has been used, whatever its value, so it falls
    // due at most once a level.
    const bool due = !sysinfo_.playerData.get(L::challengePrizes).get(index).isDefined() &&
                     std::trunc(codec.reduce(score, rule::scorePrizeThreshold)) >= rule::pivotValue;
    if (due) {
        // The prize is marked and saved before the relic is tried, so it is used up even when no
        // relic can be raised and gems are paid below.
        copies.write(L::challengePrizes, index, codec.TakeButton(Value(rule::pivotValue)));
        copies.save();
        if (raiseRandomRelic()) {
            setBox(kRelicBox);
            return;
        }
    }
    // Reached when no prize is due or no relic was left; a raised relic returns above, so a win
    // pays one or the other.
    payGems(GemPrize::byScore(score));
    setBox(kClosedBox);
}

}  // namespace game
