/*
 * Plays one battle without a person. play loops over turns; in each, the buildings and then the
 * monsters look up the tiles the board highlights, choose one, give the order through OrderCalls
 * and let wait_ run the game's clock before the result is read. Success is mostly judged from
 * changed state, such as fewer action points or a new monster, so a refused order ends that unit's
 * turn. Records are fetched again by index for each order, since an order can change or remove
 * them. countFallen compares snapshots of the monster list to find the losses.
 */
#include "balance/GreedyPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "heroes/HeroAI.h"
#include "heroes/HeroMover.h"
#include "platform/display/Image.h"
#include "platform/texture/TextureSource.h"
#include "screens/progress/ResultScreen.h"
#include "tables/Img.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "turns/BoardTap.h"
#include "turns/OrderCalls.h"
#include "tables/RunStateLayout.h"

namespace game::test {

using core::Value;
using RS = RunStateLayout;
using BR = BattleRecord;
using S = UnitSlot;
using L = PlayerDataLayout;

namespace {

// Time for a blow to land, a fallen unit to leave and a capture to show.
constexpr double kAfterOrder = 0.5;
// The heroes' phase is shown step by step; this bounds the wait for one phase.
constexpr double kLongestHeroesPhase = 600;
// Also the polling interval of endTurn: at 0.5 a step, a phase is given up after 1200 steps.
constexpr double kClockStep = 0.5;
// No monster gives more orders than this in one turn, whatever its points.
constexpr int kOrdersPerUnit = 12;

// Tiles are numbered row by row, 17 to a row, and the distance is columns plus rows. Tile 5 is
// column 5, row 0 and tile 40 is column 6, row 2, so they are 1 + 2 = 3 apart. Obstacles are
// ignored.
int distance(int a, int b) { return std::abs(a % 17 - b % 17) + std::abs(a / 17 - b / 17); }

}  // namespace

// The three game objects are held by reference and must outlive the player.
GreedyPlayer::GreedyPlayer(Img& img, Sysinfo& sysinfo, SpArr& sparr, std::function<void(double)> wait)
    : img_(img), sysinfo_(sysinfo), sparr_(sparr), wait_(std::move(wait)) {}

// fallen_, lastTurn_ and stuck_ are not reset here, so each battle needs a player of its own.
BattleOutcome GreedyPlayer::play(int turnLimit) {
    // With nothing known yet, the first count only records the starting monsters and adds no
    // losses.
    known_ = Value::array();
    countFallen();
    while (!battleOver() && !stuck_ && turn() <= turnLimit) {
        playTurn();
        // The player's own orders may have ended the battle, and then there is no turn left to
        // end.
        if (!battleOver()) endTurn();
    }
    wait_(1);
    BattleOutcome outcome;
    outcome.over = battleOver();
    // lastWon is trusted only for a battle that ended; one cut off by the turn limit or a stuck
    // phase counts as not won.
    outcome.won = outcome.over && sysinfo_.battleFlow->resultScreen->lastWon;
    outcome.turns = lastTurn_;
    outcome.unitsLost = fallen_;
    outcome.heroesPhaseStuck = stuck_;
    return outcome;
}

// The order matters: strikes get the buildings' action points before summons do, and summons get
// the gold before rebuilding. The turn number is noted first, so it stands even if an order ends
// the battle.
void GreedyPlayer::playTurn() {
    lastTurn_ = turn();
    buildingsStrike();
    summon();
    rebuild();
    monstersAct();
    countFallen();
}

void GreedyPlayer::buildingsStrike() {
    const Value buildings = sysinfo_.runState.get(UnitKind::building);
    for (int b = 0; b < static_cast<int>(buildings.length()) && !battleOver(); ++b) {
        // The marks are fetched anew for every strike, because the previous one may have felled
        // its target.
        for (int tries = 0; tries < kOrdersPerUnit && unit(UnitKind::building, b).isArray(); ++tries) {
            if (!strikeWeakest(b, "building", marksFor(b, "showbuild"))) break;
        }
    }
}

void GreedyPlayer::summon() {
    const Value buildings = sysinfo_.runState.get(UnitKind::building);
    for (int b = 0; b < static_cast<int>(buildings.length()) && !battleOver(); ++b) {
        // The body is empty because summonOnce does the work; the first summon that fails moves on
        // to the next building.
        for (int tries = 0; tries < kOrdersPerUnit && summonOnce(b); ++tries) {
        }
    }
}

bool GreedyPlayer::summonOnce(int buildingIndex) {
    const Value building = unit(UnitKind::building, buildingIndex);
    if (!building.isArray() || points(building) <= 0) return false;
    const int dearest = dearestOption(building, false);
    if (dearest < 0) return false;
    const int tile = nearestPlace(marksFor(buildingIndex, "mob"));
    if (tile < 0) return false;
    // Only a higher count of living monsters proves that the summon took place. Without this check
    // a refused order would be repeated up to the limit.
    const int before = livingMonsters();
    OrderCalls(img_, sysinfo_, sparr_).summonMob(tile, dearest, buildingIndex);
    wait_(kClockStep);
    return livingMonsters() > before;
}

// Each building gets at most one replacement order a turn, and the gold is read again for each of
// them.
void GreedyPlayer::rebuild() {
    const Value buildings = sysinfo_.runState.get(UnitKind::building);
    for (int b = 0; b < static_cast<int>(buildings.length()) && !battleOver(); ++b) {
        const Value building = unit(UnitKind::building, b);
        if (!building.isArray()) continue;
        const int dearest = dearestOption(building, true);
        if (dearest < 0) continue;
        OrderCalls(img_, sysinfo_, sparr_).replaceBuilding(b, dearest);
        wait_(kClockStep);
    }
}

// Returns the menu's id, not the table entry. With 60 gold and prices 30, 50 and 80 the option at
// 50 is chosen; of equal prices the earlier menu entry stays. The starting price of -1 lets an
// option that costs 0 qualify.
int GreedyPlayer::dearestOption(const Value& building, bool buildings) const {
    const double gold = decode(BoardState::record(sysinfo_).get(BR::gold));
    int dearest = -1;
    double dearestPrice = -1;
    const Value menu = building.get(S::buildMenu);
    if (!menu.isArray()) return -1;
    for (std::size_t i = 0; i < menu.length(); ++i) {
        if (!menu.get(i).isNumber()) continue;
        const int id = static_cast<int>(menu.get(i).toInteger());
        const bool isBuilding = id >= UnitSlot::firstBuildingId;
        if (isBuilding != buildings) continue;
        // Menu ids share one number range, with buildings from firstBuildingId upwards, while the
        // tables and the unlock lists count buildings from 0.
        const int entry = isBuilding ? id - UnitSlot::firstBuildingId : id;
        // The panel offers only what the player has unlocked.
        if (!sysinfo_.playerData.get(isBuilding ? L::buildings : L::monsters).get(entry).isPresent()) continue;
        const Value type = (isBuilding ? sysinfo_.data->builds : sysinfo_.data->mobs).get(entry);
        if (!type.isArray()) continue;
        const double price = decode(type.get(S::price));
        if (price <= gold && price > dearestPrice) {
            dearest = id;
            dearestPrice = price;
        }
    }
    return dearest;
}

// Compares every place mark with every hero building and returns -1 when either is lacking. Marks
// are ordered by tile, so the lowest tile wins a tie.
int GreedyPlayer::nearestPlace(const Marks& marks) const {
    const std::vector<int> goals = heroBuildingTiles();
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (const auto& [tile, mark] : marks) {
        if (mark != BoardTap::kPlaceMark) continue;
        for (int goal : goals) {
            if (distance(tile, goal) < bestDistance) {
                best = tile;
                bestDistance = distance(tile, goal);
            }
        }
    }
    return best;
}

void GreedyPlayer::monstersAct() {
    const Value monsters = sysinfo_.runState.get(UnitKind::mob);
    for (int m = 0; m < static_cast<int>(monsters.length()) && !battleOver(); ++m) {
        for (int tries = 0; tries < kOrdersPerUnit && !battleOver() && actOnce(m); ++tries) {
        }
    }
}

// A true result makes monstersAct ask again, so it must mean that the order was given and, for
// strikes and moves, that it had an effect. A capture returns true unchecked; the order limit
// bounds any repeats.
bool GreedyPlayer::actOnce(int monsterIndex) {
    const Value monster = unit(UnitKind::mob, monsterIndex);
    if (!monster.isArray() || points(monster) <= 0) return false;
    const Marks marks = marksFor(monsterIndex, "showmob");
    // A monster with cheapClaim defined needs only the points of an ordinary order to capture.
    const double capture = monster.get(S::cheapClaim).isDefined() ? rule::orderCost : rule::captureCost;
    OrderCalls orders(img_, sysinfo_, sparr_);
    for (const auto& [tile, mark] : marks) {
        if (mark == BoardTap::kStepMark && sysinfo_.board->neutralSites.contains(tile) && points(monster) >= capture) {
            orders.captureBuilding(monsterIndex, tile);
            wait_(kAfterOrder);
            return true;
        }
    }
    if (strikeWeakest(monsterIndex, "mob", marks)) return true;

    // Towards the nearest hero building; when the way there is blocked, towards the
    // nearest hero, so that a crowd spreads along the front instead of queueing.
    int best = nearerStep(monster, marks, heroBuildingTiles());
    // This is also reached when no hero building stands, because an empty goal list gives -1.
    if (best < 0) best = nearerStep(monster, marks, heroTiles());
    if (best < 0) return false;
    orders.moveMob(monsterIndex, best);
    wait_(kClockStep);
    // Arrival on the chosen tile is the proof of the move; a monster that stayed put stops acting
    // this turn.
    return site(unit(UnitKind::mob, monsterIndex)) == best;
}

int GreedyPlayer::nearerStep(const Value& monster, const Marks& marks, const std::vector<int>& goals) const {
    if (goals.empty()) return -1;
    const int from = site(monster);
    // These distances are computed for this monster and indexed by tile, unlike the plain distance
    // used for placing summons.
    const std::vector<int> far = HeroMover::distances(sysinfo_, monster, goals);
    int best = -1;
    for (const auto& [tile, mark] : marks) {
        // Ruins are left out because entering one is a capture, which actOnce has already
        // considered.
        if (mark != BoardTap::kStepMark || sysinfo_.board->neutralSites.contains(tile)) continue;
        if (far[tile] == HeroMover::kUnreachable) continue;
        // A step must shorten the way: from distance 6, with steps at 5, 3 and 7, the one at 3 is
        // taken. If the monster's own tile is cut off from the goals, any reachable step will do.
        if (far[from] != HeroMover::kUnreachable && far[tile] >= far[from]) continue;
        if (best < 0 || far[tile] < far[best]) best = tile;
    }
    return best;
}

bool GreedyPlayer::strikeWeakest(int index, const char* kind, const Marks& marks) {
    int weakest = -1;
    for (const auto& [tile, mark] : marks) {
        if (mark != BoardTap::kTargetMark) continue;
        if (weakest < 0 || targetHp(tile) < targetHp(weakest)) weakest = tile;
    }
    if (weakest < 0) return false;
    // The kind name also selects the list the attacker is read from, so the points compared belong
    // to the right unit.
    const int list = std::string(kind) == "building" ? UnitKind::building : UnitKind::mob;
    const double before = points(unit(list, index));
    OrderCalls(img_, sysinfo_, sparr_).attack(index, weakest, kind);
    wait_(kAfterOrder);
    const Value after = unit(list, index);
    // An attacker whose record is gone counts as having struck; the caller then finds no unit and
    // stops.
    return !after.isArray() || points(after) < before;
}

void GreedyPlayer::endTurn() {
    OrderCalls(img_, sysinfo_, sparr_).runTurn();
    double waited = 0;
    while (!battleOver() && sysinfo_.battleFlow->enemyTurn && waited < kLongestHeroesPhase) {
        wait_(kClockStep);
        waited += kClockStep;
    }
    // Set only when the wait ran out with the heroes still moving. It ends the loop in play, which
    // would otherwise give orders during their phase.
    stuck_ = !battleOver() && sysinfo_.battleFlow->enemyTurn;
    wait_(kClockStep);
    countFallen();
}

// Shows the unit's highlights on the real board and reads them back from the overlays, so the
// player follows the game's own rules of reach.
GreedyPlayer::Marks GreedyPlayer::marksFor(int index, const std::string& mode) {
    if (overlays_.empty()) {
        for (int tile = 0; tile < BoardState::tiles(sysinfo_); ++tile) {
            // Pushed in tile order from 0, so an overlay's position in the vector is its tile
            // number.
            overlays_.push_back(img_.get("move" + std::to_string(tile)));
        }
    }
    sysinfo_.board->showTiles(sparr_, sysinfo_, img_, index, mode);
    Marks marks;
    for (std::size_t tile = 0; tile < overlays_.size(); ++tile) {
        const auto& overlay = overlays_[tile];
        if (overlay && overlay->visible()) marks[static_cast<int>(tile)] = overlay->textureName();
    }
    // The marks are copied before this call, which addresses the same overlays without a unit or
    // mode.
    sysinfo_.board->showTiles(sparr_, sysinfo_, img_);
    return marks;
}

// A monster is known by the identity of its record. If the list was A, B and is now A, nothing, C,
// then B is one loss and C is merely noted. A different record in B's place would count as a loss
// too.
void GreedyPlayer::countFallen() {
    const Value monsters = sysinfo_.runState.get(UnitKind::mob);
    if (!monsters.isArray()) return;
    // Taking the longer length also catches losses when the list has shrunk.
    const std::size_t length = std::max(monsters.length(), known_.length());
    for (std::size_t i = 0; i < length; ++i) {
        const Value was = known_.get(i);
        const Value now = monsters.get(i);
        if (was.isArray() && !now.sameRef(was)) ++fallen_;
        known_.set(i, now);
    }
}

Value GreedyPlayer::unit(int list, int index) const { return BoardState::entry(sysinfo_, list, index); }
// Gold, prices, hit points and action points are stored encoded and must pass through here before
// they are compared.
double GreedyPlayer::decode(const Value& encoded) const { return sysinfo_.codec->ButtontoUse(encoded); }
double GreedyPlayer::points(const Value& unit) const { return decode(unit.get(S::actionPoints)); }
int GreedyPlayer::site(const Value& unit) const { return BoardState::site(sysinfo_, unit); }

// Heroes are looked up before hero buildings, so a hero standing on one is measured by its own hit
// points. A tile with neither gets the largest value and is chosen last.
double GreedyPlayer::targetHp(int tile) const {
    const BoardUnits& board = *sysinfo_.board;
    for (const auto& [kind, sites] : {std::pair{UnitKind::hero, &board.heroSites},
                                      std::pair{UnitKind::heroBuilding, &board.heroBuildingSites}}) {
        const auto found = sites->find(tile);
        if (found != sites->end()) return decode(unit(kind, found->second).get(S::hp));
    }
    return std::numeric_limits<double>::max();
}

bool GreedyPlayer::battleOver() const { return sysinfo_.battleFlow->battleOver; }

// The turn number is read directly, without decoding, unlike the gold in the same record.
int GreedyPlayer::turn() const {
    return static_cast<int>(BoardState::record(sysinfo_).get(BR::turn).toInteger());
}

int GreedyPlayer::livingMonsters() const {
    const Value monsters = sysinfo_.runState.get(UnitKind::mob);
    int living = 0;
    // Entries that are not arrays hold no monster, so the list's length would count too many.
    for (std::size_t i = 0; i < monsters.length(); ++i) living += monsters.get(i).isArray() ? 1 : 0;
    return living;
}

std::vector<int> GreedyPlayer::heroTiles() const {
    std::vector<int> tiles;
    for (const auto& [tile, index] : sysinfo_.board->heroSites) tiles.push_back(tile);
    return tiles;
}

// Empty when no hero building stands; nearestPlace and nearerStep then return -1.
std::vector<int> GreedyPlayer::heroBuildingTiles() const {
    std::vector<int> tiles;
    for (const auto& [tile, index] : sysinfo_.board->heroBuildingSites) tiles.push_back(tile);
    return tiles;
}

}  // namespace game::test
