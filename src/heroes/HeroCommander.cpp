/*
 * Turns the gold kept in the battle record into new heroes beside the heroes' buildings. Both
 * purchases, the wave and the single one, end in send, which reads the gold, walks the list from
 * offers, asks freeTileBeside for a place and then writes the hero, the reduced gold and the
 * board. The class holds no state of its own: gold, turn and the pending call live in the record,
 * so a send sees what the one before it left.
 */
#include "heroes/HeroCommander.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basedata/BaseDataHero.h"
#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "tables/Sysinfo.h"
#include "tables/LevelCode.h"
#include "turns/RunStateBuilder.h"
#include "tables/RunStateLayout.h"

namespace game {

namespace {

using core::Value;
using BR = BattleRecord;

const Value& heroTable(const Sysinfo& sysinfo) { return sysinfo.data->basedatahero->heroes; }

// Both the price and the strength limit use this table worth, not that of the copy which send
// scales for the tier.
double worthOf(const Sysinfo& sysinfo, int heroId) {
    return sysinfo.codec->ButtontoUse(heroTable(sysinfo).get(heroId).get(UnitSlot::worth));
}

double heroGold(const Sysinfo& sysinfo) {
    return sysinfo.codec->ButtontoUse(BoardState::record(sysinfo).get(BR::heroGold));
}

int levelCode(const Sysinfo& sysinfo) {
    return DataManager::truncate32(BoardState::record(sysinfo).get(BR::levelCode).toNumber());
}

}  // namespace

void HeroCommander::reinforce(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    if (LevelCode(levelCode(sysinfo)).kind() == LevelCode::Kind::Challenge) {
        // The turn's gold must be in the record before the first round, since send reads it from
        // there. With 4 gold left on turn 6, the wave starts with 10.
        const Value record = BoardState::record(sysinfo);
        const double turn = BoardState::count(record.get(BR::turn));
        record.set(BR::heroGold, sysinfo.codec->TakeButton(heroGold(sysinfo) + std::trunc(turn)));
    }
    // Another round follows as long as the last one sent a hero. With 10 gold and two buildings
    // that each have room and offer just a hero worth 4, round one sends two, round two finds 2
    // gold and sends none, and the loop ends.
    for (bool sent = true; sent;) {
        sent = false;
        const Value buildings = BoardState::list(sysinfo, UnitKind::heroBuilding);
        for (std::size_t b = 0; b < buildings.length(); ++b) {
            if (send(sparr, sysinfo, img, static_cast<int>(b))) sent = true;
        }
    }
}

void HeroCommander::placeUnit(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    const Value buildings = BoardState::list(sysinfo, UnitKind::heroBuilding);
    for (std::size_t b = 0; b < buildings.length(); ++b) {
        if (send(sparr, sysinfo, img, static_cast<int>(b))) break;
    }
    const LevelCode level(levelCode(sysinfo));
    const Value record = BoardState::record(sysinfo);
    const auto turn = static_cast<int>(BoardState::count(record.get(BR::turn)));
    // This only marks the call. HeroIncome::runCheck tests the mark before it calls placeUnit, so
    // the earliest answer comes at the next check. A call still pending is left as it is.
    if (level.kind() == LevelCode::Kind::Story && level.index() + 1 > rule::minFloor &&
        turn % kTurnsBetweenCalls == 0 && !record.get(BR::reinforcement).isDefined()) {
        record.set(BR::reinforcement, true);
    }
}

std::vector<int> HeroCommander::offers(const Sysinfo& sysinfo, int building) {
    const Value record = BoardState::entry(sysinfo, UnitKind::heroBuilding, building);
    std::vector<int> heroes;
    if (!record.isArray()) return heroes;
    const Value menu = record.get(UnitSlot::buildMenu);
    if (!menu.isArray()) return heroes;
    const int strongest = strongestStartingWorth(sysinfo);
    for (std::size_t i = 0; i < menu.length(); ++i) {
        const Value id = menu.get(i);
        // Ids from firstBuildingId up are passed over, so the hero table is asked only about ids
        // below it.
        if (!id.isNumber() || id.toNumber() < 0 || id.toNumber() >= UnitSlot::firstBuildingId) continue;
        const int heroId = DataManager::truncate32(id.toNumber());
        if (heroTable(sysinfo).get(heroId).isArray() && worthOf(sysinfo, heroId) <= strongest) {
            heroes.push_back(heroId);
        }
    }
    // send takes the first entry it can pay for, so this order is what makes it buy the strongest.
    // The stable sort keeps heroes of equal worth in menu order.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [&](int a, int b) { return worthOf(sysinfo, a) > worthOf(sysinfo, b); });
    return heroes;
}

std::optional<int> HeroCommander::freeTileBeside(Sysinfo& sysinfo, int building, int heroId) {
    const Value record = BoardState::entry(sysinfo, UnitKind::heroBuilding, building);
    const BoardUnits& board = *sysinfo.board;
    const bool rockWalker = heroTable(sysinfo).get(heroId).get(UnitSlot::rockWalker).isTruthy();
    // The first match in neighbours4 order wins, so the choice depends on the hero only through
    // rockWalker.
    for (int tile : sysinfo.data->neighbours4(sysinfo, BoardState::site(sysinfo, record))) {
        if (!board.unitOn(tile) && (rockWalker || BoardState::tileValue(sysinfo, tile) < Ground::rock)) return tile;
    }
    return std::nullopt;
}

bool HeroCommander::send(SpArr& sparr, Sysinfo& sysinfo, Img& img, int building) {
    const double gold = heroGold(sysinfo);
    for (int heroId : offers(sysinfo, building)) {
        const double price = worthOf(sysinfo, heroId);
        // A hero that costs too much gives way to the next cheaper one. With 7 gold and offers
        // worth 9, 6 and 3, the 9 is skipped, the 6 is sent and 1 gold remains.
        if (price > gold) continue;
        const std::optional<int> tile = freeTileBeside(sysinfo, building, heroId);
        if (!tile) return false;
        DataManager& data = *sysinfo.data;
        // The copy is scaled and given a site and state below; doing that to the table entry
        // itself would change every later hero of this id.
        Value hero = data.deepCopy(heroTable(sysinfo).get(heroId));
        RunStateBuilder(sysinfo).scaleForTier(hero, DataManager::truncate32(BoardState::record(sysinfo)
                                                                                .get(BattleRecord::tier)
                                                                                .toNumber()));
        hero.set(UnitKey::site, *tile);
        hero.set(UnitKey::state, Value::array({UnitKey::stunFree, {}, {}, UnitKey::bindFree}));
        BoardUnits& board = *sysinfo.board;
        const int index = board.firstFreeIndex(sysinfo, UnitKind::hero);
        // The entry has to be in the list before the board is refreshed, because placeUnit is told
        // only its kind and index.
        BoardState::list(sysinfo, UnitKind::hero).set(index, hero);
        BoardState::record(sysinfo).set(BR::heroGold, sysinfo.codec->TakeButton(gold - price));
        board.rebuildSites(sparr, sysinfo, img);
        board.placeUnit(sparr, sysinfo, img, UnitKind::hero, index);
        return true;
    }
    return false;
}

int HeroCommander::strongestStartingWorth(const Sysinfo& sysinfo) {
    double strongest = 0;
    // Without a layout the limit stays 0, and offers then keeps only heroes worth 0 or less.
    if (const auto layout = RunStateBuilder::layoutOf(sysinfo, levelCode(sysinfo))) {
        for (std::size_t t = 0; t < layout->length(); ++t) {
            const Value mark = layout->get(t);
            // A mark such as "x12" names hero 12 of the table; other marks, and a bare "x", are
            // skipped.
            if (!mark.isText() || mark.textView().size() < 2 || mark.textView()[0] != 'x') continue;
            const double id = Value::numberFromText(mark.textView().substr(1));
            if (id >= 0 && heroTable(sysinfo).get(static_cast<int>(id)).isArray()) {
                strongest = std::max(strongest, worthOf(sysinfo, static_cast<int>(id)));
            }
        }
    }
    return static_cast<int>(strongest);
}

}  // namespace game
