#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "platform/store/Store.h"

namespace game::test {

// What the first start of the game writes to its main store, on a 540 x 960 screen, in
// English, on build target 0, the hint flags aside: the record tests compare a start
// with, and what fixtures and benchmarks seed to stand for a started game.
class FirstStartDefaults {
public:
    using Entries = std::vector<std::pair<std::string, core::Value>>;

    static const Entries& entries() {
        static const Entries kEntries = {
            {"fwidth", 540},        {"fheight", 960},          {"t", 1.5},           {"rh", 0},
            {"chn", "eng"},         {"soundoff", false},       {"othersoundoff", false},
            {"actioneffectoff", false}, {"addr", false},       {"version", 0},       {"andoff", false},
            {"versiontestnum", 5},  {"addnum", 0},             {"state", 0},         {"lose", false},
            {"complete", false},    {"bgm", 0},                {"ready", 1},         {"loadgct", false},
            {"battlestop", false},
        };
        return kEntries;
    }
    // The entries with some values changed, for a start in other conditions.
    static Entries with(const Entries& changes) {
        Entries result = entries();
        for (const auto& [key, value] : changes) {
            for (auto& entry : result) {
                if (entry.first == key) entry.second = value;
            }
        }
        return result;
    }
    static void seed(platform::Store& store) {
        for (const auto& [key, value] : entries()) store.data().set(key, value);
    }
};

}  // namespace game::test
