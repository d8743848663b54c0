/*
 * Runs what happens between the player ending a turn and getting the board back. The press locks
 * the board, closes the panels and saves, then a chain of timed steps gives the heroes their
 * upkeep, effects, income and moves, and after them prepares the player's side. A step schedules
 * the next one only once it has run, and the last hands the board back unless the battle has
 * ended. The enemyTurn flag is the lock from start to finish, and the work is split into guarded
 * pieces so that one failure does not stop the chain.
 */
#include "turns/TurnCycle.h"

#include <algorithm>
#include <array>
#include <string>

#include "basedata/UnitSlot.h"
#include "board/BattleTimer.h"
#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "heroes/FreeMonsters.h"
#include "heroes/HeroAI.h"
#include "heroes/HeroIncome.h"
#include "platform/display/Button.h"
#include "platform/display/ErrorReporter.h"
#include "platform/store/Store.h"
#include "screens/progress/ResultScreen.h"
#include "shop/Shop.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "tables/BattlePanel.h"
#include "tables/LevelCode.h"
#include "tables/RunStateLayout.h"
#include "turns/SavedBattle.h"
#include "turns/SkillView.h"
#include "board/UnitHooks.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using RS = RunStateLayout;
using BR = BattleRecord;

namespace {

constexpr const char* kBattleButtons[] = {"uiend", "restart", "home"};
constexpr const char* kHeroesBanner = "info259";
constexpr const char* kPlayersBanner = "info258";
constexpr PopupMotion kBannerMotion{20, 60, 0, 0, 0, 0, 1};
constexpr PopupMotion kIncomeMotion{60, 0, 30, 0, 0, -0.5, 1};
// The one challenge level whose buildings still pay.
constexpr int kPayingChallenge = 2001;
constexpr int kTurnDigitsOverlap = 2;

// The coin and the amount over a paying building, from the bottom centre of its tile.
constexpr double kCoinX = 8, kCoinY = 0, kAmountX = 20, kAmountY = 2;

// Confines a failure to the piece it wraps: the error is reported under the given name and the
// caller goes on with the next piece.
void attempt(const char* what, const std::function<void()>& f) { platform::ErrorReporter::guard(what, f); }

// A handle on the live record, so setting an entry through it changes the running battle.
Value recordOf(Sysinfo& sysinfo) { return sysinfo.runState.get(RS::record); }

bool paysIncome(Sysinfo& sysinfo) {
    const int code = static_cast<int>(recordOf(sysinfo).get(BR::levelCode).toInteger());
    // Levels that are not challenges pay, and of the challenges just the one named above does.
    return LevelCode(code).kind() != LevelCode::Kind::Challenge || code == kPayingChallenge;
}

}  // namespace

// Does nothing once the battle is over or while the heroes are moving, so a turn cannot be ended
// twice.
void TurnCycle::runTurn(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    BattleFlow& flow = *sysinfo.battleFlow;
    if (flow.battleOver || flow.enemyTurn) return;
    // Marked first, so that nothing below, failing or not, lets a second press through.
    flow.enemyTurn = true;
    closeTurn(sparr, sysinfo, img);
    schedule(sparr, sysinfo, img, 0);
}

// The timed steps after the press, each after the delay given, counted from the end
// of the step before it.
struct TurnCycle::TimedStep {
    const char* name;
    // A function rather than a number, because it is asked when the step is scheduled. The wait
    // before the player's turn depends on phaseLength, which is read only after the heroes' phase
    // has been run.
    double (*delay)(Sysinfo&);
    void (*run)(SpArr&, Sysinfo&, Img&);
};

namespace {
double upkeepStep(Sysinfo&) { return TurnCycle::kUpkeepStepSeconds; }
double beforeHeroes(Sysinfo&) { return TurnCycle::kBeforeHeroesSeconds; }
// The player's turn waits for the heroes' longest phase so far to be shown.
double heroesPhase(Sysinfo& sysinfo) {
    return std::max(TurnCycle::kShortestPhase, sysinfo.battleFlow->heroAI->phaseLength);
}
}  // namespace

