/*
 * Reads a saved run state and gives the first thing that would keep the battle from being played,
 * as text for the error log. The checks run in a fixed order because later ones index with values
 * that earlier ones have tested: tiles before units, units before the record, and the record's
 * level code before the ground is compared with the layout. A failed test throws a Fault, which
 * problem alone turns into text. The require methods test one value and put its name into the
 * message. Nothing here changes the save.
 */
#include "turns/SavedBattleCheck.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "basedata/UnitSlot.h"
#include "tables/Sysinfo.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "turns/RunStateBuilder.h"
#include "tables/RunStateLayout.h"
#include "turns/UnitEffects.h"

namespace game {

using core::Value;

namespace {

using L = RunStateLayout;
using R = BattleRecord;

constexpr int kMarkFree = 2;  // a stun or bind mark runs 0..2, 2 being free
// What the widgets draw: one glyph, two rows of 13 HP pips, 12 places for the shield
// and spare-move pips, 8 action pips.
constexpr double kMostDigit = 9;
// The same limit RunStateBuilder keeps when a tier strengthens a hero; a lower one here would
// refuse battles it has built.
constexpr double kMostHp = 26;
constexpr double kMostBlockPips = 12;
constexpr double kMostActionPips = 8;
constexpr double kMostGold = 999'999'999;  // the battle's gold, far beyond what a battle earns

// The slots of a unit that hold encoded numbers whenever they are set.
constexpr int kEncodedSlots[] = {UnitSlot::hp,          UnitSlot::maxHp,          UnitSlot::price,
                                 UnitSlot::critChance,  UnitSlot::defence,        UnitSlot::attack,
                                 UnitSlot::income,      UnitSlot::shield,         UnitSlot::worth,
                                 UnitSlot::actionsPerTurn, UnitSlot::actionPoints, UnitSlot::maxActionPoints,
                                 UnitSlot::spareMoves};

// The finite test is needed because infinity equals its own floor and would pass as whole.
bool isWhole(const Value& value) { return value.isNumber() && std::isfinite(value.toNumber()) &&
                                          value.toNumber() == std::floor(value.toNumber()); }

bool isWholeIn(const Value& value, double low, double high) {
    return isWhole(value) && value.toNumber() >= low && value.toNumber() <= high;
}

// Picture names are looked up by the texture source; keep them to the plain form.
bool isPictureName(const Value& value) {
    // An empty name is refused, and below so is any character but letters and digits, such as a
    // slash or a dot.
    if (!value.isText() || value.length() == 0) return false;
    for (char c : value.textView()) {
        // isalnum is undefined for most negative values, so each char is made unsigned first.
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Drops the picture variant: 203 gives 200.
int band(double ground) { return static_cast<int>(ground) / 100 * 100; }

// The ground each kind of building keeps under it; units may stand anywhere.
int groundOf(int list) {
    // Zero means that the kind may stand on any band; checkUnit then skips the comparison.
    switch (list) {
        case UnitKind::building: return Ground::player;
        case UnitKind::heroBuilding: return Ground::heroes;
        case UnitKind::neutral: return Ground::neutral;
        default: return 0;
    }
}

std::string listName(int list) {
    return "list " + std::to_string(list);
}

}  // namespace

// A type of its own, so that problem catches only refusals and lets other exceptions through.
class SavedBattleCheck::Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string SavedBattleCheck::problem(const Value& saved) const {
    try {
        if (!saved.isArray() || saved.length() < static_cast<std::size_t>(L::entries)) {
            throw Fault("the run state is not a list of " + std::to_string(L::entries) + " entries");
        }
        checkTiles(saved);
        checkLists(saved);
        checkRecord(saved);
        checkBoardShape(saved);
        checkStanding(saved);
        checkSpawnTables(saved);
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "";
}

void SavedBattleCheck::checkTiles(const Value& saved) const {
    const Value tiles = saved.get(L::tiles);
    if (!tiles.isArray() || tiles.length() != static_cast<std::size_t>(L::tileCount)) {
        throw Fault("the tiles are not a list of " + std::to_string(L::tileCount));
    }
    for (int tile = 0; tile < L::tileCount; ++tile) {
        // The bounds are inclusive. A painted tile holds its band plus a variant, so values
        // between the bases are allowed.
        if (!isWholeIn(tiles.get(tile), Ground::player, Ground::lastRock)) {
            throw Fault("tile " + std::to_string(tile) + " holds no ground value");
        }
    }
}

// Claimed ground changes in play; the rock of the level's layout does not.
void SavedBattleCheck::checkBoardShape(const Value& saved) const {
    const int code = static_cast<int>(saved.get(L::record).get(R::levelCode).toNumber());
    // Unwrapped without a test: checkRecord has already found a layout for this code.
    const Value layout = *RunStateBuilder::layoutOf(sysinfo_, code);
    for (int tile = 0; tile < L::tileCount; ++tile) {
        const bool rock = saved.get(L::tiles).get(tile).toNumber() >= Ground::rock;
        const Value cell = layout.get(tile);
        // Both ways count: rock where the level has open ground, and open ground where it has
        // rock. A marker such as "d12" is no number and so counts as open ground.
        if (rock != (cell.isNumber() && cell.toNumber() >= Ground::rock)) {
            throw Fault("tile " + std::to_string(tile) + " is not the ground of level " + std::to_string(code));
        }
    }
}

// Units on tiles of their own, and the battle still open: play never saves a battle
// after the last hero building fell.
void SavedBattleCheck::checkStanding(const Value& saved) const {
    std::vector<bool> held(L::tileCount, false);
    for (int list : UnitKind::boardOrder) {
        for (const Value& unit : saved.get(list).items()) {
            // Free entries and units being removed are not arrays and hold no tile.
            if (!unit.isArray()) continue;
            // The site is known to be 0..356 by now, which keeps the index inside held.
            const auto tile = static_cast<std::size_t>(unit.get(UnitKey::site).toNumber());
            if (held[tile]) throw Fault("two units stand on tile " + std::to_string(tile));
            held[tile] = true;
        }
    }
    bool standing = false;
    for (const Value& building : saved.get(UnitKind::heroBuilding).items()) standing = standing || building.isArray();
    if (!standing) throw Fault("no hero building stands: the battle was over");
}

void SavedBattleCheck::checkLists(const Value& saved) const {
    for (int list : UnitKind::boardOrder) {
        const Value units = saved.get(list);
        if (!units.isArray()) throw Fault(listName(list) + " is not a list");
        for (std::size_t i = 0; i < units.length(); ++i) {
            const Value unit = units.get(i);
            if (unit.isUndefined()) continue;  // a free entry
            if (isWhole(unit) && unit.toNumber() == -1) continue;  // its removal was under way
            // Whatever is left, such as a 0 or a text, is refused there as no record.
            checkUnit(saved, list, i, unit);
        }
    }
}

void SavedBattleCheck::checkUnit(const Value& saved, int list, std::size_t index, const Value& unit) const {
    const std::string name = listName(list) + " entry " + std::to_string(index);
    if (!unit.isArray() || unit.length() != static_cast<std::size_t>(UnitSlot::count)) {
        throw Fault(name + " is not a record of " + std::to_string(UnitSlot::count) + " slots");
    }
    if (!isPictureName(unit.get(UnitSlot::texture))) throw Fault(name + " has no picture name");
    const Value site = unit.get(UnitKey::site);
    if (!isWholeIn(site, 0, L::tileCount - 1)) throw Fault(name + " stands on no tile");
    // Needs the site tested above and the tiles tested by checkTiles.
    const double ground = saved.get(L::tiles).get(static_cast<std::size_t>(site.toNumber())).toNumber();
    if (groundOf(list) != 0 && band(ground) != groundOf(list)) throw Fault(name + " stands on ground not its own");
    // Monsters and heroes may stand on any band but rock, which takes a truthy rockWalker slot.
    if ((list == UnitKind::mob || list == UnitKind::hero) && ground >= Ground::rock && !unit.get(UnitSlot::rockWalker).isTruthy()) {
        throw Fault(name + " stands on rock");
    }
    checkKind(list, unit, name);
    for (int slot : kEncodedSlots) {
        // An unset slot passes, as not every kind has every value.
        if (unit.get(slot).isDefined()) requireEncoded(unit.get(slot), name + " slot " + std::to_string(slot));
    }
    // The loop above passes over an unset HP; this call does not.
    requireEncoded(unit.get(UnitSlot::hp), name + " HP");
    requireFinite(unit, name);
    // Comes after the encoding tests, because it decodes the slots it compares.
    checkShownValues(unit, name);
    const Value range = unit.get(UnitSlot::range);
    // Range is a plain number, unlike the encoded slots above, and may be unset.
    if (range.isDefined() && !isWholeIn(range, 1, 3)) throw Fault(name + " has a range outside 1..3");
    checkTableIndices(list, unit, name);
    for (int markSlot : {UnitEffects::EffectSlot::weakened, UnitEffects::EffectSlot::cursed}) {
        const Value mark = unit.get(markSlot);
        // The mark is a pair of plain numbers, the first 0 to 1,000,000 and the second 1 to 99;
        // [3, 0] is refused.
        if (mark.isDefined() && !(mark.isArray() && isWholeIn(mark.get(0), 0, 1e6) && isWholeIn(mark.get(1), 1, 99))) {
            throw Fault(name + " has a weakening of no known form");
        }
    }
    // The status list is demanded of monsters and heroes only; other kinds are done here.
    if (list != UnitKind::mob && list != UnitKind::hero) return;
    const Value state = unit.get(UnitKey::state);
    if (!state.isArray() || state.length() != 4) throw Fault(name + " has no status list");
    // Marks must be present, while the counters below may be undefined, as in the list a fresh
    // unit starts with.
    for (int mark : {UnitKey::stun, UnitKey::bind}) {
        if (!isWholeIn(state.get(mark), 0, kMarkFree)) throw Fault(name + " has a status mark outside 0..2");
    }
    for (int counter : {UnitKey::poison, UnitKey::burn}) {
        const Value turns = state.get(counter);
        if (turns.isDefined() && !isWholeIn(turns, 0, 99)) throw Fault(name + " has a status counter out of range");
    }
}

// A kind the tables know for its list: the board draws whatever picture a record names.
void SavedBattleCheck::checkKind(int list, const Value& unit, const std::string& name) const {
    const DataManager& data = *sysinfo_.data;
    // Starts with the two building tables, which serve each list other than monsters and heroes.
    std::vector<const Value*> tables{&data.builds, &data.buildBase};
    if (list == UnitKind::mob) tables = {&data.mobs, &data.bosses};
    if (list == UnitKind::hero) tables = {&data.basedatahero->heroes, &data.basedataheroboss->heroBosses};
    const Value texture = unit.get(UnitSlot::texture);
    for (const Value* table : tables) {
        for (const Value& known : table->items()) {
            // The picture name alone decides. Table entries that are no records are passed over.
            if (known.isArray() && known.get(UnitSlot::texture) == texture) return;
        }
    }
    throw Fault(name + " is of no known kind (" + texture.toText() + ")");
}

// The numbers the info bar and the panel draw, within their widgets.
void SavedBattleCheck::checkShownValues(const Value& unit, const std::string& name) const {
    const auto number = [&](int slot) { return sysinfo_.codec->ButtontoUse(unit.get(slot)); };
    const auto optional = [&](int slot, double low, double high, const char* what) {
        if (unit.get(slot).isDefined()) requireWholeIn(unit.get(slot), low, high, name + " " + what);
    };
    optional(UnitSlot::maxHp, 1, kMostHp, "max HP");
    // A unit with no max HP is held to what the pips can show, 26.
    const double maxHp = unit.get(UnitSlot::maxHp).isDefined() ? number(UnitSlot::maxHp) : kMostHp;
    // HP runs from 1 up to the unit's own max: with a max of 13, both 0 and 14 are refused.
    requireWholeIn(unit.get(UnitSlot::hp), 1, maxHp, name + " HP");
    optional(UnitSlot::attack, 0, kMostDigit, "attack");
    optional(UnitSlot::defence, 0, kMostDigit, "defence");
    optional(UnitSlot::actionPoints, 0, kMostActionPips, "action points");
    optional(UnitSlot::maxActionPoints, 0, kMostActionPips, "most action points");
    optional(UnitSlot::shield, 0, kMostBlockPips, "shield");
    optional(UnitSlot::spareMoves, 0, kMostBlockPips, "spare moves");
    const double shield = unit.get(UnitSlot::shield).isDefined() ? number(UnitSlot::shield) : 0;
    const double spare = unit.get(UnitSlot::spareMoves).isDefined() ? number(UnitSlot::spareMoves) : 0;
    // The two share 12 places, so they are added: 7 and 6 each pass above, but 13 together do not
    // fit.
    if (shield + spare > kMostBlockPips) throw Fault(name + " has more shield and spare moves than its pips");
}

// The slots whose numbers the battle looks up in the tables: a building's menu, its
// successor, a boss's grave and the active skills.
void SavedBattleCheck::checkTableIndices(int list, const Value& unit, const std::string& name) const {
    const DataManager& data = *sysinfo_.data;
    // The heroes' buildings offer heroes, the player's monsters.
    const Value& units = list == UnitKind::heroBuilding ? data.basedatahero->heroes : data.mobs;
    const auto isBuilding = [&](const Value& index) { return isWhole(index) && data.buildBase.get(index).isArray(); };
    const Value menu = unit.get(UnitSlot::buildMenu);
    if (menu.isDefined()) {
        if (!menu.isArray()) throw Fault(name + " has a build menu that is no list");
        for (std::size_t i = 0; i < menu.length(); ++i) {
            const Value id = menu.get(i);
            // Ids below firstBuildingId name units, the rest buildings counted from there:
            // firstBuildingId + 2 is entry 2 of buildBase.
            const bool known = isWhole(id) && (id.toNumber() < UnitSlot::firstBuildingId ? units.get(id).isArray()
                                                                            : isBuilding(Value(id.toNumber() - UnitSlot::firstBuildingId)));
            if (!known) throw Fault(name + " offers a unit that does not exist");
        }
    }
    const Value successor = unit.get(UnitSlot::successor);
    // -1 passes without a lookup, as it names no building.
    if (successor.isDefined() && !(isWhole(successor) && (successor.toNumber() == -1 || isBuilding(successor)))) {
        throw Fault(name + " has a successor that does not exist");
    }
    const Value grave = unit.get(UnitSlot::graveBuilding);
    if (grave.isDefined() && !isBuilding(grave)) throw Fault(name + " leaves a grave that does not exist");
    const Value skills = unit.get(UnitSlot::activeSkills);
    if (!skills.isDefined()) return;
    if (!skills.isArray()) throw Fault(name + " has skills that are no list");
    for (std::size_t i = 0; i < skills.length(); ++i) {
        const Value entry = skills.get(i);
        // A skill is a pair: a track from 0 to 3 and a slot number, which must lie inside a unit
        // record.
        if (!entry.isArray() || !isWholeIn(entry.get(0), 0, 3) || !isWholeIn(entry.get(1), 0, UnitSlot::count - 1)) {
            throw Fault(name + " has a skill that is no track and slot");
        }
    }
}

void SavedBattleCheck::checkRecord(const Value& saved) const {
    const Value record = saved.get(L::record);
    if (!record.isArray()) throw Fault("the battle record is not a list");
    const Value code = record.get(R::levelCode);
    // The whole-number test must come before the cast, which has no defined result for NaN or
    // infinity.
    if (!isWhole(code) || !RunStateBuilder::layoutOf(sysinfo_, static_cast<int>(code.toNumber()))) {
        throw Fault("the battle record names no level");
    }
    if (!isWholeIn(record.get(R::tier), 0, RunStateBuilder::tiers - 1)) throw Fault("the battle record has no tier");
    if (!isWholeIn(record.get(R::boss), 0, RunStateBuilder::bossCount - 1)) throw Fault("the battle record has no boss");
    // Unlike the reward gate further down, these are tested without asking whether they are set.
    for (int counted : {R::gold, R::heroGold, R::lostPower, R::playerPower, R::heroPower, R::killedPower,
                        R::rewardCountdown}) {
        requireEncoded(record.get(counted), "battle record entry " + std::to_string(counted));
    }
    requireFinite(record, "the battle record");
    requireWholeIn(record.get(R::gold), 0, kMostGold, "the battle gold");
    requireWholeIn(record.get(R::heroGold), 0, kMostGold, "the heroes' gold");
    // The free-monster count is kept encoded, but a plain count means the same to every reader.
    if (!isWholeIn(record.get(R::freeMonsters), 0, 1e9)) requireEncoded(record.get(R::freeMonsters), "the free monsters' count");
    // Tested only when set, so a record without a gate is still accepted.
    if (record.get(R::rewardGate).isDefined()) requireEncoded(record.get(R::rewardGate), "the kill reward's gate");
    if (!isWholeIn(record.get(R::heroesKilled), 0, 1e9)) throw Fault("the battle record has no kill count");
    if (!isWholeIn(record.get(R::turn), 0, 1e9)) throw Fault("the battle record has no turn");

    const Value core = record.get(R::core);
    // The core is a flag and an index, and the index must lead to a building that still has a
    // record; a freed entry or one marked -1 is refused.
    if (!core.isArray() || !core.get(0).isBool() || !isWhole(core.get(1)) ||
        !saved.get(UnitKind::building).get(core.get(1)).isArray()) {
        throw Fault("the battle record names no core building");
    }
    const Value watched = record.get(R::watchedBuilding);
    if (!watched.isArray() || !isWhole(watched.get(1))) throw Fault("the battle record has no watched building");
    const double watchedIndex = watched.get(1).toNumber();
    // -1 means that none is watched. An index inside the list is enough here, even if that
    // building has fallen: SavedBattle clears such a watch when it hands out the run state.
    if (watchedIndex != -1 && !(watchedIndex >= 0 && watchedIndex < saved.get(UnitKind::heroBuilding).length())) {
        throw Fault("the battle record watches a building that is not there");
    }
    const Value types = record.get(R::freeMonsterTypes);
    if (!types.isArray()) throw Fault("the free monsters' types are not a list");
    for (std::size_t i = 0; i < types.length(); ++i) {
        const Value type = types.get(i);
        // The types are indices into the monster table; an empty list passes.
        if (!isWhole(type) || !sysinfo_.data->mobs.get(type).isArray()) throw Fault("a free monster's type is none");
    }
}

void SavedBattleCheck::checkSpawnTables(const Value& saved) const {
    const Value keys = saved.get(L::spawnKeys);
    const Value fits = saved.get(L::spawnFits);
    const Value spawnTiles = saved.get(L::spawnTiles);
    if (!keys.isArray() || keys.length() != static_cast<std::size_t>(L::tileCount)) {
        throw Fault("the spawn keys are not a list of " + std::to_string(L::tileCount));
    }
    if (!fits.isArray()) throw Fault("the spawn table is not a list");
    for (std::size_t i = 0; i < fits.length(); ++i) {
        // Entries are told apart only as zero or non-zero, so any number will do.
        if (!fits.get(i).isNumber()) throw Fault("the spawn table holds something other than numbers");
    }
    for (int tile = 0; tile < L::tileCount; ++tile) {
        // The key is the tile's band of hundreds when a battle is built, such as 2 for ground 203.
        if (!isWholeIn(keys.get(tile), 0, 1e6)) throw Fault("tile " + std::to_string(tile) + " has no spawn key");
    }
    if (!spawnTiles.isArray()) throw Fault("the spawn tiles are not a list");
    for (std::size_t i = 0; i < spawnTiles.length(); ++i) {
        // An empty list passes, as a level may have no spawn tiles; each tile listed must be
        // 0..356.
        if (!isWholeIn(spawnTiles.get(i), 0, L::tileCount - 1)) throw Fault("a spawn tile is off the board");
    }
}

void SavedBattleCheck::requireEncoded(const Value& value, const std::string& what) const {
    if (!sysinfo_.codec->isEncoded(value)) throw Fault(what + " is not an encoded number");
}

void SavedBattleCheck::requireWholeIn(const Value& value, double low, double high, const std::string& what) const {
    requireEncoded(value, what);
    // Decoding comes only after requireEncoded has passed. The number must be whole and inside the
    // bounds, so 2.5 in 0..9 is refused.
    if (!isWholeIn(Value(sysinfo_.codec->ButtontoUse(value)), low, high)) {
        throw Fault(what + " is not whole in " + Value::numberToText(low) + ".." + Value::numberToText(high));
    }
}

void SavedBattleCheck::requireFinite(const Value& value, const std::string& what) const {
    const BigInt& codec = *sysinfo_.codec;
    if (value.isNumber() && !std::isfinite(value.toNumber())) throw Fault(what + " holds a number that is not finite");
    if (!value.isArray() && !value.isObject()) return;
    // An encoded value can itself be an array or object, so it must be caught before the walk
    // below; its decoded number is tested and its parts are left alone.
    if (codec.isEncoded(value)) {
        if (!std::isfinite(codec.ButtontoUse(value))) throw Fault(what + " holds a number that is not finite");
        return;
    }
    if (value.isArray()) {
        // Nested values are followed to any depth under the same name, so a fault names the unit
        // or the record, not the slot.
        for (const Value& item : value.items()) requireFinite(item, what);
    }
    for (const auto& [key, member] : value.members()) requireFinite(member, what);
}

}  // namespace game
