#include "basedata/BaseDataMob.h"

#include <array>
#include <cmath>

#include "basedata/SkillDerivation.h"
#include "basedata/TableBuilder.h"
#include "basedata/UnitSlot.h"
#include "tables/Sysinfo.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"

namespace game {

using core::Value;

namespace {

// One skill track: bonus per level, highest level, and the price of the upgrade made
// at level l, base + step * l, in gems.
struct Track {
    int step;
    int max;
    int costBase;
    int costStep;
};

struct Monster {
    const char* texture;
    int startRow;  // 1..5, the row of kStartRows it gets when unlocked
    int price;     // battle gold to summon; also its worth in the power sums
    int defence;
    int attack;
    int hp;
    int shield;
    int actions;     // regained each turn
    int maxActions;
    std::array<Track, 4> tracks;
};

// Levels given on unlock, per start row. Row 1 holds only zeros: it includes monster
// 13 and its companion 18, whose never-sold tracks must stay at 0.
constexpr std::array<std::array<int, 4>, 5> kStartRows = {{
    {0, 0, 0, 0},
    {1, 0, 0, 0},
    {1, 0, 0, 0},
    {0, 1, 0, 0},
    {0, 0, 0, 0},
}};

// Prices by the monster's rank: first monsters are cheap to train, late ones dear.
constexpr int kRank1Base = 4, kRank1Step = 3;
constexpr int kRank2Base = 6, kRank2Step = 4;
constexpr int kRank3Base = 8, kRank3Step = 5;
constexpr int kOneLevel = 12;  // a track with a single level (a fixed value or a flag)

constexpr Track r1(int step, int max) { return {step, max, kRank1Base, kRank1Step}; }
constexpr Track r2(int step, int max) { return {step, max, kRank2Base, kRank2Step}; }
constexpr Track r3(int step, int max) { return {step, max, kRank3Base, kRank3Step}; }
constexpr Track single() { return {0, 1, kOneLevel, 0}; }
constexpr Track unused() { return {0, 0, 0, 0}; }
// Monster 19 has no skills and one price pair for all four tracks.
constexpr Track kSharedPairOf19 = unused();

// Index = monster id. The comments name the monster's part in a fight.
constexpr std::array<Monster, 20> kMonsters = {{
    // texture   row price def atk hp sh act max   tracks 0..3
    {"mob004", 3, 4, 1, 2, 8, 1, 2, 3, {r1(1, 3), r1(1, 3), r1(1, 3), r1(2, 4)}},   // 0 stout guard
    {"mob005", 2, 5, 0, 2, 6, 0, 2, 3, {r2(1, 3), r2(1, 3), r2(1, 3), r2(1, 3)}},   // 1 spitter
    {"mob003", 4, 7, 2, 2, 10, 2, 2, 3, {r2(1, 4), r2(1, 3), r2(1, 3), r2(1, 3)}},  // 2 shell
    {"mob002", 2, 3, 0, 2, 6, 0, 2, 3, {r1(2, 5), r1(1, 3), r1(1, 3), r1(1, 3)}},   // 3 first fighter
    {"mob007", 1, 6, 1, 3, 7, 0, 2, 3, {r2(1, 4), r2(1, 4), r2(1, 3), r2(2, 4)}},   // 4 rock crawler
    {"mob010", 3, 4, 0, 2, 4, 0, 2, 3, {r1(5, 4), single(), r1(1, 3), r1(1, 4)}},   // 5 archer
    {"mob015", 1, 8, 2, 4, 11, 0, 2, 4, {r3(1, 3), r3(10, 5), r3(1, 3), r3(1, 3)}}, // 6 brute
    {"mob016", 1, 9, 1, 4, 7, 0, 2, 3, {r3(1, 4), r3(1, 3), r3(1, 3), single()}},   // 7 siege eye
    {"mob008", 1, 6, 1, 3, 8, 0, 2, 3, {r2(1, 4), r2(1, 3), r2(1, 3), r2(1, 3)}},   // 8 hexer
    {"mob014", 1, 6, 0, 3, 6, 0, 2, 3, {r2(1, 4), r2(1, 4), r2(1, 3), r2(1, 3)}},   // 9 caster
    {"mob011", 2, 8, 2, 3, 9, 0, 2, 3, {r2(1, 3), single(), r2(1, 3), r2(2, 4)}},   // 10 rock brute
    {"mob009", 4, 7, 1, 3, 6, 0, 2, 4, {r2(10, 5), r2(1, 3), r2(0, 2), r2(1, 3)}},  // 11 rock sniper
    {"mob012", 3, 8, 2, 4, 10, 1, 2, 4, {r3(1, 4), single(), r3(1, 3), r3(10, 4)}}, // 12 knight-eater
    {"mob017", 1, 8, 1, 3, 8, 0, 2, 3, {r2(1, 4), unused(), unused(), r2(1, 3)}},   // 13 summoner
    {"mob006", 1, 6, 1, 3, 9, 0, 2, 3, {r2(1, 3), r2(1, 3), r2(1, 3), r2(1, 3)}},   // 14 mender
    {"mob013", 1, 9, 3, 3, 13, 1, 2, 3, {r3(1, 3), r3(1, 4), r3(2, 5), r3(1, 3)}},  // 15 bulwark
    {"mob018", 1, 5, 1, 3, 7, 0, 2, 3, {r1(1, 3), r1(1, 3), single(), r1(1, 3)}},   // 16 prowler
    {"mob019", 3, 8, 0, 4, 6, 0, 2, 3, {r2(1, 4), r2(1, 3), r2(1, 3), r2(1, 3)}},   // 17 far caster
    {"mob020", 1, 4, 2, 2, 8, 1, 1, 2, {unused(), r2(1, 3), r2(2, 4), unused()}},   // 18 totem of 13
    {"mob021", 5, 2, 0, 2, 5, 0, 2, 2,
     {kSharedPairOf19, kSharedPairOf19, kSharedPairOf19, kSharedPairOf19}},         // 19 stray
}};

constexpr std::array<int, 20> kRanges = {1, 2, 1, 1, 2, 3, 1, 3, 2, 2, 2, 3, 1, 2, 1, 1, 1, 3, 1, 1};
constexpr std::array<int, 18> kOrder = {3, 5, 0, 4, 11, 9, 15, 8, 6, 2, 10, 7, 1, 14, 17, 12, 13, 16};
constexpr int kCritChance = 5;  // percent, every monster


bool isRockWalker(int id) { return id == 4 || id == 10 || id == 11; }

// Active skills: the pair's first element is the skill's price in action points.
constexpr int kQuickSkill = 1;
constexpr int kStrongSkill = 2;
constexpr int kFreeStepChance = 30;  // percent, the fixed rows of UnitSlot::freeStepChance

SkillRow set(int slot) { return {SkillOp::Set, slot}; }
SkillRow setTwo(int a, int b) { return {SkillOp::SetTwo, a, b}; }
SkillRow add(int slot) { return {SkillOp::Add, slot}; }
SkillRow pair(int slot, int apCost) { return {SkillOp::Pair, slot, -1, apCost}; }
SkillRow raiseHp() { return {SkillOp::RaiseHp, UnitSlot::hp, UnitSlot::maxHp}; }
SkillRow none() { return {}; }

const SkillTable& mobSkills() {
    using S = UnitSlot;
    static const SkillTable table = {
        {set(11), setTwo(S::spareMoves, S::spareMovesGranted), set(36), raiseHp()},                // 0
        {set(12), set(27), set(20), set(45)},                                                        // 1
        {add(S::shield), set(28), setTwo(S::guardType3, S::guardType1), set(S::guardType2)},        // 2
        {raiseHp(), set(S::relicPassiveA), set(38), add(S::attack)},                                 // 3
        {pair(17, kQuickSkill), pair(26, kStrongSkill), {SkillOp::Subtract, S::price}, raiseHp()},   // 4
        {add(S::critChance), {SkillOp::Fixed, S::freeStepChance, -1, kFreeStepChance},
         set(S::relicPassiveB), raiseHp()},                                                          // 5
        {set(67), set(S::bonusHitChance), set(41), setTwo(S::spareMoves, S::spareMovesGranted)},     // 6
        {pair(30, kQuickSkill), set(S::relicPassiveA), set(41), {SkillOp::Flag, S::cheapSummon}},    // 7
        {pair(14, kQuickSkill), set(20), set(11), set(48)},                                          // 8
        {pair(18, kQuickSkill), pair(31, kStrongSkill), {SkillOp::Subtract, S::price}, set(49)},     // 9
        {set(19), {SkillOp::Flag, 15}, add(S::attack), raiseHp()},                                   // 10
        {set(S::bonusHitChance), set(12), {SkillOp::AddLevel, S::actionsPerTurn}, set(S::relicPassiveB)},  // 11
        {add(S::attack), {SkillOp::Fixed, S::freeStepChance, -1, kFreeStepChance}, add(S::shield),
         set(S::bonusHitChance)},                                                                    // 12
        {pair(104, kQuickSkill), none(), none(), set(50)},  // 13: tracks 1 and 2 live in entry 18
        {set(S::tableValue), set(S::healBonus), {SkillOp::Subtract, S::price}, set(20)},            // 14
        {set(23), add(S::defence), raiseHp(), set(S::guardType2)},                                   // 15
        {set(98), set(S::relicPassiveB), {SkillOp::Fixed, S::freeStepChance, -1, kFreeStepChance},
         set(S::guardType3)},                                                                        // 16
        {pair(24, kQuickSkill), set(S::relicPassiveA), set(43), set(52)},                            // 17
        {none(), set(105), raiseHp(), none()},                                                       // 18
        {none(), none(), none(), none()},                                                            // 19
    };
    return table;
}

}  // namespace

void BaseDataMob::loadTables(Sysinfo& sysinfo) {
    const BigInt& codec = *sysinfo.codec;
    DataManager& data = *sysinfo.data;
    TableBuilder build(codec);

    skillStep = Value::array();
    for (std::size_t t = 0; t < 4; ++t) {
        Value row = Value::array();
        for (const Monster& m : kMonsters) row.push(build.encoded(m.tracks[t].step));
        skillStep.push(row);
    }

    data.mobNames = Value::array();
    for (const Monster& m : kMonsters) data.mobNames.push(m.texture);

    for (std::size_t id = 0; id < data.mobNames.length(); ++id) {
        const auto& row = kStartRows[static_cast<std::size_t>(kMonsters[id].startRow - 1)];
        data.mobSkillStart.set(id, build.encodedList(row));
    }

    data.mobSkillMax = Value::array();
    for (const Monster& m : kMonsters) {
        data.mobSkillMax.push(build.encodedList({m.tracks[0].max, m.tracks[1].max, m.tracks[2].max, m.tracks[3].max}));
    }

    for (std::size_t id = 0; id < data.mobSkillMax.length(); ++id) {
        Value tracks = Value::array();
        data.mobSkillCost.set(id, tracks);
        for (std::size_t t = 0; t < data.mobSkillMax.get(id).length(); ++t) {
            const Track& pricing = kMonsters[id].tracks[t];
            tracks.set(t, build.priceList(pricing.costBase, pricing.costStep, data.mobSkillMax.get(id).get(t)));
        }
    }

    data.mobOrder = build.plainList(kOrder);

    for (std::size_t id = 0; id < data.mobNames.length(); ++id) {
        const Monster& m = kMonsters[id];
        Value record = build.unitRecord({.texture = data.mobNames.get(id),
                                         .hp = m.hp,
                                         .price = m.price,
                                         .critChance = kCritChance,
                                         .defence = m.defence,
                                         .attack = m.attack,
                                         .range = kRanges[id],
                                         .shield = m.shield,
                                         .canMove = static_cast<int>(id) != BaseDataMob::kTotemType,
                                         .worth = m.price,
                                         .actions = m.actions,
                                         .maxActions = m.maxActions,
                                         .activeSkills = true});
        if (isRockWalker(static_cast<int>(id))) record.set(UnitSlot::rockWalker, true);
        data.mobBase.set(id, record);
    }
}

void BaseDataMob::deriveMobs(Sysinfo& sysinfo, int index) {
    DataManager& data = *sysinfo.data;
    SkillDerivation derivation(sysinfo, {data.mobBase, data.mobSkillMax, skillStep, data.mobs,
                                         PlayerDataLayout::monsters, &mobSkills()});
    derivation.derive(index, data.mobNames.length());
}

}  // namespace game