// The order matters: the heroes' buildings pay and their units refill first, then lasting effects
// act, and only then do the heroes play with what is left. A new step needs the array's size
// raised too, and its lambda can capture nothing, since it is kept as a plain function pointer.
const std::array<TurnCycle::TimedStep, 5> TurnCycle::kTimedSteps = {{
    {"the heroes' upkeep", upkeepStep, [](SpArr& s, Sysinfo& y, Img& i) { TurnCycle().heroesUpkeep(s, y, i); }},
    {"the heroes' turn effects", upkeepStep,
     [](SpArr& s, Sysinfo& y, Img& i) { TurnCycle().heroesEffects(s, i, y); }},
    {"the heroes' income", upkeepStep, [](SpArr& s, Sysinfo& y, Img& i) { HeroIncome().runCheck(s, y, i); }},
    {"the heroes' phase", beforeHeroes,
     [](SpArr& s, Sysinfo& y, Img& i) { y.battleFlow->heroAI->playHeroTurn(s, y, i); }},
    {"the player's turn", heroesPhase, [](SpArr& s, Sysinfo& y, Img& i) { TurnCycle().playersTurn(s, y, i); }},
}};

void TurnCycle::closeTurn(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    BattleFlow& flow = *sysinfo.battleFlow;
    attempt("the end of the turn, closing the panels", [&] {
        // These only leave a request, which the panel acts on by itself later; a panel that was
        // never made is skipped.
        if (flow.infoPanel) flow.infoPanel->closeRequested = true;
        if (flow.extraPanel1) flow.extraPanel1->closeRequested = true;
        if (flow.extraPanel2) flow.extraPanel2->closeRequested = true;
        if (flow.skillView) flow.skillView->skillHideRequested = true;
        setBattleButtons(img, false);
    });
    // The board as the player left it, before the heroes touch it: a crash during
    // their turn resumes at its start. Written behind the game, so the press of the
    // button waits for no disk.
    attempt("the end of the turn, saving the battle", [&] {
        platform::Store& store = *sysinfo.system->store;
        store.flushInBackground(SavedBattle::kKey, sysinfo.runState);
    });
    attempt("the end of the turn, the heroes' banner", [&] { banner(sparr, sysinfo, kHeroesBanner); });
}

void TurnCycle::heroesUpkeep(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    // The player's units are freed here, as their own turn ends, so a stun or bind put on them by
    // the heroes has held through that whole turn.
    resetStates(sparr, img, sysinfo, UnitKind::mob);
    attempt("rebuilding the sites", [&] { sysinfo.board->rebuildSites(sparr, sysinfo, img); });
    // Comes after the rebuild because waking dormant heroes looks up the player's units in the
    // site tables.
    restoreActions(sparr, sysinfo, img, UnitKind::heroBuilding, UnitKind::hero);
}

void TurnCycle::heroesEffects(SpArr& sparr, Img& img, Sysinfo& sysinfo) {
    tickEffects(sparr, img, sysinfo, UnitKind::hero);
    tickEffects(sparr, img, sysinfo, UnitKind::heroBuilding);
}

