/*
 * Turns the saved relic levels into changes of the run-time unit tables. `applyOwned` cuts each
 * level into range, multiplies it by the relic's factor and hands the product to `add`, which
 * looks up the relic's row in `kBonuses` and passes the matching records to `changeRecord`.
 * Changed slots are decoded, computed and encoded again. Several changes build on the value
 * already in the slot, so they must run once on freshly derived records; a second run would count
 * the bonus twice.
 */
#include "data/RelicBonuses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "basedata/UnitSlot.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "tables/Sysinfo.h"

namespace game {

using core::Value;

namespace {

enum class Target { Bosses, Monsters, Buildings, BonusTotal };

enum class Change {
    RaiseMaxHp,  // HP and maximum HP both become maximum HP + b
    LowerPrice,  // slot - b, and a price below 1 becomes the price floor
    Set,         // slot := b
    Add,         // slot + b
    AddToEmpty,  // slot + b, an unset slot counting as the empty-slot value
};

// One row of the table below, found by relic number. `slot` is -1 for the bonus total because
// `add` returns before reading it, and `RaiseMaxHp` names its two slots itself.
struct RelicBonus {
    Target target;
    Change change;
    int slot;
    bool (*applies)(const Value& record);
};

bool everyRecord(const Value&) { return true; }

// The two building types that can be the player's core.
bool coreBuildingType(const Value& record) {
    const Value texture = record.get(UnitSlot::texture);
    return texture.strictEquals(Value("build011")) || texture.strictEquals(Value("build015"));
}

// The range is compared as a plain number, without the codec.
bool meleeRange(const Value& record) { return record.get(UnitSlot::range).toNumber() == 1; }

// What each relic's level does. No two relics touch one slot of one table, so the
// order of the relics changes nothing but the order of the cap saves.
constexpr std::array<RelicBonus, rule::relicCount> kBonuses = {{
    {Target::Bosses, Change::RaiseMaxHp, UnitSlot::maxHp, everyRecord},                  // 0
    {Target::Buildings, Change::LowerPrice, UnitSlot::price, everyRecord},               // 1
    {Target::Monsters, Change::Set, UnitSlot::critBonus, everyRecord},                   // 2
    {Target::BonusTotal, Change::Set, -1, everyRecord},                                  // 3
    {Target::Bosses, Change::Add, UnitSlot::defence, everyRecord},                       // 4
    {Target::Monsters, Change::AddToEmpty, UnitSlot::relicPassiveA, everyRecord},        // 5
    {Target::Bosses, Change::Add, UnitSlot::maxActionPoints, everyRecord},               // 6
    {Target::Bosses, Change::Set, UnitSlot::bossRelicB, everyRecord},                    // 7
    {Target::Bosses, Change::Set, UnitSlot::bossRelicA, everyRecord},                    // 8
    {Target::Buildings, Change::Add, UnitSlot::income, coreBuildingType},                // 9
    {Target::Monsters, Change::AddToEmpty, UnitSlot::relicPassiveB, everyRecord},        // 10
    {Target::Monsters, Change::Add, UnitSlot::critChance, everyRecord},                  // 11
    {Target::Bosses, Change::Set, UnitSlot::bossRelicC, everyRecord},                    // 12
    {Target::Bosses, Change::Add, UnitSlot::critChance, everyRecord},                    // 13
    {Target::Monsters, Change::Add, UnitSlot::shield, meleeRange},                       // 14
}};

void changeRecord(const BigInt& codec, const RelicBonus& bonus, const Value& record, double b) {
    switch (bonus.change) {
        case Change::RaiseMaxHp: {
            // Both slots start from maximum HP, not from HP, so the unit ends at full health: a
            // maximum of 500 with b = 40 makes both 540.
            const double hp = codec.O0OO(record.get(UnitSlot::maxHp), b);
            record.set(UnitSlot::hp, codec.TakeButton(hp));
            record.set(UnitSlot::maxHp, codec.TakeButton(hp));
            return;
        }
        case Change::LowerPrice: {
            // A price of 10 with b = 12 comes to -2 and so becomes the floor; a result of exactly
            // 1 is kept.
            const double price = codec.reduce(record.get(bonus.slot), b);
            record.set(bonus.slot, codec.TakeButton(price < 1 ? rule::priceFloor : price));
            return;
        }
        case Change::Set: record.set(bonus.slot, codec.TakeButton(b)); return;
        case Change::Add: record.set(bonus.slot, codec.TakeButton(codec.O0OO(record.get(bonus.slot), b))); return;
        case Change::AddToEmpty: {
            const Value old = record.get(bonus.slot);
            const Value start = old.isPresent() ? old : Value(rule::emptySlotValue);
            record.set(bonus.slot, codec.TakeButton(codec.O0OO(start, b)));
            return;
        }
    }
}

}  // namespace

void RelicBonuses::add(Sysinfo& sysinfo, int relic, double b) {
    const BigInt& codec = *sysinfo.codec;
    DataManager& data = *sysinfo.data;
    // `at` throws for a relic number outside the table; a negative one turns into a huge index and
    // throws too.
    const RelicBonus& bonus = kBonuses.at(static_cast<std::size_t>(relic));
    if (bonus.target == Target::BonusTotal) {
        // The sum starts from `bonusBase`, not from the old total, so repeating this call gives
        // the same total.
        data.bonusTotal = codec.TakeButton(codec.O0OO(data.bonusBase, b));
        return;
    }
    const Value& records = bonus.target == Target::Bosses     ? data.bosses
                           : bonus.target == Target::Monsters ? data.mobs
                                                              : data.builds;
    for (const Value& record : records.items()) {
        // Entries that are no record are passed over.
        if (record.isArray() && bonus.applies(record)) changeRecord(codec, bonus, record, b);
    }
}

double RelicBonuses::levelInRange(const BigInt& codec, const Value& level, int relic) {
    // Fractions are dropped before the range test: with a maximum of 10, a level of 2.7 gives 2,
    // 14 gives 10 and -3 gives 0. A level that is not a number fails both comparisons and also
    // gives 0.
    const double held = std::trunc(codec.ButtontoUse(level));
    const double maximum = rule::relicMaxLevels.at(static_cast<std::size_t>(relic));
    if (held > maximum) return maximum;
    return held > 0 ? held : 0;
}

void RelicBonuses::applyOwned(Sysinfo& sysinfo) {
    const BigInt& codec = *sysinfo.codec;
    const Value levels = sysinfo.playerData.get(PlayerDataLayout::relicLevels);
    // A longer saved list names no further relics.
    const std::size_t relics = std::min(levels.length(), kRelics);
    for (std::size_t i = 0; i < relics; ++i) {
        const double level = levelInRange(codec, levels.get(i), static_cast<int>(i));
        // Compared with the truncated level, so only a level out of range is written back; a
        // stored 2.7 counts as 2 and causes no save. The writer, which throws without a store, is
        // made only when there is a cut to save.
        if (level != std::trunc(codec.ButtontoUse(levels.get(i)))) {
            PlayerDataWriter copies(sysinfo);
            copies.write(PlayerDataLayout::relicLevels, static_cast<int>(i), codec.TakeButton(level));
            copies.save();
        }
        // Level 0 means not owned. Going on with b = 0 would still write: `Set` would overwrite
        // its slot with an encoded 0, and `AddToEmpty` would fill a slot that should stay unset.
        if (level == 0) continue;
        add(sysinfo, static_cast<int>(i), codec.multiply(level, rule::relicFactor.at(i)));
    }
}

}  // namespace game
