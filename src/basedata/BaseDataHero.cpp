/*
 * Turns the built-in hero table into two parallel arrays, names and base records, and then into
 * run-time records copied from the base. The hero id is the index throughout, so the order of the
 * table rows must not change. loadTables has to run before deriveHeroes, which reads only
 * heroBase. makeRecord needs no instance, and the hero bosses build their records through it too.
 */
#include "basedata/BaseDataHero.h"

#include <array>
#include <string>

#include "basedata/TableBuilder.h"
#include "basedata/UnitSlot.h"
#include "tables/Sysinfo.h"

namespace game {

using core::Value;

namespace {

// Index = hero id. The first sixteen in floor order (0, 1, 15, 26, 3, 7, 4, 14, 19,
// 18, 11, 6, 2, 12, 5, 17) are the story's; the rest serve the encounter and challenge
// levels and the heroes' barracks.
constexpr std::array<BaseDataHero::Stats, BaseDataHero::count> kHeroes = {{
    // rng hp atk def sh crit act max worth claim rock
    {1, 4, 2, 0, 0, 0, 2, 3, 6, false, false},    // 0 recruit
    {3, 3, 2, 0, 0, 5, 2, 3, 6, false, false},    // 1 archer
    {2, 7, 4, 1, 0, 5, 2, 3, 21, false, false},    // 2 sorcerer
    {1, 7, 3, 1, 0, 5, 2, 3, 12, false, false},    // 3 swordsman
    {2, 5, 2, 0, 0, 5, 2, 3, 12, false, false},    // 4 apprentice
    {3, 7, 5, 1, 0, 15, 2, 3, 24, false, false},   // 5 sniper
    {1, 10, 5, 1, 0, 10, 2, 4, 21, false, false},  // 6 berserker
    {3, 5, 3, 0, 0, 5, 2, 3, 12, false, false},    // 7 crossbowman
    {1, 5, 2, 0, 0, 10, 3, 4, 9, true, true},     // 8 thief
    {1, 8, 3, 2, 0, 5, 2, 4, 15, false, false},    // 9 monk
    {2, 8, 4, 1, 1, 5, 2, 3, 21, false, false},    // 10 battle mage
    {2, 7, 2, 1, 0, 0, 2, 3, 15, false, false},    // 11 priest
    {1, 13, 4, 3, 2, 5, 2, 4, 24, false, false},   // 12 paladin
    {3, 6, 3, 1, 0, 0, 2, 3, 12, false, false},    // 13 engineer
    {1, 8, 2, 2, 1, 0, 2, 3, 15, false, false},    // 14 guard
    {1, 6, 2, 1, 0, 5, 2, 3, 9, false, false},    // 15 squire
    {1, 11, 5, 2, 0, 10, 2, 4, 24, false, false},  // 16 lancer
    {1, 15, 6, 3, 2, 10, 3, 4, 30, false, false}, // 17 champion
    {1, 10, 4, 2, 1, 5, 2, 3, 18, false, false},   // 18 knight
    {2, 6, 3, 1, 0, 10, 2, 4, 15, false, true},    // 19 ranger
    {3, 8, 4, 1, 0, 10, 2, 4, 21, false, true},    // 20 hunter
    {1, 14, 5, 4, 2, 5, 2, 3, 30, false, false},  // 21 templar
    {2, 10, 5, 2, 1, 10, 2, 3, 30, false, false}, // 22 archmage
    {1, 16, 4, 4, 3, 0, 2, 3, 30, false, false},  // 23 warden
    {1, 9, 6, 1, 0, 20, 3, 4, 27, true, true},     // 24 assassin
    {3, 9, 6, 2, 0, 15, 2, 3, 30, false, false},  // 25 marksman
    {1, 4, 1, 0, 0, 0, 2, 4, 6, true, false},     // 26 scout: quick to seize ruins
}};

// Pads the id with zeros to three digits: 7 gives "hero007" and 26 gives "hero026". Ids must lie
// within 0-999, since a longer number would wrap the unsigned padding length around.
std::string textureOf(int id) {
    std::string digits = std::to_string(id);
    return "hero" + std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

// Worth goes in twice, as price and as worth, so changing it in the table moves both: the
// swordsman's 12 is his price and his weight. The designated initializers must follow the order in
// which the fields are declared.
Value BaseDataHero::makeRecord(const TableBuilder& build, const char* texture, const Stats& stats) {
    Value record = build.unitRecord({.texture = texture,
                                     .hp = stats.hp,
                                     .price = stats.worth,
                                     .critChance = stats.critChance,
                                     .defence = stats.defence,
                                     .attack = stats.attack,
                                     .range = stats.range,
                                     .shield = stats.shield,
                                     .worth = stats.worth,
                                     .actions = stats.actions,
                                     .maxActions = stats.maxActions});
    // The two marks are independent and written only when true: hero 8 gets both, hero 26 only
    // this one, heroes 19 and 20 only the next.
    if (stats.cheapClaim) record.set(UnitSlot::cheapClaim, true);
    if (stats.rockWalker) record.set(UnitSlot::rockWalker, true);
    return record;
}

void BaseDataHero::loadTables(Sysinfo& sysinfo) {
    TableBuilder build(*sysinfo.codec);
    // Starting from new arrays keeps a second call from appending the heroes again behind the
    // first 27.
    heroNames = Value::array();
    heroBase = Value::array();
    for (int id = 0; id < count; ++id) {
        std::string texture = textureOf(id);
        // Name and record are pushed in the same pass, so both land at index id.
        heroNames.push(texture);
        heroBase.push(makeRecord(build, texture.c_str(), kHeroes[static_cast<std::size_t>(id)]));
    }
}

// Rebuilds the whole list from heroBase; if that is still empty, heroes ends up empty too. The
// parameter is unnamed because nothing from Sysinfo is needed.
void BaseDataHero::deriveHeroes(Sysinfo&) {
    heroes = Value::array();
    // The copy must be deep, so that changes made to a run-time record cannot reach the base
    // record that the next call starts from.
    for (std::size_t id = 0; id < heroBase.length(); ++id) heroes.push(heroBase.get(id).deepCopy());
}

}  // namespace game
