#include "basedata/BaseDataBoss.h"

#include <array>
#include <cmath>
#include <string>

#include "basedata/SkillDerivation.h"
#include "basedata/TableBuilder.h"
#include "basedata/UnitSlot.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"

namespace game {

using core::Value;

namespace {

struct Track {
    int step;
    int max;
};

struct Boss {
    const char* texture;
    int range;
    int hp;
    int defence;
    int attack;
    int actions;
    int maxActions;
    std::array<Track, 4> tracks;
};

// Index = boss. Boss 0 is every player's first; boss 1 comes only from the title logo;
// the shop sells bosses 2 to 5.
constexpr std::array<Boss, 6> kBosses = {{
    // texture  rng hp def atk act max   tracks 0..3 {step, max}
    {"mob001", 2, 14, 1, 3, 2, 4, {{{1, 5}, {1, 4}, {5, 4}, {1, 3}}}},   // 0 the warden of the dungeon
    {"mob022", 2, 13, 1, 3, 2, 4, {{{1, 5}, {1, 4}, {1, 3}, {0, 3}}}},   // 1 the hidden one
    {"mob023", 2, 12, 2, 3, 2, 4, {{{1, 5}, {1, 4}, {1, 3}, {2, 4}}}},   // 2 rock wyrm
    {"mob025", 1, 15, 3, 4, 2, 4, {{{1, 5}, {1, 3}, {1, 4}, {1, 5}}}},   // 3 iron golem
    {"mob024", 3, 11, 1, 4, 2, 4, {{{1, 5}, {1, 4}, {1, 3}, {10, 4}}}},  // 4 lich
    {"mob026", 2, 14, 2, 4, 2, 4, {{{1, 5}, {1, 4}, {1, 3}, {1, 3}}}},   // 5 demon lord
}};

constexpr std::array<int, 4> kBossZeroStart = {1, 0, 0, 0};
constexpr std::array<int, 4> kCommonStart = {1, 1, 0, 0};  // bought bosses come a little trained

// Every boss track costs the same: base + step * level gems.
constexpr int kCostBase = 8;
constexpr int kCostStep = 5;

// Constants shared by every boss record.
constexpr int kPrice = 0;       // bosses are never bought with battle gold
constexpr int kCritChance = 5;  // percent
constexpr int kIncome = 0;      // only buildings collect income
constexpr int kShield = 1;
constexpr int kTableValue = 1;
constexpr int kWorth = 10;
constexpr int kGraveBuilding = 16;

// List prices of the shop: items 0-4 in gems, slot 5 the advert (never charged),
// goods 6-17 in the second currency. Goods are even, so a sale halves them exactly.
constexpr std::array<int, 18> kShopPrices = {15, 15, 20, 25, 10, 0,            // items, advert
                                             24, 30, 20, 16, 36, 20,           // monsters 16 17 12 1 13 14
                                             40, 44, 48, 56,                   // bosses 4 2 3 5
                                             20, 50};                          // encounter pages, relic pack

constexpr int kQuickSkill = 1;   // action points of a first-track skill
constexpr int kStrongSkill = 2;  // action points of a second-track skill

SkillRow pair(int slot, int apCost) { return {SkillOp::Pair, slot, -1, apCost}; }
SkillRow set(int slot) { return {SkillOp::Set, slot}; }

const SkillTable& bossSkills() {
    using S = UnitSlot;
    static const SkillTable table = {
        {pair(95, kQuickSkill), pair(71, kStrongSkill), set(S::slayChance), set(S::stepHeal)},  // 0
        {pair(68, kQuickSkill), pair(70, kStrongSkill), set(72), {SkillOp::AddLevel, S::actionsPerTurn}},  // 1
        {pair(69, kQuickSkill), pair(96, kStrongSkill), set(39), {SkillOp::RaiseHp, S::hp, S::maxHp}},    // 2
        {pair(97, kQuickSkill), set(20), {SkillOp::SetTwo, S::spareMoves, S::spareMovesGranted},
         {SkillOp::SetTwo, S::shieldGranted, S::shield}},                                       // 3
        {pair(100, kQuickSkill), pair(101, kStrongSkill), set(43), set(S::bonusHitChance)},     // 4
        {pair(102, kQuickSkill), pair(103, kStrongSkill), set(27), set(67)},                    // 5
    };
    return table;
}

bool walksOnRock(const Value& texture) {
    return texture.isText() && (texture.asText() == "mob023" || texture.asText() == "mob025");
}

}  // namespace

BaseDataBoss::BaseDataBoss() {
    BigInt codec;
    shopPrices = TableBuilder(codec).encodedList(kShopPrices);
}

void BaseDataBoss::loadTables(Sysinfo& sysinfo) {
    const BigInt& codec = *sysinfo.codec;
    DataManager& data = *sysinfo.data;
    TableBuilder build(codec);

    data.bossNames = Value::array();
    for (const Boss& b : kBosses) data.bossNames.push(b.texture);

    data.bossSkillStart = Value::array();
    for (std::size_t b = 0; b < data.bossNames.length(); ++b) {
        data.bossSkillStart.push(build.encodedList(b == 0 ? kBossZeroStart : kCommonStart));
    }

    skillStep = Value::array();
    for (std::size_t t = 0; t < 4; ++t) {
        Value row = Value::array();
        for (const Boss& b : kBosses) row.push(build.encoded(b.tracks[t].step));
        skillStep.push(row);
    }

    data.bossSkillMax = Value::array();
    for (const Boss& b : kBosses) {
        data.bossSkillMax.push(build.encodedList({b.tracks[0].max, b.tracks[1].max, b.tracks[2].max, b.tracks[3].max}));
    }

    for (std::size_t b = 0; b < data.bossSkillMax.length(); ++b) {
        Value tracks = Value::array();
        data.bossSkillCost.set(b, tracks);
        for (std::size_t t = 0; t < data.bossSkillMax.get(b).length(); ++t) {
            tracks.set(t, build.priceList(kCostBase, kCostStep, data.bossSkillMax.get(b).get(t)));
        }
    }

    for (std::size_t b = 0; b < data.bossNames.length(); ++b) {
        const Boss& boss = kBosses[b];
        Value record = build.unitRecord({.texture = data.bossNames.get(b),
                                         .hp = boss.hp,
                                         .price = kPrice,
                                         .critChance = kCritChance,
                                         .defence = boss.defence,
                                         .attack = boss.attack,
                                         .range = boss.range,
                                         .shield = kShield,
                                         .worth = kWorth,
                                         .actions = boss.actions,
                                         .maxActions = boss.maxActions,
                                         .activeSkills = true});
        record.set(UnitSlot::income, build.encoded(kIncome));
        record.set(UnitSlot::tableValue, build.encoded(kTableValue));
        record.set(UnitSlot::graveBuilding, kGraveBuilding);
        record.set(UnitSlot::boss, true);
        // The flag follows the picture, not the index.
        if (walksOnRock(record.get(UnitSlot::texture))) record.set(UnitSlot::rockWalker, true);
        data.bossBase.set(b, record);
    }
}

void BaseDataBoss::deriveBosses(Sysinfo& sysinfo, int index) {
    DataManager& data = *sysinfo.data;
    SkillDerivation derivation(sysinfo, {data.bossBase, data.bossSkillMax, skillStep, data.bosses,
                                         PlayerDataLayout::bosses, &bossSkills()});
    derivation.derive(index, data.bossNames.length());
}

void BaseDataBoss::runCheck(Sysinfo& sysinfo, SpArr& spArr, Img& img, platform::Point touchPoint) {
    if (!logoGift) throw core::GameError("runCheck: the boss table has no logo gift");
    logoGift(sysinfo, spArr, img, touchPoint, count);
}

}  // namespace game
