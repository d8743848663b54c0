#pragma once

#include <vector>

#include "basedata/BaseDataHero.h"
#include "tables/Sysinfo.h"
#include "core/Value.h"
#include "data/DataManager.h"

namespace game::test {

// Where a sample battle puts its units: bands of rows in the first `columns` columns,
// units on every other tile of a band. Heroes' ground above `heroRows`, the player's
// from `playerRow` on, neutral ground between, with a band of rock on `rockRow`.
struct SampleLayout {
    struct Band {
        int kind;
        int firstRow;
        int count;
    };
    int columns;
    int heroRows;
    int playerRow;
    int rockRow;
    std::vector<Band> bands;

    // About twenty units of every kind in the rows a phone shows between its bars
    // (7 columns, rows 2 to 9).
    static SampleLayout window() {
        return {7, 5, 8, 6, {{4, 2, 2}, {1, 3, 6}, {5, 5, 3}, {9, 7, 2}, {0, 8, 4}, {3, 9, 3}}};
    }
    // A full battle of 60 units on the whole board.
    static SampleLayout fullBoard() {
        return {17, 8, 13, 11, {{4, 0, 6}, {1, 2, 16}, {5, 9, 6}, {9, 12, 4}, {0, 15, 20}, {3, 19, 8}}};
    }
};

// A battle on the layout's ground with every unit list empty, on turn 0 of floor 1.
inline core::Value emptyRunState(Sysinfo& sysinfo, const SampleLayout& layout) {
    const int columns = sysinfo.columns;
    core::Value run = core::Value::array(13);
    core::Value ground = core::Value::array();
    for (int tile = 0; tile < columns * sysinfo.rows; ++tile) {
        const int row = tile / columns;
        const int base = row < layout.heroRows ? 400 : row < layout.playerRow ? 300 : 200;
        ground.push(base + (tile * 7) % 5);
    }
    for (int column = 1; column + 1 < layout.columns; ++column) ground.set(layout.rockRow * columns + column, 500);
    run.set(6, ground);
    for (int kind : {0, 1, 3, 4, 5, 9}) run.set(kind, core::Value::array());
    core::Value battle = core::Value::array(20);
    battle.set(0, 5);
    battle.set(1, 0);
    battle.set(5, core::Value::array({true, 0}));
    battle.set(6, 0);
    battle.set(13, core::Value::array({false, -1}));
    run.set(2, battle);
    return run;
}

// A battle of the game's own records: monsters (the boss first, then every type in
// turn), the player's buildings, heroes, hero buildings, ruins and a neutral watchtower
// between them, and a grave; a few
// monsters stunned, poisoned and burning, or bound.
inline core::Value sampleRunState(Sysinfo& sysinfo, const SampleLayout& layout) {
    const DataManager& data = *sysinfo.data;
    const int columns = sysinfo.columns;
    core::Value run = emptyRunState(sysinfo, layout);
    const core::Value heroes = data.basedatahero->heroes;
    const auto recordFor = [&](int kind, int i) -> core::Value {
        switch (kind) {
            case 0: return i == 0 ? data.bosses.get(0) : data.mobs.get(i % 20);
            case 1: return heroes.get(i % static_cast<int>(heroes.length()));
            case 3: return data.builds.get(i == 0 ? 11 : 2 + i % 6);
            case 4: return data.buildBase.get(10);
            case 5: return data.buildBase.get(i == 1 ? 0 : 9);  // a watchtower of neither side's
            default: return data.buildBase.get(16);
        }
    };
    for (const SampleLayout::Band& band : layout.bands) {
        const core::Value list = run.get(band.kind);
        int row = band.firstRow;
        int column = row % 2;
        for (int i = 0; i < band.count; ++i) {
            core::Value made = data.deepCopy(recordFor(band.kind, i));
            made.set("site", row * columns + column);
            if (band.kind == 0 || band.kind == 1) {
                made.set("state", core::Value::array({2, core::Value(), core::Value(), 2}));
            }
            list.push(made);
            column += 2;
            if (column >= layout.columns) column = ++row % 2;
        }
    }
    const core::Value mobs = run.get(0);
    mobs.get(1).get("state").set(0, 1);  // stunned
    mobs.get(2).get("state").set(1, 2);  // poisoned
    mobs.get(2).get("state").set(2, 1);  // and burning
    mobs.get(3).get("state").set(3, 0);  // bound
    return run;
}

}  // namespace game::test
