#pragma once

#include <string>
#include <utility>
#include <vector>

#include "basedata/UnitSlot.h"
#include "core/Value.h"
#include "data/BigInt.h"

namespace game::test {

// A unit's slots as (slot, value) pairs.
using UnitSlots = std::vector<std::pair<int, core::Value>>;

// A unit record of UnitSlot::count slots with the picture and the slots given; numbers
// are stored encoded, as the tables keep them, except the range, which is plain.
inline core::Value unitRecord(const std::string& picture, const UnitSlots& slots) {
    const BigInt codec;
    core::Value unit = core::Value::array(UnitSlot::count);
    unit.set(UnitSlot::texture, picture);
    for (const auto& [slot, value] : slots) {
        const bool plain = slot == UnitSlot::range || !value.isNumber();
        unit.set(slot, plain ? value : codec.TakeButton(value.toNumber()));
    }
    return unit;
}

}  // namespace game::test
