#pragma once

#include <initializer_list>
#include <span>

#include "core/Value.h"

namespace game {

class BigInt;

// The few shapes every base table is built from: encoded constants, lists of them,
// and unit records of 200 empty slots.
class TableBuilder {
public:
    explicit TableBuilder(const BigInt& codec) : codec_(codec) {}

    core::Value encoded(double number) const;
    core::Value encodedList(std::span<const int> numbers) const;
    core::Value encodedList(std::initializer_list<int> numbers) const;
    core::Value plainList(std::span<const int> numbers) const;
    // The prices of one skill track: entry L, for L from 0 to the track's maximum,
    // costs base + step x L.
    core::Value priceList(int base, int step, const core::Value& encodedMax) const;
    // A record with every slot created empty: length 200, nothing set.
    static core::Value emptyRecord();

private:
    const BigInt& codec_;
};

}  // namespace game
