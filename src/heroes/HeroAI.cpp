/*
 * Plays the heroes' phase: first the heroes act, then their buildings. `run` goes in steps, and in
 * each step every unit that can still act makes one decision in `decideAction`: seize a neutral
 * building, attack, walk, or stop. Seizures and payments change the board data at once, while
 * their pictures wait on timers set by `actDelay_`, so later decisions already see the new state.
 * Timer callbacks therefore look units up again by index instead of trusting what stood there when
 * they were set.
 */
#include "heroes/HeroAI.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/AttackResolver.h"
#include "board/BattleTimer.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "platform/display/ErrorReporter.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "heroes/HeroCommander.h"
#include "heroes/HeroMover.h"
#include "heroes/RandomPick.h"
#include "platform/display/DisplayObject.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "board/UnitAnimator.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

using core::Value;

constexpr int kSeizedBuilding = 10;  // the base record a seized building becomes
constexpr int kThreatRadius = 3;
// A hero with a player's unit this near seizes only with this many points or more.
constexpr int kPointsToSeizeUnderThreat = 4;
// A hero whose maximum points are at most this never seizes.
constexpr int kMostPointsOfNonSeizers = 3;
// After the seize's first pictures, its text and the new building follow this late.
constexpr double kSeizeSettleSeconds = 0.2;
const PopupMotion kClaimText{80, 0, 0, 0, 0, -0.3, 1};

double decoded(const Sysinfo& sysinfo, const Value& unit, int slot) {
    return sysinfo.codec->ButtontoUse(unit.get(slot));
}

// `run` tests this before each step, so the phase ends once the player's core is gone.
bool coreStands(const Sysinfo& sysinfo) {
    const int core = BoardState::pairIndex(BoardState::record(sysinfo).get(BattleRecord::core));
    return BoardState::entry(sysinfo, UnitKind::building, core).isArray();
}

// Points left after paying `cost`, written back when they cover it; otherwise the
// unit is done for the phase and nothing else changes.
bool pay(Sysinfo& sysinfo, const Value& unit, double cost) {
    const BigInt& codec = *sysinfo.codec;
    const double left = codec.reduce(codec.ButtontoUse(unit.get(UnitSlot::actionPoints)), cost);
    // Paying down to exactly 0 is allowed; `candidates` then leaves the unit out of the next step.
    // With 1 point and a cost of 2 the unit keeps its point but is done.
    if (left < 0) {
        unit.set(UnitSlot::done, true);
        return false;
    }
    unit.set(UnitSlot::turnMark, Value());
    unit.set(UnitSlot::actionPoints, codec.TakeButton(left));
    return true;
}

}  // namespace

HeroAI::HeroAI() : heroMover(std::make_shared<HeroMover>()), heroCommander(std::make_shared<HeroCommander>()) {}

HeroAI::~HeroAI() = default;

// `actDelay_` is reset only here, not between the two runs, so the buildings' actions are timed
// after the heroes' last step.
void HeroAI::playHeroTurn(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    actDelay_ = 0;
    try {
        run(sparr, sysinfo, img, UnitKind::hero);
        const Value buildings = BoardState::list(sysinfo, UnitKind::heroBuilding);
        for (std::size_t i = 0; i < buildings.length(); ++i) {
            const Value building = buildings.get(i);
            // A building still marked done would be left out by `candidates`, so the marks are
            // cleared before the buildings' run.
            if (building.isArray()) building.set(UnitSlot::done, false);
        }
        run(sparr, sysinfo, img, UnitKind::heroBuilding);
    } catch (const std::exception& error) {
        platform::ErrorReporter::report(std::string("heroes' phase: ") + error.what());
    }
}

void HeroAI::run(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind) {
    // The fixed bound ends the phase even if some unit never runs out of points or gets marked
    // done.
    for (int step = 0; step < kMostSteps; ++step) {
        if (sysinfo.battleFlow->battleOver || !coreStands(sysinfo)) break;
        const std::vector<int> units = candidates(sysinfo, kind);
        if (units.empty()) break;
        // All units of a step share one delay, so their pictures start together; the next step's
        // start `kStepSeconds` later.
        for (int index : units) decideAction(sparr, sysinfo, img, index, kind, actDelay_);
        actDelay_ += kStepSeconds;
    }
    // Kept as a maximum, so a longer length already there stands.
    phaseLength = std::max(phaseLength, actDelay_);
}