void TurnCycle::playersTurn(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    // The mirror of the heroes' upkeep: a bind cast on a hero during the player's turn has lasted
    // through the heroes' phase and ends now.
    resetStates(sparr, img, sysinfo, UnitKind::hero);
    attempt("the player's banner", [&] { banner(sparr, sysinfo, kPlayersBanner); });
    attempt("rebuilding the sites", [&] { sysinfo.board->rebuildSites(sparr, sysinfo, img); });
    // Income and refill come before the effects, so a building that its effects then take off the
    // board has still paid for this turn.
    restoreActions(sparr, sysinfo, img, UnitKind::building, UnitKind::mob);
    tickEffects(sparr, img, sysinfo, UnitKind::mob);
    tickEffects(sparr, img, sysinfo, UnitKind::building);
    // Whatever the heroes' pictures left showing, the player's turn shows the records.
    attempt("redrawing the pips", [&] { sysinfo.board->redrawAllPips(sparr, sysinfo, img); });
    attempt("the turn counter", [&] {
        const Value record = recordOf(sysinfo);
        // Counted up here, at the start of the player's turn, so the number shown and the limit
        // checked below are those of the turn about to be played.
        const std::int64_t turn = record.get(BR::turn).toInteger() + 1;
        record.set(BR::turn, turn);
        const int code = static_cast<int>(record.get(BR::levelCode).toInteger());
        if (LevelCode(code).kind() == LevelCode::Kind::Challenge) {
            sysinfo.numbers->writeNumber(turn, img, sysinfo, "uifloornum", NumberWidgets::kFourGlyphs,
                                         kTurnDigitsOverlap);
        }
    });
    attempt("the turn limit", [&] {
        // Turn kLastTurn itself is still played; the result opens when the counter passes it.
        if (recordOf(sysinfo).get(BR::turn).toInteger() > kLastTurn) {
            sysinfo.battleFlow->resultScreen->open(img, sysinfo, sparr, false);
        }
    });
    // Opening the result may have ended the battle, and then no free monsters should appear on a
    // finished board.
    if (sysinfo.battleFlow->battleOver) return;
    attempt("the free monsters", [&] { FreeMonsters().spawnFreeMob(sparr, sysinfo, img); });
    // The spawn may have added units since the last rebuild, and the player's first order needs
    // site tables that know them.
    attempt("rebuilding the sites", [&] { sysinfo.board->rebuildSites(sparr, sysinfo, img); });
}

// Waits out one step's delay, runs the step and schedules the next, so only one step is pending at
// a time.
void TurnCycle::schedule(SpArr& sparr, Sysinfo& sysinfo, Img& img, std::size_t step) {
    const TimedStep& timed = kTimedSteps[step];
    const bool started = platform::ErrorReporter::guard("the end of the turn, timing ", timed.name, [&] {
        // The callback runs after this call has returned, so the step number is captured by copy,
        // while the three tables are held by reference and must outlive the wait.
        BattleTimer::after(sparr, sysinfo, timed.delay(sysinfo), [&sparr, &sysinfo, &img, step] {
            // A battle that ended meanwhile belongs to the result screen: nothing more.
            if (sysinfo.battleFlow->battleOver) return;
            const TimedStep& now = kTimedSteps[step];
            // Whether the step succeeded is not asked: a failed one is reported and the chain
            // still moves on, or the board would stay locked.
            platform::ErrorReporter::guard("the end of the turn, ", now.name, [&] { now.run(sparr, sysinfo, img); });
            if (step + 1 < kTimedSteps.size()) {
                schedule(sparr, sysinfo, img, step + 1);
            } else if (!sysinfo.battleFlow->battleOver) {
                // The last step may itself have ended the battle by the turn limit; then the lock
                // stays on and the buttons stay disabled.
                handBack(sparr, sysinfo, img);
            }
        });
    });
    // No clock to wait on: the player gets the board back rather than a frozen one.
    if (!started) handBack(sparr, sysinfo, img);
}

void TurnCycle::banner(SpArr& sparr, Sysinfo& sysinfo, const std::string& textImage) {
    sysinfo.images->showPopup(sparr, sysinfo, textImage, "center", "center", kBannerMotion, "uistage");
}

void TurnCycle::setBattleButtons(Img& img, bool enabled) {
    for (const char* name : kBattleButtons) {
        // A button missing from the image table is passed over, so the others are still switched.
        if (img.get(name)) img.as<platform::Button>(name).setEnabled(enabled);
    }
}

void TurnCycle::handBack(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    // Released first and outside any guard, so that a failure in the buttons or the shop cannot
    // keep the player locked out.
    sysinfo.battleFlow->enemyTurn = false;
    attempt("handing the board back", [&] { setBattleButtons(img, true); });
    // A shop opened while the heroes moved offers its items again.
    attempt("the shop's buttons", [&] {
        if (sysinfo.shop && sysinfo.shop->isOpen()) sysinfo.shop->showSelection(sparr, sysinfo, img);
    });
}

