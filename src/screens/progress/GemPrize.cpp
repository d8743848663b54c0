/*
 * Works out gem amounts from the rule constants and the arguments alone, keeping no state between
 * calls. Values are cut to whole numbers before and after a division, so fractions never add up to
 * an extra gem. The score amount is clamped last; the default amount is clamped first and raised
 * afterwards, so it can end above its cap.
 */
#include "screens/progress/GemPrize.h"

#include <algorithm>
#include <cmath>

#include "basedata/RuleConstants.h"
#include "data/DataManager.h"

namespace game {

namespace {

int whole(double value) { return DataManager::truncate32(value); }

// Floor numbers 11-20 and 21-30 (story floors only: encounter codes start at 1000).
int bandBonus(int levelCode) {
    // Level code 10 is floor 11, the first with a bonus; codes 0 to 9 and 30 upwards get 0.
    const int floorNumber = levelCode + 1;
    if (floorNumber >= 11 && floorNumber <= 20) return rule::bandTwoBonus;
    if (floorNumber >= 21 && floorNumber <= 30) return rule::bandThreeBonus;
    return 0;
}

}  // namespace

int GemPrize::fixed() { return rule::fixedGemPrize; }

int GemPrize::byScore(double score) {
    const int amount = whole(whole(score) / static_cast<double>(rule::gemDivisor)) + rule::gemFloor;
    return std::min(std::max(amount, rule::gemFloor), rule::fixedGemPrize);
}

int GemPrize::byDefault(double prizeBasis, int levelCode, int tier) {
    if (levelCode == rule::pivotValue) return rule::gemFloor;
    int amount = whole(whole(prizeBasis) / static_cast<double>(rule::basisDivisor));
    amount = std::max(std::min(amount, rule::basisGemCap), rule::gemFloor);
    amount += bandBonus(levelCode);
    // The tier is compared with constants that are also amounts here, so changing gemFloor or
    // bandTwoBonus changes which tiers are raised too.
    if (tier == rule::gemFloor) {
        amount = whole(amount * static_cast<double>(rule::tierGemMultiplier) / rule::gemDivisor);
    } else if (tier == rule::bandTwoBonus) {
        amount *= rule::bandTwoBonus;
    }
    return amount;
}

}  // namespace game
