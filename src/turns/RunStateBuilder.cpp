/*
 * Turns a level's layout into the run state a battle starts from, for the chosen tier and boss.
 * build first refuses a choice that cannot be played, then makes the empty lists, and a Placement
 * walks the tiles in rising order, painting ground and appending units. Placement shares build's
 * run state, so the spawn keys can be derived from the tiles it painted. The battle record comes
 * last, since its core and watched building are indices that exist only once the units are placed.
 * Table records are copied before they are changed, so one battle leaves no trace in the tables.
 */
#include "turns/RunStateBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "basedata/BaseDataMap.h"
#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "core/Random.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "tables/LevelCode.h"
#include "tables/RunStateLayout.h"

namespace game {

using core::Value;

namespace {

using L = RunStateLayout;
using R = BattleRecord;

// Building indices the markers of a layout stand for.
constexpr int kCore = 15;
// The core's index above is looked up in builds, these three in buildBase.
constexpr int kRuin = 9;
constexpr int kWatchtower = 0;
constexpr int kStronghold = 8;

// The most the board can show of a hero (docs/balance.md).
constexpr int kMostHp = 26;
// Attack and defence each have one digit to show. The saved-battle check refuses values above
// these limits, so raising them here alone would make a saved battle unplayable.
constexpr int kMostGlyph = 9;


// A whole number from 0 to most, the ends half as likely, as the kill reward draws it.
int drawUpTo(int most) { return static_cast<int>(std::floor(core::Random::shared().next() * most + 0.5)); }

}  // namespace

// The outer entries are marks and must hold a number; the middle two are counters, and undefined
// there means that none is running.
Value RunStateBuilder::freshState() {
    return Value::array({UnitKey::stunFree, Value(), Value(), UnitKey::bindFree});
}

// Walks a layout tile by tile and puts what each tile stands for into the run state.
class RunStateBuilder::Placement {
public:
    Placement(const RunStateBuilder& builder, const Value& runState, int tier, int boss)
        : builder_(builder), data_(*builder.sysinfo_.data), runState_(runState), tier_(tier), boss_(boss) {}

    // A number is bare ground; a text is a marker read by its first letter. Only d, x and z use
    // what follows it: "d12" puts hero building 12 on the tile.
    void place(int tile, const Value& entry) {
        if (entry.isNumber()) return ground(tile, entry.toNumber());
        if (!entry.isText() || entry.length() == 0) throw core::GameError(where(tile) + "is neither ground nor a marker");
        const std::string text = entry.asText();
        switch (text[0]) {
            case 'w': coreAt(tile); break;
            case 'y': bossAt(tile); break;
            case 'a': neutral(tile, kRuin); break;
            case 'b': neutral(tile, kWatchtower); break;
            // Tiles are placed in rising order, so the spawn tiles are listed, and later tried,
            // from the lowest tile up.
            case 'c':
                paint(tile, Ground::neutral);
                runState_.get(L::spawnTiles).push(tile);
                break;
            case 'd': heroBuilding(tile, number(tile, text)); break;
            case 'f': heroBuilding(tile, kStronghold, true); break;
            case 'x': hero(tile, listEntry(builder_.sysinfo_.data->basedatahero->heroes, tile, text)); break;
            case 'z': hero(tile, listEntry(builder_.sysinfo_.data->basedataheroboss->heroBosses, tile, text)); break;
            default: throw core::GameError(where(tile) + "holds the unknown marker '" + text + "'");
        }
    }

    // What a battle cannot start without.
    void checkComplete() const {
        // Tested after the whole walk, as the core and the boss may stand on any tile. Without a
        // core the record would point at building -1.
        if (coreIndex_ < 0) throw core::GameError("layout: the level has no core tile");
        if (!bossPlaced_) throw core::GameError("layout: the level has no tile for the boss");
    }

    int coreIndex() const { return coreIndex_; }
    int watchedIndex() const { return watchedIndex_; }

private:
    void ground(int tile, double value) {
        if (value == Ground::player || value == Ground::neutral || value == Ground::heroes || value == Ground::rock) {
            return paint(tile, static_cast<int>(value));
        }
        throw core::GameError(where(tile) + "holds the ground code " + Value::numberToText(value));
    }

    // A tile's ground: rock as it is, the rest its band plus a drawn picture variant.
    void paint(int tile, int base) {
        // The variant has to stay below 100: the spawn keys and the saved-battle check find the
        // band again by dividing by 100.
        runState_.get(L::tiles).set(tile, base >= Ground::rock ? base : base + data_.drawGroundVariant());
    }