// Calls the function with the index of each filled place in a list. Lists can have holes where a
// unit is gone, and these are skipped without shifting the indices. The guard is around the whole
// loop: if the record at index 3 fails, those after it are left out of this pass, but the caller
// continues.
void TurnCycle::forEachRecord(Sysinfo& sysinfo, int kind, const char* operation,
                              const std::function<void(int)>& each) {
    attempt(operation, [&] {
        const Value list = sysinfo.runState.get(kind);
        for (std::size_t index = 0; index < list.length(); ++index) {
            if (list.get(index).isArray()) each(static_cast<int>(index));
        }
    });
}

// Adds the income of one side's buildings to that side's gold and shows a coin and the amount over
// those that are drawn. Gold is added up as a plain number and encoded again each time it is
// stored. With 100 gold and incomes of 10, 0 and 5, the record goes to 110, passes over the second
// building, and ends at 115.
void TurnCycle::payOut(SpArr& sparr, Sysinfo& sysinfo, Img& img, int buildingKind) {
    attempt("income", [&] {
        if (!paysIncome(sysinfo)) return;
        const bool players = buildingKind == UnitKind::building;
        // Any kind other than the player's building is taken as the heroes', here and in the
        // choice of the gold entry.
        const int list = players ? UnitKind::building : UnitKind::heroBuilding;
        const int goldEntry = players ? BR::gold : BR::heroGold;
        const std::string prefix = BoardUnits::kindName(list) + "stage";
        const BigInt& codec = *sysinfo.codec;
        const Value record = recordOf(sysinfo);
        double gold = codec.ButtontoUse(record.get(goldEntry));
        const double half = sysinfo.tileSize / 2.0;
        const Value buildings = sysinfo.runState.get(list);
        for (std::size_t index = 0; index < buildings.length(); ++index) {
            const Value building = buildings.get(index);
            if (!building.isArray()) continue;
            const double income = codec.ButtontoUse(building.get(UnitSlot::income));
            // Written as a negated test so that an income that is not a number is skipped as well,
            // instead of spoiling the total.
            if (!(income > 0)) continue;
            gold += income;
            // Stored as it grows, so a failure further on takes none of it back.
            record.set(goldEntry, codec.TakeButton(gold));
            const std::string container = prefix + std::to_string(index);
            if (!sparr.get(container)) continue;  // not drawn yet: it pays all the same
            ImageFactory& images = *sysinfo.images;
            // Placed relative to the building's container: with tiles of 80, the coin starts at x
            // 8 - 40 = -32 and y 0 - 80 = -80, near the top left of the tile.
            images.showPopup(sparr, sysinfo, "icon000", kCoinX - half, kCoinY - sysinfo.tileSize, kIncomeMotion,
                             container);
            images.showPopup(sparr, sysinfo, "num+w", kAmountX - half, kAmountY - sysinfo.tileSize, kIncomeMotion,
                             container, ImageFactory::kWithDigits, income, img);
        }
        record.set(goldEntry, codec.TakeButton(gold));
        // Only the player's gold has a counter on the screen; the heroes' total changes unseen.
        if (players) {
            sysinfo.numbers->writeNumber(record.get(BR::gold), img, sysinfo, "uigoldnum", NumberWidgets::kFourGlyphs,
                                         kTurnDigitsOverlap);
        }
    });
}

// Starts a side's turn: its buildings pay, then buildings and units get action points back. The
// site tables must be fresh by now, as wakeUp reads them, and both callers rebuild them just
// before.
void TurnCycle::restoreActions(SpArr& sparr, Sysinfo& sysinfo, Img& img, int buildingKind, int unitKind) {
    payOut(sparr, sysinfo, img, buildingKind);
    const int buildings = buildingKind == UnitKind::building ? UnitKind::building : UnitKind::heroBuilding;
    const Value list = sysinfo.runState.get(buildings);
    forEachRecord(sysinfo, buildings, "refilling the buildings", [&](int index) {
        // Buildings without an action point entry cannot act, so they have nothing to refill.
        if (list.get(index).get(UnitSlot::actionPoints).isDefined()) refill(sparr, sysinfo, img, index, buildings);
    });
    forEachRecord(sysinfo, unitKind, "refilling the units", [&](int index) {
        wakeUp(sysinfo, index, unitKind);
        refill(sparr, sysinfo, img, index, unitKind);
    });
}

