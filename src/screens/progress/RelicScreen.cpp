#include "screens/progress/RelicScreen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "boot/Sysinfo.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"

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

constexpr const char* kPictures[rule::relicCount] = {
    "image100", "image110", "image101", "image111", "image102", "image112", "image103", "image113",
    "image104", "image114", "image105", "image106", "image107", "image108", "image109"};

Value encodedList(const BigInt& codec, const std::array<int, rule::relicCount>& numbers) {
    Value list = Value::array();
    for (int n : numbers) list.push(codec.TakeButton(n));
    return list;
}

double whole(double value) { return std::trunc(value); }

void changeRecord(const BigInt& codec, const RelicBonus& bonus, const Value& record, double b) {
    switch (bonus.change) {
        case Change::RaiseMaxHp: {
            const double hp = codec.O0OO(record.get(UnitSlot::maxHp), b);
            record.set(UnitSlot::hp, codec.TakeButton(hp));
            record.set(UnitSlot::maxHp, codec.TakeButton(hp));
            return;
        }
        case Change::LowerPrice: {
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

RelicScreen::RelicScreen() {
    const BigInt codec;
    relicPictures = Value::array();
    for (const char* picture : kPictures) relicPictures.push(Value(picture));
    relicMaxLevels = encodedList(codec, rule::relicMaxLevels);
    relicFactor = encodedList(codec, rule::relicFactor);
}

void RelicScreen::raiseRelic(Sysinfo& sysinfo, int pick, bool rederive) {
    const BigInt& codec = *sysinfo.codec;
    PlayerDataWriter copies(sysinfo);
    const Value level = sysinfo.playerData.get(PlayerDataLayout::relicLevels).get(pick);
    copies.write(PlayerDataLayout::relicLevels, pick, codec.TakeButton(codec.O0OO(level, rule::relicStep)));
    copies.save();
    if (rederive) sysinfo.data->deriveAll(sysinfo);
}

std::vector<int> RelicScreen::relicsBelowMax(Sysinfo& sysinfo) const {
    const BigInt& codec = *sysinfo.codec;
    const Value levels = sysinfo.playerData.get(PlayerDataLayout::relicLevels);
    std::vector<int> below;
    for (std::size_t i = 0; i < levels.length(); ++i) {
        const double maximum = whole(codec.ButtontoUse(relicMaxLevels.get(i)));
        const double level = whole(codec.ButtontoUse(levels.get(i)));
        if (codec.reduce(maximum, level) > 0) below.push_back(static_cast<int>(i));
    }
    return below;
}

void RelicScreen::applyRelics(Sysinfo& sysinfo) {
    const BigInt& codec = *sysinfo.codec;
    DataManager& data = *sysinfo.data;
    const Value levels = sysinfo.playerData.get(PlayerDataLayout::relicLevels);
    // A longer saved list names no further relics.
    const std::size_t relics = std::min<std::size_t>(levels.length(), kBonuses.size());
    for (std::size_t i = 0; i < relics; ++i) {
        double level = whole(codec.ButtontoUse(levels.get(i)));
        const double maximum = whole(codec.ButtontoUse(relicMaxLevels.get(i)));
        if (level > maximum) {
            level = maximum;
            PlayerDataWriter copies(sysinfo);
            copies.write(PlayerDataLayout::relicLevels, static_cast<int>(i), relicMaxLevels.get(i).deepCopy());
            copies.save();
        }
        if (level == 0) continue;
        const double b = codec.multiply(level, relicFactor.get(i));
        const RelicBonus& bonus = kBonuses[i];
        if (bonus.target == Target::BonusTotal) {
            data.bonusTotal = codec.TakeButton(codec.O0OO(data.bonusBase, b));
            continue;
        }
        const Value& records = bonus.target == Target::Bosses     ? data.bosses
                               : bonus.target == Target::Monsters ? data.mobs
                                                                  : data.builds;
        for (const Value& record : records.items()) {
            if (record.isArray() && bonus.applies(record)) changeRecord(codec, bonus, record, b);
        }
    }
}

}  // namespace game