    void coreAt(int tile) {
        if (coreIndex_ >= 0) throw core::GameError(where(tile) + "is a second core");
        paint(tile, Ground::player);
        coreIndex_ = static_cast<int>(add(UnitKind::building, data_.builds.get(kCore), tile));
    }

    void bossAt(int tile) {
        if (bossPlaced_) throw core::GameError(where(tile) + "is a second tile for the boss");
        paint(tile, Ground::player);
        // Copied here, before the state is set, so the boss table stays as it was; add is then
        // told not to copy again.
        Value record = data_.deepCopy(data_.bosses.get(boss_));
        record.set(UnitKey::state, freshState());
        add(UnitKind::mob, record, tile, false);
        bossPlaced_ = true;
    }

    void neutral(int tile, int building) {
        paint(tile, Ground::neutral);
        add(UnitKind::neutral, data_.buildBase.get(building), tile);
    }

    void heroBuilding(int tile, int building, bool watched = false) {
        if (!data_.buildBase.get(building).isArray()) throw core::GameError(where(tile) + "names no building");
        paint(tile, Ground::heroes);
        const auto index = add(UnitKind::heroBuilding, data_.buildBase.get(building), tile);
        // Only the first stronghold is watched, as the record has room for one index; later ones
        // are placed like other hero buildings.
        if (watched && watchedIndex_ < 0) watchedIndex_ = static_cast<int>(index);
    }

    // Heroes wait, asleep, until the player's side comes near (the upkeep wakes them).
    void hero(int tile, const Value& base) {
        paint(tile, Ground::heroes);
        // scaleForTier writes into the record it gets. Without this copy the hero table itself
        // would grow stronger with each battle begun.
        Value record = data_.deepCopy(base);
        builder_.scaleForTier(record, tier_);
        record.set(UnitKey::state, freshState());
        record.set(UnitSlot::dormant, true);
        add(UnitKind::hero, record, tile, false);
    }

    std::size_t add(int list, const Value& record, int tile, bool copy = true) {
        Value placed = copy ? data_.deepCopy(record) : record;
        placed.set(UnitKey::site, tile);
        // units shares the list inside the run state, so the push lands there and the new unit's
        // index is the last one.
        Value units = runState_.get(list);
        units.push(placed);
        return units.length() - 1;
    }

    Value listEntry(const Value& list, int tile, const std::string& text) const {
        Value record = list.get(number(tile, text));
        if (!record.isArray()) throw core::GameError(where(tile) + "names no unit: '" + text + "'");
        return record;
    }

    int number(int tile, const std::string& text) const {
        const double n = text.size() > 1 ? Value::numberFromText(std::string_view(text).substr(1)) : -1;
        // Written as !(n >= 0) so that a NaN is refused too. "d" alone gives -1 and fails; "d12"
        // gives 12.
        if (!(n >= 0) || n != std::floor(n)) throw core::GameError(where(tile) + "has no number: '" + text + "'");
        return static_cast<int>(n);
    }

    static std::string where(int tile) { return "layout: tile " + std::to_string(tile) + " "; }

