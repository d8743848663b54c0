#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "core/Value.h"

namespace game {

class BigInt;

// The few shapes every base table is built from: encoded constants, lists of them,
// and unit records of 200 slots.
class TableBuilder {
public:
    // What every unit record holds, monster, boss, hero or building alike.
    struct UnitStats {
        core::Value texture;
        int hp = 0;  // also the maximum
        int price = 0;
        int critChance = 0;
        int defence = 0;
        int attack = 0;
        int range = 1;
        int shield = 0;
        bool canMove = true;
        // Units that fight for a side: their raise flags start false and their worth is set.
        bool fighter = true;
        int worth = 0;
        // Regained each turn; a building that never acts has none, and its three action
        // slots stay empty.
        std::optional<int> actions;
        int maxActions = 0;
        bool activeSkills = false;  // an empty list of active skills, filled by the levels
    };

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
    // A record with the stats set; each table adds its own slots.
    core::Value unitRecord(const UnitStats& stats) const;

private:
    const BigInt& codec_;
};

}  // namespace game
