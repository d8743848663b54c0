#pragma once

#include <array>

namespace game::rule {

// The game's hidden constants, in one place. Several features share one stored value
// under different names, and some values are pinned by the role they play (an index,
// a marker the platform services also write, a page count); those say so. Every value
// is whole: the number widgets refuse fractions. The tables encode them with the codec
// (TakeButton) where the game keeps an encoded number.
// docs/balance.md explains the choices.

// --- Shop constants K1..K14 ---------------------------------------------------------
// K1..K12 double as indices, markers and the numbers the platform services write, so
// their values are fixed by those roles.
// K1: default price mode; bought marker; least second currency an exchange leaves; "advert loaded".
inline constexpr int K1 = 0;
inline constexpr int K2 = 2;   // sale mode; sale divisor; encounter page limit after good 16; boss 2 of good 13
inline constexpr int K3 = 1;   // item count step; relic step; exchange cost; monster 1 of good 9
inline constexpr int K4 = 3;   // second sale mode; new-game count of items 0-3; strike damage; boss 3 of good 14
inline constexpr int K5 = 4;   // boss 4 of good 12; heal of all monsters
inline constexpr int K6 = 5;   // boss 5 of good 15; new-game count of item 4; gems per exchange
inline constexpr int K7 = 16;  // monster of good 6
inline constexpr int K8 = 17;  // monster of good 7
inline constexpr int K9 = 12;  // monster of good 8
inline constexpr int K10 = 13; // monster of good 10 (granted with its companion K11)
inline constexpr int K11 = 18; // companion entry of monster 13
inline constexpr int K12 = 14; // monster of good 11
// K13: battle gold of item 0; at least 12, so the coin count-up (G+6, G+12) stays below the real sum.
inline constexpr int K13 = 18;
inline constexpr int K14 = 5;  // relic raises of the relic pack (good 17)

// --- Board constants A..G -------------------------------------------------------------
inline constexpr int boardA = 0;  // death bound, shield bound, blocked-hit damage, guard floor, free-monster floor
// boardB: shield spent per blocked hit, least damage, free-monster step, kill-reward step and amount.
inline constexpr int boardB = 1;
inline constexpr int boardC = 2;  // extra damage of a bonus hit (UnitSlot::bonusHitChance)
inline constexpr int boardD = 8;  // kill reward: kills counted down from D + round(u * G)
inline constexpr int boardE = 0;  // kill reward gate: reset to E + round(u * F); 0 lets every countdown pay
inline constexpr int boardF = 0;
inline constexpr int boardG = 4;

// --- Action points --------------------------------------------------------------------
// An attack, a step, a building's share of a summon, a claim with UnitSlot::cheapClaim.
inline constexpr int orderCost = 1;
inline constexpr int captureCost = 2;   // capture or seizure without UnitSlot::cheapClaim
inline constexpr int freeStepCost = 0;  // free step, cheap summon (UnitSlot::cheapSummon); floor of spare moves
// Both must stay above 0: the heroes' phase ends because every order spends points.
static_assert(orderCost > 0 && captureCost > 0);
// Spare moves (UnitSlot::spareMoves): spent only above this bound, by this step.
inline constexpr int spareMoveBound = freeStepCost;
inline constexpr int spareMoveStep = orderCost;

// --- Heroes' income and the tiers -----------------------------------------------------
// The tiers of a battle are 0, 1 and 2. scaleByMode tests the same two values.
inline constexpr int tierA = 0;
inline constexpr int tierB = 2;  // also a divisor (floorStep), so never 0
static_assert(tierB != 0 && tierA != tierB);
inline constexpr int incomeBase = 2;          // "base": start of the sums, their floor, the stronghold's HP-loss bound
inline constexpr int encA = 1;                // encounter factor for tierA; per-floor bonus factor; stand-in max HP
inline constexpr int encB = 3;                // encounter factor for tierB
inline constexpr int encOther = tierB;        // encounter factor for any other tier
inline constexpr int floorDivisor = 40;       // divides the floor number before it scales the player's income
inline constexpr int floorStep = tierB;       // divides the floor number for the allowance; subtracted last
inline constexpr int minFloor = 3;            // no reinforcements up to floor 3
inline constexpr int minPower = 30;           // the player's weighted power that calls for reinforcements
static_assert(floorDivisor != 0);

// scaleByMode(value, tier): tierA keeps the value, tierB doubles it, the other tier
// takes one and a half.
inline constexpr int scaleModeA = tierA;
inline constexpr int scaleModeB = tierB;
inline constexpr int scaleFactorB = 2;
inline constexpr int scaleDivisorB = 1;
inline constexpr int scaleFactorOther = 3;
inline constexpr int scaleDivisorOther = 2;
static_assert(scaleDivisorB != 0 && scaleDivisorOther != 0);

// --- Prizes of the result screen ------------------------------------------------------
// gemFloor: skill-gift levels, building unlock marker, least prize, tier of the first factor.
inline constexpr int gemFloor = 1;
inline constexpr int bandTwoBonus = 2;    // added on floors 11-20; tier of the second factor, and that factor
// pivotValue: no losses gives 3 stars; floor 1's override; challenge score offset; score-prize marker.
inline constexpr int pivotValue = 0;
inline constexpr int gemDivisor = 10;     // score divisor, tier-1 factor divisor, gems of a first tier-2 win
inline constexpr int fixedGemPrize = 20;  // the fixed prize, the three-star bonus, the score prize's cap
inline constexpr int tierOnePrize = 5;    // second currency of a first tier-1 win
inline constexpr int basisDivisor = 2;    // divides the battle's prize basis
inline constexpr int basisGemCap = 20;    // cap of the default prize before the band and the tier
inline constexpr int bandThreeBonus = 4;  // added on floors 21-30
inline constexpr int tierGemMultiplier = 15;  // with gemDivisor: a tier-1 win pays one and a half
inline constexpr int scorePrizeThreshold = 30;  // challenge turns for the one-time relic prize
static_assert(gemDivisor != 0 && basisDivisor != 0);
// The tiers these must match for their factors to act at all.
static_assert(gemFloor == 1 && bandTwoBonus == 2 && pivotValue == 0);
inline constexpr int storyFixedPrize = fixedGemPrize;  // a floor whose first-clear reward is absent
inline constexpr int buildingUnlockMarker = gemFloor;  // player data [7][b] of an unlocked building
inline constexpr int skillGiftLevels = gemFloor;       // the first win's gift to boss 0, track 0

// --- Skill levels ---------------------------------------------------------------------
inline constexpr int skillLevelStep = 1;  // larger steps would jump past a maximum
inline constexpr int resetLevel = 0;      // a reset puts a track without a start level back to 0 ...
inline constexpr int refundStart = 0;     // ... and refunds exactly what the levels above the start cost

// --- Gift code ----------------------------------------------------------------------
inline constexpr int giftCodeAmount = K6;  // second currency granted for an accepted code

// --- Relics ---------------------------------------------------------------------------
inline constexpr int relicCount = 15;
inline constexpr int relicStep = K3;
inline constexpr int relicStartLevel = 0;  // 0 = not owned; any other value would own every relic from the start
inline constexpr int relicPackRaises = K14;
// Maximum levels, at most 9: the relic screen shows them with one glyph.
inline constexpr std::array<int, relicCount> relicMaxLevels = {5, 3, 3, 5, 3, 3, 2, 3, 3, 3, 3, 5, 3, 5, 3};
// Bonus per level, whole numbers.
inline constexpr std::array<int, relicCount> relicFactor = {1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 5, 1, 5, 1};
inline constexpr int priceFloor = 1;      // least building price the price relic leaves
inline constexpr int emptySlotValue = 0;  // an unset UnitSlot::relicPassiveA or relicPassiveB
inline constexpr int bonusBase = 0;       // the floor table's relic bonus base (bonusTotal as loaded)

// --- Player data ----------------------------------------------------------------------
inline constexpr int newFirstCurrency = 30;
inline constexpr int newSecondCurrency = 10;
inline constexpr int storyPageLimit = 1;           // [0][3], new game and addPageLimits: 30 floors on pages 0-1
// [0][4] of a new game: must be 0, or the upgrade's rebuildSoldOutMarks runs on every new game.
inline constexpr int newEncounterPageLimit = 0;
inline constexpr int upgradeEncounterPageLimit = 0;  // [0][4] written by addPageLimits
inline constexpr int boughtEncounterPageLimit = K2;  // [0][4] after good 16: pages 0-2, 18 levels
inline constexpr int newItemCount = K4;            // [8][0..3]
inline constexpr int newItem4Count = K6;           // [8][4]
inline constexpr int soldOutMarker = K1;           // [8][5..23]
inline constexpr int companionEntry = K11;         // the entry addCompanionEntry fills: monster 13's companion
inline constexpr int secondCurrencyBase = newSecondCurrency;  // grantSecondCurrency: this ...
inline constexpr int secondCurrencyThreshold = 1;            // ... per floor won at tier 1 or better ...
inline constexpr int secondCurrencyPerFloor = tierOnePrize;  // ... the tier-1 prize it would have earned
static_assert(newEncounterPageLimit == 0 && relicStartLevel == 0 && companionEntry == 18);

}  // namespace game::rule
