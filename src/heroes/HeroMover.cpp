/*
 * Moves a hero by looking up step counts that were searched outwards from the goals, so one search
 * serves heroes on any tile. moveHero gets the counts through distancesFor, which tries the core
 * first and the player's other tiles second, and remembered repeats the search only when ground or
 * goals differ from the last one. Points, site and board map change at once; the glide and the
 * pips wait for the timer.
 */
#include "heroes/HeroMover.h"

#include <array>

#include "basedata/RuleConstants.h"
#include "core/GameError.h"
#include "basedata/UnitSlot.h"
#include "board/BattleTimer.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "data/BigInt.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "tables/RunStateLayout.h"
#include "board/UnitAnimator.h"

namespace game {

using core::Value;

void HeroMover::moveHero(SpArr& sparr, Sysinfo& sysinfo, Img& img, int heroIndex, const std::vector<int>& stepTiles,
                         double actDelay) {
    const Value hero = BoardState::entry(sysinfo, UnitKind::hero, heroIndex);
    const int site = BoardState::site(sysinfo, hero);
    const std::vector<int>& far = distancesFor(sysinfo, hero, site);
    int best = -1;
    for (int tile : stepTiles) {
        const int d = far[tile];
        // If the hero's own tile is unreachable, far[site] is -1 and every count fails this test,
        // so the hero ends up done.
        if (d == kUnreachable || d >= far[site]) continue;
        // The strict comparison keeps the earlier tile on a tie. From a site at 5, steps counting
        // 4, 6 and 4 lead to the first of them.
        if (best < 0 || d < far[best]) best = tile;
    }
    const BigInt& codec = *sysinfo.codec;
    const double left = codec.reduce(codec.ButtontoUse(hero.get(UnitSlot::actionPoints)), rule::orderCost);
    // Both cases end the hero's phase without taking any points.
    if (best < 0 || left < 0) {
        hero.set(UnitSlot::done, true);
        return;
    }
    hero.set(UnitSlot::actionPoints, codec.TakeButton(left));
    hero.set(UnitKey::site, best);
    // The step is onto a free tile, so only the hero's own entry moves.
    BoardUnits::SiteMap& heroSites = sysinfo.board->heroSites;
    // The old entry is erased only if it still names this hero, so another hero recorded on that
    // tile keeps its entry.
    if (const auto was = heroSites.find(site); was != heroSites.end() && was->second == heroIndex) heroSites.erase(was);
    heroSites[best] = heroIndex;
    // best and left are captured by value, since the hero may have moved on when the timer fires
    // and the pictures must show this step. The three references must outlive the timer.
    BattleTimer::after(sparr, sysinfo, actDelay, [&sparr, &sysinfo, &img, heroIndex, best, left] {
        // The hero may have been removed from the list during the wait; then there is nothing to
        // draw.
        if (!BoardState::entry(sysinfo, UnitKind::hero, heroIndex).isArray()) return;
        sysinfo.battleFlow->unitAnimator->animateMove(sparr, sysinfo, img, best, heroIndex, "hero");
        sysinfo.board->showActionPips(sparr, sysinfo, img, heroIndex, UnitKind::hero, sysinfo.codec->TakeButton(left));
    });
}

const std::vector<int>& HeroMover::distancesFor(const Sysinfo& sysinfo, const Value& hero, int site) {
    const int core = BoardState::pairIndex(BoardState::record(sysinfo).get(BattleRecord::core));
    const Value coreBuilding = BoardState::entry(sysinfo, UnitKind::building, core);
    if (coreBuilding.isArray()) {
        const std::vector<int>& far = remembered(sysinfo, hero, {BoardState::site(sysinfo, coreBuilding)});
        // The core's counts are of use only if they reach this hero. Otherwise the search below
        // overwrites them, since just one result is kept.
        if (far[site] != kUnreachable) return far;
    }
    std::vector<int> goals;
    for (const auto& [tile, index] : sysinfo.board->mobSites) goals.push_back(tile);
    for (const auto& [tile, index] : sysinfo.board->buildingSites) goals.push_back(tile);
    return remembered(sysinfo, hero, std::move(goals));
}

const std::vector<int>& HeroMover::remembered(const Sysinfo& sysinfo, const Value& hero, std::vector<int> goals) {
    const Passable passable = passableFor(sysinfo, hero);
    // An empty far means that no search has run yet. The result is handed out by reference, so it
    // holds only until the next call that searches again.
    if (last_.far.empty() || last_.passable != passable || last_.goals != goals) {
        last_.far = search(sysinfo, passable, goals);
        last_.passable = passable;
        last_.goals = std::move(goals);
    }
    return last_.far;
}

std::vector<int> HeroMover::distances(const Sysinfo& sysinfo, const Value& hero, const std::vector<int>& goals) {
    // Goes around the remembered search and returns a list of its own, so a caller needs no
    // HeroMover and disturbs none.
    return search(sysinfo, passableFor(sysinfo, hero), goals);
}

// Built once a search, since the search asks for every tile up to four times.
HeroMover::Passable HeroMover::passableFor(const Sysinfo& sysinfo, const Value& hero) {
    Passable passable{};
    const bool rockWalker = hero.get(UnitSlot::rockWalker).isTruthy();
    const Value values = sysinfo.runState.get(RunStateLayout::tiles);
    if (!values.isArray()) throw core::GameError("the run state has no tile values");
    const auto& ground = values.items();
    // The array starts all false, so tiles beyond the end of the ground list, or without a number,
    // stay barred.
    for (std::size_t t = 0; t < passable.size() && t < ground.size(); ++t) {
        passable[t] = ground[t].isNumber() && (rockWalker || ground[t].toNumber() < Ground::rock);
    }
    const BoardUnits& board = *sysinfo.board;
    for (const auto* sites : {&board.buildingSites, &board.heroBuildingSites, &board.neutralSites,
                              &board.deadHeroSites}) {
        for (const auto& [tile, index] : *sites) {
            if (tile >= 0 && tile < RunStateLayout::tileCount) passable[tile] = false;
        }
    }
    return passable;
}

std::vector<int> HeroMover::search(const Sysinfo& sysinfo, const Passable& passable, const std::vector<int>& goals) {
    const auto open = [&](int t) { return passable[t]; };
    std::vector<int> far(RunStateLayout::tileCount, kUnreachable);
    std::vector<int> queue;
    queue.reserve(RunStateLayout::tileCount);
    for (int goal : goals) {
        // Goals off the board are dropped, and a count of 0 shows a goal listed twice. Whether a
        // goal can be crossed is not asked: buildings are barred, yet the search has to start from
        // them.
        if (goal < 0 || goal >= RunStateLayout::tileCount || far[goal] == 0) continue;
        far[goal] = 0;
        queue.push_back(goal);
    }
    // Tiles leave the queue in order of distance, so the first count a tile gets is its shortest.
    // The loop goes by index because visit appends to the queue as it runs.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int tile = queue[next];
        const int column = tile % sysinfo.columns;
        const int reached = far[tile] + 1;
        const auto visit = [&](int next) {
            if (far[next] != kUnreachable || !open(next)) return;
            far[next] = reached;
            queue.push_back(next);
        };
        // The column tests stop a step from wrapping into the next row: with 8 columns, tile 7 has
        // no right neighbour, although tile 8 exists.
        if (column > 0) visit(tile - 1);
        if (column + 1 < sysinfo.columns) visit(tile + 1);
        if (tile >= sysinfo.columns) visit(tile - sysinfo.columns);
        if (tile + sysinfo.columns < RunStateLayout::tileCount) visit(tile + sysinfo.columns);
    }
    return far;
}

}  // namespace game