    const RunStateBuilder& builder_;
    DataManager& data_;
    Value runState_;
    int tier_;
    int boss_;
    int coreIndex_ = -1;
    // Stays -1 on a level with no stronghold; the record then holds [false, -1].
    int watchedIndex_ = -1;
    bool bossPlaced_ = false;
};

std::optional<Value> RunStateBuilder::layoutOf(const Sysinfo& sysinfo, int levelCode) {
    const BaseDataMap& maps = *sysinfo.data->basedatamap;
    const LevelCode level(levelCode);
    const Value* list = nullptr;
    switch (level.kind()) {
        case LevelCode::Kind::Story: list = &maps.storyMaps; break;
        case LevelCode::Kind::Encounter: list = &maps.encounterMaps; break;
        case LevelCode::Kind::Challenge: list = &maps.challengeMaps; break;
        case LevelCode::Kind::None: return std::nullopt;
    }
    Value layout = list->get(level.index());
    // A list of another length counts as no layout, so callers can read all 357 tiles without
    // testing.
    if (!layout.isArray() || layout.length() != L::tileCount) return std::nullopt;
    return layout;
}

void RunStateBuilder::checkChoice(int levelCode, int tier, int boss) const {
    // Comes first: build unwraps the layout without testing it again.
    if (!layoutOf(sysinfo_, levelCode)) throw core::GameError("battle start: no level has the code " + std::to_string(levelCode));
    if (tier < 0 || tier >= tiers) throw core::GameError("battle start: no tier " + std::to_string(tier));
    if (boss < 0 || boss >= bossCount) throw core::GameError("battle start: no boss " + std::to_string(boss));
    if (!sysinfo_.playerData.get(PlayerDataLayout::bosses).get(boss).isDefined()) {
        throw core::GameError("battle start: boss " + std::to_string(boss) + " is not the player's");
    }
}

Value RunStateBuilder::build(int levelCode, int tier, int boss) const {
    checkChoice(levelCode, tier, boss);
    const Value layout = sysinfo_.data->deepCopy(*layoutOf(sysinfo_, levelCode));

    Value runState = Value::array(L::entries);
    for (int list : UnitKind::boardOrder) runState.set(list, Value::array());
    runState.set(L::tiles, Value::array(L::tileCount));
    runState.set(L::spawnTiles, Value::array());

    Placement placement(*this, runState, tier, boss);
    for (int tile = 0; tile < L::tileCount; ++tile) placement.place(tile, layout.get(tile));
    placement.checkComplete();

    // A free monster may stand on any ground but rock, unless it walks on rock:
    // each tile's key is its band of hundreds.
    Value keys = Value::array();
    for (int tile = 0; tile < L::tileCount; ++tile) {
        keys.push(static_cast<int>(runState.get(L::tiles).get(tile).toNumber()) / 100);
    }
    runState.set(L::spawnKeys, keys);
    // Indexed by those keys: a tile valued 203 has key 2 and finds 1, so a free monster may stand
    // there; one valued 103 has key 1 and finds 0.
    runState.set(L::spawnFits, Value::array({0, 0, 1, 1, 1, 0}));

    Value record = battleRecord(levelCode, tier, boss);
    record.set(R::core, Value::array({false, placement.coreIndex()}));
    const int watched = placement.watchedIndex();
    record.set(R::watchedBuilding, Value::array({watched >= 0, watched}));
    runState.set(L::record, record);
    return runState;
}

Value RunStateBuilder::freshRecord(const BigInt& codec, int levelCode, int tier, int boss, double gold) {
    Value record = Value::array(R::entries);
    record.set(R::levelCode, levelCode);
    record.set(R::tier, tier);
    // Encoded, as the saved-battle check demands; TakeButton encodes a number and ButtontoUse
    // gives it back.
    record.set(R::gold, codec.TakeButton(gold));
    record.set(R::heroGold, codec.TakeButton(0));
    record.set(R::boss, boss);
    for (int counted : {R::lostPower, R::playerPower, R::heroPower, R::killedPower, R::freeMonsters}) {
        record.set(counted, codec.TakeButton(0));
    }
    record.set(R::heroesKilled, 0);
    record.set(R::turn, 1);
    record.set(R::freeMonsterTypes, Value::array());
    return record;
}

Value RunStateBuilder::battleRecord(int levelCode, int tier, int boss) const {
    const BigInt& codec = *sysinfo_.codec;
    const DataManager& data = *sysinfo_.data;
    Value record =
        freshRecord(codec, levelCode, tier, boss, startGold + codec.ButtontoUse(data.bonusTotal));
    // Only the first challenge lists free monsters; in other battles the list is left empty here.
    if (levelCode == LevelCode::challengeBase) {
        for (int type : freeMonsterTypes) record.get(R::freeMonsterTypes).push(type);
    }
    // One crystal for every few heroes defeated, in every battle.
    record.set(R::rewardCountdown, codec.TakeButton(rule::boardD + drawUpTo(rule::boardG)));
    record.set(R::rewardGate, codec.TakeButton(rule::boardE + drawUpTo(rule::boardF)));
    return record;
}

void RunStateBuilder::scaleForTier(const Value& hero, int tier) const {
    if (tier <= 0) return;
    const BigInt& codec = *sysinfo_.codec;
    // Adds by, stops at most, and never lowers: with a limit of 9, 8 + 2 gives 9, and a value
    // already at 11 stays 11.
    auto raise = [&](int slot, double by, int most) {
        const double value = codec.ButtontoUse(hero.get(slot));
        hero.set(slot, codec.TakeButton(std::max(value, std::min<double>(most, value + by))));
    };
    const double maxHp = codec.ButtontoUse(hero.get(UnitSlot::maxHp));
    // A quarter of the HP per tier, rounded up: 10 HP gain 3 on tier 1 and 5 on tier 2; 24 HP on
    // tier 2 would reach 36 and stop at 26.
    raise(UnitSlot::maxHp, std::ceil(maxHp * tier / 4), kMostHp);
    // Set after the raise, so the hero starts with full HP.
    hero.set(UnitSlot::hp, codec.TakeButton(codec.ButtontoUse(hero.get(UnitSlot::maxHp))));
    raise(UnitSlot::attack, tier, kMostGlyph);
    raise(UnitSlot::defence, tier, kMostGlyph);
}

}  // namespace game
