#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"

namespace game::test {

// A started game (tables loaded, a new player data in both copies) with helpers to
// own units at chosen levels.
class BaseDataFixture : public DataFixture {
protected:
    using Value = core::Value;
    using L = PlayerDataLayout;

    void SetUp() override {
        DataFixture::SetUp();
        startGame();
    }

    DataManager& data() { return *sysinfo.data; }

    Value levels(const std::vector<int>& list) const {
        Value result = Value::array();
        for (int level : list) result.push(encode(level));
        return result;
    }
    // Writes a unit's levels into both copies of the player data, as a grant does.
    void own(int entry, int unit, const std::vector<int>& list) {
        sysinfo.playerData.get(entry).set(unit, levels(list));
        saved().get(entry).set(unit, levels(list));
    }
    double number(const Value& record, int slot) const { return decode(record.get(slot)); }
    // A list of [track, slot] entries, the form of an active-skill list.
    static Value pairs(std::initializer_list<std::pair<int, int>> entries) {
        Value result = Value::array();
        for (auto [track, slot] : entries) result.push(Value::array({track, slot}));
        return result;
    }
};

}  // namespace game::test
