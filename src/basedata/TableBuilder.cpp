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

Value TableBuilder::priceList(int base, int step, const Value& encodedMax) const {
    Value prices = Value::array();
    auto top = static_cast<int>(std::trunc(codec_.ButtontoUse(encodedMax)));
    for (int level = 0; level <= top; ++level) {
        prices.set(level, encoded(codec_.O0OO(Value(base), Value(codec_.multiply(Value(step), Value(level))))));
    }
    return prices;
}

Value TableBuilder::emptyRecord() { return Value::array(UnitSlot::count); }

}  // namespace game
