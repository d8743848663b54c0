#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataMap.h"
#include "basedata/UnitSlot.h"
#include "core/Value.h"
#include "core/ValueJson.h"
#include "data/DataManager.h"
#include "tables/Sysinfo.h"
#include "tables/LevelCode.h"
#include "turns/RunStateBuilder.h"
#include "tables/RunStateLayout.h"
#include "turns/UnitEffects.h"

namespace game::test {

// The largest battle the board can hold, whatever the number of turns, as the run
// state a save writes.
//
// Every unit, of any kind, stands on a tile of its own, so at most 357 records are on
// the board at once. A unit list grows only when each of its entries is taken: a new
// unit takes the first free entry, and a fallen one's entry is free again once its
// removal is over. So no list is longer than the most units of its kind that stood at
// once, 357. Over 200 turns the player's buildings summon every turn and the heroes'
// buildings send heroes every turn, enough to fill the board and each list in turn;
// the turns themselves add nothing else to the run state.
//
// So: the layout with the most units of every level, built as a battle start on the
// top tier, then every tile still free taken by the heaviest monster or hero record
// (in turn), rock by those that walk on rock, each mover carrying every status and
// mark a record can hold, every unit list at 357 entries (the rest free), on turn 200.
struct LargestBattle {
    static constexpr int kTurns = 200;
    static constexpr int kTier = 2;

    // The base tables loaded and the player data derived (ownEverything does both).
    static core::Value build(Sysinfo& sysinfo) {
        using L = RunStateLayout;
        core::Value run = RunStateBuilder(sysinfo).build(mostUnitsLevel(sysinfo), kTier, 0);
        std::vector<bool> taken(L::tileCount, false);
        for (int list : UnitKind::boardOrder) {
            for (const core::Value& unit : run.get(list).items()) {
                if (unit.isArray()) taken[static_cast<std::size_t>(unit.get(UnitKey::site).toInteger())] = true;
            }
        }
        const DataManager& data = *sysinfo.data;
        const core::Value& heroes = data.basedatahero->heroes;
        const Movers monsters{UnitKind::mob, heaviest(data.mobs, false), heaviest(data.mobs, true)};
        const Movers invaders{UnitKind::hero, heaviest(heroes, false), heaviest(heroes, true)};
        bool monstersNext = true;
        for (int tile = 0; tile < L::tileCount; ++tile) {
            if (taken[static_cast<std::size_t>(tile)]) continue;
            const bool rock = run.get(L::tiles).get(tile).toNumber() >= Ground::rock;
            const Movers& side = monstersNext ? monsters : invaders;
            const core::Value& record = rock ? side.onRock : side.anywhere;
            if (!record.isArray()) continue;  // no unit of that side walks on rock
            core::Value unit = data.deepCopy(record);
            if (side.list == UnitKind::hero) RunStateBuilder(sysinfo).scaleForTier(unit, kTier);
            afflict(unit, tile);
            run.get(side.list).push(unit);
            monstersNext = !monstersNext;
        }
        for (int list : UnitKind::boardOrder) run.get(list).setLength(L::tileCount);
        run.get(L::record).set(BattleRecord::turn, kTurns);
        return run;
    }

    // The units on the board.
    static std::size_t records(const core::Value& run) {
        std::size_t count = 0;
        for (int list : UnitKind::boardOrder) {
            for (const core::Value& unit : run.get(list).items()) count += unit.isArray() ? 1 : 0;
        }
        return count;
    }

    // The values and declared holes the save reader counts for `value` in its saved form.
    static std::size_t savedEntries(const core::Value& value) {
        if (value.isObject()) {
            std::size_t entries = 1;
            for (const auto& [name, member] : value.members()) entries += savedEntries(member);
            return entries;
        }
        if (!value.isArray()) return value.isUndefined() ? 0 : 1;
        std::size_t entries = 1;
        bool holes = !value.members().empty();
        for (const core::Value& item : value.items()) {
            holes = holes || item.isUndefined();
            entries += savedEntries(item);
        }
        for (const auto& [name, member] : value.members()) entries += savedEntries(member);
        return holes ? entries + 1 + value.length() : entries;  // "$len" and the length it declares
    }

private:
    struct Movers {
        int list;
        core::Value anywhere;
        core::Value onRock;
    };

    // The level whose layout places the most units.
    static int mostUnitsLevel(const Sysinfo& sysinfo) {
        const BaseDataMap& maps = *sysinfo.data->basedatamap;
        const std::pair<const core::Value*, int> tables[] = {
            {&maps.storyMaps, 0}, {&maps.encounterMaps, LevelCode::encounterBase},
            {&maps.challengeMaps, LevelCode::challengeBase}};
        int best = 0;
        std::size_t most = 0;
        for (const auto& [table, base] : tables) {
            for (std::size_t i = 0; i < table->length(); ++i) {
                std::size_t units = 0;
                for (const core::Value& cell : table->get(i).items()) units += cell.isText() ? 1 : 0;
                if (units > most) {
                    most = units;
                    best = base + static_cast<int>(i);
                }
            }
        }
        return best;
    }

    // The record of the table with the longest saved form; only rock walkers for rock.
    static core::Value heaviest(const core::Value& table, bool onRock) {
        core::Value best;
        std::size_t longest = 0;
        for (const core::Value& record : table.items()) {
            if (!record.isArray() || (onRock && !record.get(UnitSlot::rockWalker).isTruthy())) continue;
            const std::size_t size = core::ValueJson::write(record).text.size();
            if (size > longest) {
                longest = size;
                best = record;
            }
        }
        return best;
    }

    // On the tile, stunned, poisoned, burning, bound, weakened and cursed at once, done for the turn.
    static void afflict(core::Value& unit, int tile) {
        unit.set(UnitKey::site, tile);
        unit.set(UnitKey::state, core::Value::array({1, 3, 3, 1}));
        for (int mark : {UnitEffects::EffectSlot::weakened, UnitEffects::EffectSlot::cursed}) {
            unit.set(mark, core::Value::array({2, 3}));
        }
        unit.set(UnitEffects::EffectSlot::moved, true);
        unit.set(UnitEffects::EffectSlot::struck, true);
    }
};

}  // namespace game::test
