#pragma once

#include "core/Value.h"

namespace game {

struct Sysinfo;
class TableBuilder;

// The invading heroes: 27 hero types (ids 0-26, the ids that the heroes' buildings'
// menus and the floors' hero lists name). The battle start and the heroes'
// reinforcements put copies of `heroes` records on the board.
class BaseDataHero {
public:
    static constexpr int count = 27;

    // What the board, the turns and the hero AI read of a hero.
    struct Stats {
        int range;
        int hp;
        int attack;
        int defence;
        int shield;
        int critChance;
        int actions;     // regained each turn
        int maxActions;  // above 3: the hero may seize neutral buildings
        int worth;       // weight in the power sums; also its price in the heroes' gold
        bool cheapClaim;  // seizes for the order cost instead of the capture cost
        bool rockWalker;
    };

    core::Value heroNames = core::Value::array();  // [hero id] texture name
    core::Value heroBase = core::Value::array();   // [hero id] base record
    core::Value heroes = core::Value::array();     // [hero id] run-time record

    // Built-in data only: it runs before any player data exists.
    void loadTables(Sysinfo& sysinfo);
    // Every `heroes` record becomes a fresh deep copy of its base record.
    void deriveHeroes(Sysinfo& sysinfo);

    // A base record of 200 slots with the hero slots written.
    static core::Value makeRecord(const TableBuilder& build, const char* texture, const Stats& stats);
};

}  // namespace game
