/*
 * Puts a free monster on the board on even turns of one challenge level. `spawnFreeMob` tests the
 * turn and the number already given, draws a random type and asks `spawnTile` for a place, then
 * enters the monster in the run state before drawing it.
 */
#include "heroes/FreeMonsters.h"

#include <cmath>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "heroes/RandomPick.h"
#include "tables/Sysinfo.h"
#include "tables/RunStateLayout.h"

namespace game {

using core::Value;
using BR = BattleRecord;
using L = RunStateLayout;

namespace {
}

void FreeMonsters::spawnFreeMob(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    const Value record = BoardState::record(sysinfo);
    const Value types = record.get(BR::freeMonsterTypes);
    const double turn = BoardState::count(record.get(BR::turn));
    if (record.get(BR::levelCode).toNumber() != kLevelCode || std::fmod(turn, 2) != 0 || !types.isArray() ||
        types.length() == 0) {
        return;
    }
    const BigInt& codec = *sysinfo.codec;
    const double given = std::trunc(codec.ButtontoUse(record.get(BR::freeMonsters)));
    // One monster is allowed per ten turns: on turn 20 two are, so with one given another comes,
    // and with two given none does.
    if (!(given < std::trunc(turn / kTurnsPerMonster))) return;

    DataManager& data = *sysinfo.data;
    const Value type = types.get(RandomPick::index(types.length()));
    // A copy, because the site and state written below belong to this one monster and must not
    // reach the base table.
    const Value monster = data.deepCopy(data.mobs.get(type));
    if (!monster.isArray()) return;
    const int tile = spawnTile(sysinfo, monster);
    if (tile < 0) return;

    BoardUnits& board = *sysinfo.board;
    const int index = board.firstFreeIndex(sysinfo, UnitKind::mob);
    monster.set(UnitKey::site, tile);
    monster.set(UnitKey::state, Value::array({UnitKey::stunFree, {}, {}, UnitKey::bindFree}));
    BoardState::list(sysinfo, UnitKind::mob).set(index, monster);
    // Only ground below rock turns into the player's; a rock walker may stand on rock, which stays
    // as it is.
    if (BoardState::tileValue(sysinfo, tile) < Ground::rock) {
        const int ground = Ground::player + data.drawGroundVariant();
        sysinfo.runState.get(L::tiles).set(tile, ground);
        board.paintTile(sparr, sysinfo, img, tile, ground);
    }
    board.rebuildSites(sparr, sysinfo, img);
    board.placeUnit(sparr, sysinfo, img, UnitKind::mob, index);
    // Counted last, so a turn that found no tile uses up nothing and a later even turn tries
    // again.
    record.set(BR::freeMonsters, codec.TakeButton(codec.O0OO(given, rule::boardB)));
}

int FreeMonsters::spawnTile(const Sysinfo& sysinfo, const Value& monster) {
    const BoardUnits& board = *sysinfo.board;
    const Value tiles = sysinfo.runState.get(L::spawnTiles);
    const Value keys = sysinfo.runState.get(L::spawnKeys);
    const Value fits = sysinfo.runState.get(L::spawnFits);
    const bool rockWalker = monster.get(UnitSlot::rockWalker).isTruthy();
    if (!tiles.isArray()) return -1;
    for (std::size_t i = 0; i < tiles.length(); ++i) {
        const Value entry = tiles.get(i);
        if (!entry.isNumber()) continue;
        const int t = DataManager::truncate32(entry.toNumber());
        if (t < 0 || t >= L::tileCount) continue;
        if (board.unitOn(t)) continue;
        // A rock walker takes the first free tile without a look at the fit table.
        if (rockWalker) return t;
        const Value fit = fits.get(keys.get(t));
        // For other monsters the tile's key must lead to an entry that is set and not 0.
        if (fit.isDefined() && !(fit.isNumber() && fit.toNumber() == 0)) return t;
    }
    return -1;
}

}  // namespace game