// Collects list indices rather than records, because a unit may fall before its turn in the step
// comes. Any defined `dormant` value keeps a unit out, even false, and stun is tested for heroes
// only.
std::vector<int> HeroAI::candidates(const Sysinfo& sysinfo, int kind) const {
    std::vector<int> found;
    const Value units = BoardState::list(sysinfo, kind);
    for (std::size_t i = 0; i < units.length(); ++i) {
        const Value unit = units.get(i);
        if (!unit.isArray() || unit.get(UnitSlot::done).isTruthy() || unit.get(UnitSlot::dormant).isDefined()) {
            continue;
        }
        const Value points = unit.get(UnitSlot::actionPoints);
        if (!points.isDefined() || sysinfo.codec->ButtontoUse(points) <= 0) continue;
        if (kind == UnitKind::hero && !BoardState::statusFree(unit.get(UnitKey::state), UnitKey::stun)) continue;
        found.push_back(static_cast<int>(i));
    }
    return found;
}

// Gathers the tiles for each kind of action, then takes the first kind that has any: seize,
// attack, step. With none, the unit is done for the phase.
void HeroAI::decideAction(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind, double actDelay) {
    try {
        const Value unit = BoardState::entry(sysinfo, kind, index);
        // Struck down earlier in the step (a blow struck back): nothing left to decide.
        if (!unit.isArray()) return;
        const int site = BoardState::site(sysinfo, unit);
        const BoardUnits& board = *sysinfo.board;
        const DataManager& data = *sysinfo.data;
        // Neutral buildings do not count here, so they are neither attacked nor felt as a threat.
        const auto playerUnitAt = [&](int t) { return board.mobSites.contains(t) || board.buildingSites.contains(t); };

        std::vector<int> attackTiles, stepTiles, seizeTiles;
        bool threatened = false;
        const bool canAttack = decoded(sysinfo, unit, UnitSlot::attack) > 0;
        if (canAttack) {
            for (int t : data.tilesInRange(sysinfo, site, unit.get(UnitSlot::range))) {
                if (playerUnitAt(t)) attackTiles.push_back(t);
            }
        }
        // Hero buildings never walk, so their step and seize lists stay empty and they can only
        // attack or stop.
        const bool walks = kind == UnitKind::hero && BoardState::statusFree(unit.get(UnitKey::state), UnitKey::bind);
        if (walks) {
            for (int t : data.tilesInRange(sysinfo, site, kThreatRadius)) threatened = threatened || playerUnitAt(t);
            // A maximum of 3 points rules seizing out; 4 allows it.
            const bool seizes = decoded(sysinfo, unit, UnitSlot::maxActionPoints) > kMostPointsOfNonSeizers &&
                                unit.get(UnitSlot::canMove).isTruthy();
            const bool rockWalker = unit.get(UnitSlot::rockWalker).isTruthy();
            for (int t : data.neighbours4(sysinfo, site)) {
                // A step needs an empty tile, and rock is open to rock walkers only.
                if (!board.unitOn(t) && (rockWalker || BoardState::tileValue(sysinfo, t) < Ground::rock)) {
                    stepTiles.push_back(t);
                }
                if (board.neutralSites.contains(t) && seizes && canAttack) seizeTiles.push_back(t);
            }
        }
        // Sorting gives the picks and tie-breaks below a fixed tile order, whatever order the
        // range queries return.
        std::sort(attackTiles.begin(), attackTiles.end());
        std::sort(stepTiles.begin(), stepTiles.end());
        std::sort(seizeTiles.begin(), seizeTiles.end());
        // A hero with 3 points and a player's unit within three tiles attacks or walks instead;
        // with 4 points it may still seize.
        if (threatened && decoded(sysinfo, unit, UnitSlot::actionPoints) < kPointsToSeizeUnderThreat) {
            seizeTiles.clear();
        }

        if (!seizeTiles.empty()) {
            seizeBuilding(sparr, sysinfo, img, kind, index, seizeTiles);
        } else if (!attackTiles.empty()) {
            attack(sparr, sysinfo, img, kind, index, attackTiles);
        } else if (!stepTiles.empty()) {
            heroMover->moveHero(sparr, sysinfo, img, index, stepTiles, actDelay);
        } else {
            unit.set(UnitSlot::done, true);
        }
    } catch (const std::exception& error) {
        platform::ErrorReporter::report(std::string("hero decision: ") + error.what());
        // Without this the unit would be a candidate again in the next step and could fail the
        // same way until the steps run out.
        giveUp(sysinfo, kind, index);
    }
}

void HeroAI::giveUp(Sysinfo& sysinfo, int kind, int index) {
    const Value unit = BoardState::entry(sysinfo, kind, index);
    if (unit.isArray()) unit.set(UnitSlot::done, true);
}

