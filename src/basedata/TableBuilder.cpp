/*
 * Turns plain numbers into the encoded values, lists and 200-slot records that the base tables are
 * made of. Single numbers go through the codec in `encoded`, which the list, price and record
 * builders call, while `plainList` leaves its numbers as they are. The builder's only state is the
 * codec reference, so the codec must outlive it.
 */
#include "basedata/TableBuilder.h"

#include <cmath>

#include "basedata/UnitSlot.h"
#include "data/BigInt.h"

namespace game {

using core::Value;

Value TableBuilder::encoded(double number) const { return codec_.TakeButton(Value::number(number)); }

Value TableBuilder::encodedList(std::span<const int> numbers) const {
    Value list = Value::array();
    for (int n : numbers) list.push(encoded(n));
    return list;
}

Value TableBuilder::encodedList(std::initializer_list<int> numbers) const {
    return encodedList(std::span<const int>(numbers.begin(), numbers.size()));
}

Value TableBuilder::plainList(std::span<const int> numbers) const {
    Value list = Value::array();
    for (int n : numbers) list.push(n);
    return list;
}

// The maximum is included, so the list is one longer than it: base 5, step 2 and maximum 3 give 5,
// 7, 9, 11. A maximum of -1 gives an empty list.
Value TableBuilder::priceList(int base, int step, const Value& encodedMax) const {
    Value prices = Value::array();
    auto top = static_cast<int>(std::trunc(codec_.ButtontoUse(encodedMax)));
    for (int level = 0; level <= top; ++level) {
        prices.set(level, encoded(codec_.O0OO(Value(base), Value(codec_.multiply(Value(step), Value(level))))));
    }
    return prices;
}

Value TableBuilder::emptyRecord() { return Value::array(UnitSlot::count); }

Value TableBuilder::unitRecord(const UnitStats& stats) const {
    using S = UnitSlot;
    Value record = emptyRecord();
    record.set(S::texture, stats.texture);
    record.set(S::hp, encoded(stats.hp));
    record.set(S::maxHp, encoded(stats.hp));
    record.set(S::price, encoded(stats.price));
    record.set(S::critChance, encoded(stats.critChance));
    record.set(S::defence, encoded(stats.defence));
    record.set(S::attack, encoded(stats.attack));
    record.set(S::range, stats.range);
    record.set(S::shield, encoded(stats.shield));
    record.set(S::canMove, stats.canMove);
    // For other units these slots stay empty, not false or an encoded 0.
    if (stats.fighter) {
        for (int flag : {S::critRaised, S::attackRaised, S::defenceRaised}) record.set(flag, false);
        record.set(S::worth, encoded(stats.worth));
    }
    if (stats.actions) {
        record.set(S::actionsPerTurn, encoded(*stats.actions));
        // A unit starts with one turn's worth of points, not with its maximum.
        record.set(S::actionPoints, encoded(*stats.actions));
        record.set(S::maxActionPoints, encoded(stats.maxActions));
    }
    if (stats.activeSkills) record.set(S::activeSkills, Value::array());
    return record;
}

}  // namespace game