// Gives one unit its action points for the turn, up to its maximum. With a maximum of 4 and 2 per
// turn, a unit at 1 goes to 3, and one at 3 would reach 5 and is held at 4.
void TurnCycle::refill(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind) {
    const BigInt& codec = *sysinfo.codec;
    const Value unit = sysinfo.runState.get(kind).get(index);
    const double current = codec.ButtontoUse(unit.get(UnitSlot::actionPoints));
    const double most = codec.ButtontoUse(unit.get(UnitSlot::maxActionPoints));
    // A unit already at or above its maximum keeps what it has, and its pips need no redrawing.
    if (!(most - current > 0)) return;
    const double sum = current + codec.ButtontoUse(unit.get(UnitSlot::actionsPerTurn));
    // The maximum is copied so that the two slots hold values of their own, and spending points
    // later cannot lower the maximum.
    unit.set(UnitSlot::actionPoints, sum - most > 0 ? sysinfo.data->deepCopy(unit.get(UnitSlot::maxActionPoints))
                                                    : codec.TakeButton(sum));
    sysinfo.board->showActionPips(sparr, sysinfo, img, index, kind);
}

// Wakes a dormant unit once a building or unit of the player's stands within kWakeRange of it. An
// undefined dormant slot means awake, so waking clears the slot, and the first one found is
// enough.
void TurnCycle::wakeUp(Sysinfo& sysinfo, int index, int kind) {
    const Value unit = sysinfo.runState.get(kind).get(index);
    if (!unit.get(UnitSlot::dormant).isDefined()) return;
    const BoardUnits& board = *sysinfo.board;
    const Value site = unit.get(UnitKey::site);
    for (int tile : sysinfo.data->tilesInRange(sysinfo, static_cast<int>(site.toInteger()), kWakeRange)) {
        if (board.buildingSites.contains(tile) || board.mobSites.contains(tile)) {
            unit.set(UnitSlot::dormant, Value());
            return;
        }
    }
}

void TurnCycle::resetStates(SpArr&, Img&, Sysinfo& sysinfo, int kind) {
    forEachRecord(sysinfo, kind, "freeing from stun and bind", [&](int index) {
        const Value state = sysinfo.runState.get(kind).get(index).get(UnitKey::state);
        // Both are set whatever they were before, so a unit that was already free is simply left
        // free.
        state.set(UnitKey::stun, UnitKey::stunFree);
        state.set(UnitKey::bind, UnitKey::bindFree);
    });
}

// Lets lasting effects act on each unit of a kind, then clears the marks of its last turn so that
// it can act again.
void TurnCycle::tickEffects(SpArr& sparr, Img& img, Sysinfo& sysinfo, int kind) {
    UnitHooks& hooks = *sysinfo.battleFlow->unitHooks;
    const Value list = sysinfo.runState.get(kind);
    forEachRecord(sysinfo, kind, "turn effects", [&](int index) {
        hooks.applyTurnEffects(sparr, sysinfo, img, index, kind);
        // Read again after the effects have run, since the place in the list may now be empty.
        const Value unit = list.get(index);
        if (!unit.isArray()) return;  // the effects took it off the board
        unit.set(UnitSlot::done, false);
        unit.set(UnitSlot::turnMark, Value());
        unit.set(UnitSlot::restored, Value());
        // Runs on a record whose marks are already cleared, so anything this hook sets on it lasts
        // into the turn; the hit points are drawn last to show the outcome of both hooks.
        hooks.afterTurnEffects(sparr, sysinfo, img, index, kind);
        sysinfo.board->showHpPips(sparr, sysinfo, img, index, kind);
    });
}

}  // namespace game