void HeroAI::seizeBuilding(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index,
                           const std::vector<int>& candidates) {
    const int tile = candidates.at(RandomPick::index(candidates.size()));
    const Value hero = BoardState::entry(sysinfo, kind, index);
    const double cost = hero.get(UnitSlot::cheapClaim).isDefined() ? rule::orderCost : rule::captureCost;
    // Nothing on the board has changed yet, so a hero that cannot pay leaves the building neutral.
    if (!pay(sysinfo, hero, cost)) return;

    BoardUnits& board = *sysinfo.board;
    DataManager& data = *sysinfo.data;
    sysinfo.runState.get(RunStateLayout::tiles).set(tile, Ground::heroes + data.drawGroundVariant());
    const int building = board.firstFreeIndex(sysinfo, UnitKind::heroBuilding);
    // A deep copy, since the site is written into it and the base record must stay as it is for
    // the next seizure.
    Value seized = data.deepCopy(data.buildBase.get(kSeizedBuilding));
    seized.set(UnitKey::site, tile);
    BoardState::list(sysinfo, UnitKind::heroBuilding).set(building, seized);
    // The neutral unit's index is read from the site map here, before `rebuildSites` renews the
    // maps.
    board.removeUnit(sparr, sysinfo, img, board.neutralSites.at(tile), actDelay_ + kSeizeSettleSeconds,
                     UnitKind::neutral);
    board.rebuildSites(sparr, sysinfo, img);

    // The callbacks hold `sparr`, `sysinfo` and `img` by reference, so these must outlive the
    // timers.
    BattleTimer::after(sparr, sysinfo, actDelay_, [&sparr, &sysinfo, &img, tile, kind, index] {
        BoardUnits& units = *sysinfo.board;
        units.paintTile(sparr, sysinfo, img, tile, BoardState::tileValue(sysinfo, tile));
        const Value now = BoardState::entry(sysinfo, kind, index);
        // The hero may have fallen since the order; the tile is still painted, but the capture
        // pictures, pips and sound are left out.
        if (!now.isArray()) return;
        sysinfo.battleFlow->unitAnimator->animateCapture(sparr, sysinfo, img, tile, BoardState::site(sysinfo, now),
                                                         index, "hero", 1);
        units.showActionPips(sparr, sysinfo, img, index, kind, now.get(UnitSlot::actionPoints));
        sysinfo.system->playSound(sparr, "res/sound/down.mp3");
    });
    BattleTimer::after(sparr, sysinfo, actDelay_ + kSeizeSettleSeconds, [&sparr, &sysinfo, &img, tile, building] {
        const double s = sysinfo.scale;
        const auto& ground = img.at("land" + std::to_string(tile));
        sysinfo.images->showPopup(sparr, sysinfo, "info226", ground.x() / s - 16, ground.y() / s, kClaimText,
                                  "effectstage");
        // The new building may already be gone by now; then only the text appears.
        if (BoardState::entry(sysinfo, UnitKind::heroBuilding, building).isArray()) {
            sysinfo.board->placeUnit(sparr, sysinfo, img, UnitKind::heroBuilding, building, false);
        }
    });
}

void HeroAI::attack(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index,
                    const std::vector<int>& candidates) {
    const BoardUnits& board = *sysinfo.board;
    // Strength is the target's whole HP, so 12.9 and 12.3 tie. A tile without a mob must hold a
    // building, or `at` throws; `decideAction` lists only such tiles.
    const auto strength = [&](int tile) {
        const auto mob = board.mobSites.find(tile);
        const Value target = mob != board.mobSites.end()
                                 ? BoardState::entry(sysinfo, UnitKind::mob, mob->second)
                                 : BoardState::entry(sysinfo, UnitKind::building, board.buildingSites.at(tile));
        return std::trunc(decoded(sysinfo, target, UnitSlot::hp));
    };
    int chosen = candidates.at(0);
    double weakest = strength(chosen);
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const double hp = strength(candidates[i]);
        // Each tie is settled by its own flip, which favours later tiles: with a fair coin and
        // three equal targets, the last is chosen half the time and the others a quarter each.
        if (hp < weakest || (hp == weakest && RandomPick::coinFlip())) {
            chosen = candidates[i];
            weakest = hp;
        }
    }
    const Value unit = BoardState::entry(sysinfo, kind, index);
    if (!pay(sysinfo, unit, rule::orderCost)) return;
    // Taken now, because the unit may spend more points in later steps before the timer fires; the
    // pips then show what was left after this attack.
    const Value left = unit.get(UnitSlot::actionPoints);
    BattleTimer::after(sparr, sysinfo, actDelay_, [&sparr, &sysinfo, &img, index, kind, left] {
        if (BoardState::entry(sysinfo, kind, index).isArray()) {
            sysinfo.board->showActionPips(sparr, sysinfo, img, index, kind, left);
        }
    });
    sysinfo.battleFlow->attackResolver->attack(sparr, sysinfo, img, index, chosen, kind, actDelay_);
}

}  // namespace game
