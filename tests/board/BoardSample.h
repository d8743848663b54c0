#pragma once

#include <vector>

#include "basedata/BaseDataHero.h"
#include "basedata/UnitSlot.h"
#include "tables/RunStateLayout.h"
#include "tables/Sysinfo.h"
#include "core/Value.h"
#include "data/DataManager.h"
#include "turns/RunStateBuilder.h"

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
        using K = UnitKind;
        return {7, 5, 8, 6,
                {{K::heroBuilding, 2, 2}, {K::hero, 3, 6}, {K::neutral, 5, 3}, {K::grave, 7, 2}, {K::mob, 8, 4},
                 {K::building, 9, 3}}};
    }
    // A full battle of 60 units on the whole board.
    static SampleLayout fullBoard() {
        using K = UnitKind;
        return {17, 8, 13, 11,
                {{K::heroBuilding, 0, 6}, {K::hero, 2, 16}, {K::neutral, 9, 6}, {K::grave, 12, 4}, {K::mob, 15, 20},
                 {K::building, 19, 8}}};
    }
};

// The record of a battle with no more in it than the board reads: floor 6 on the first
// tier with the first boss, the core's flag up on building 0, no watched building.
inline core::Value boardRecord() {
    using BR = BattleRecord;
    core::Value battle = core::Value::array(BR::entries);
    battle.set(BR::levelCode, 5);
    battle.set(BR::tier, 0);
    battle.set(BR::core, core::Value::array({true, 0}));
    battle.set(BR::boss, 0);
    battle.set(BR::watchedBuilding, core::Value::array({false, -1}));
    return battle;
}

// A battle on the layout's ground with every unit list empty and the board's record.
inline core::Value emptyRunState(Sysinfo& sysinfo, const SampleLayout& layout) {
    using RS = RunStateLayout;
    const int columns = sysinfo.columns;
    core::Value run = core::Value::array(RS::entries);
    core::Value ground = core::Value::array();
    for (int tile = 0; tile < columns * sysinfo.rows; ++tile) {
        const int row = tile / columns;
        const int base = row < layout.heroRows ? Ground::heroes : row < layout.playerRow ? Ground::neutral : Ground::player;
        ground.push(base + (tile * 7) % 5);
    }
    for (int column = 1; column + 1 < layout.columns; ++column) ground.set(layout.rockRow * columns + column, Ground::rock);
    run.set(RS::tiles, ground);
    for (int kind : UnitKind::boardOrder) run.set(kind, core::Value::array());
    run.set(RS::record, boardRecord());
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
            case UnitKind::mob: return i == 0 ? data.bosses.get(0) : data.mobs.get(i % 20);
            case UnitKind::hero: return heroes.get(i % static_cast<int>(heroes.length()));
            case UnitKind::building: return data.builds.get(i == 0 ? 11 : 2 + i % 6);
            case UnitKind::heroBuilding: return data.buildBase.get(10);
            case UnitKind::neutral: return data.buildBase.get(i == 1 ? 0 : 9);  // a watchtower of neither side's
            default: return data.buildBase.get(16);
        }
    };
    for (const SampleLayout::Band& band : layout.bands) {
        const core::Value list = run.get(band.kind);
        int row = band.firstRow;
        int column = row % 2;
        for (int i = 0; i < band.count; ++i) {
            core::Value made = data.deepCopy(recordFor(band.kind, i));
            made.set(UnitKey::site, row * columns + column);
            if (band.kind == UnitKind::mob || band.kind == UnitKind::hero) made.set(UnitKey::state, RunStateBuilder::freshState());
            list.push(made);
            column += 2;
            if (column >= layout.columns) column = ++row % 2;
        }
    }
    const core::Value mobs = run.get(UnitKind::mob);
    mobs.get(1).get(UnitKey::state).set(UnitKey::stun, 1);
    mobs.get(2).get(UnitKey::state).set(UnitKey::poison, 2);
    mobs.get(2).get(UnitKey::state).set(UnitKey::burn, 1);
    mobs.get(3).get(UnitKey::state).set(UnitKey::bind, 0);
    return run;
}

}  // namespace game::test
