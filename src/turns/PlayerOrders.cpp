/*
 * Carries out the player's orders on the battle tables. Each order first checks the turn, then
 * works out what it costs, and changes the tables only once it can be paid for; too little gold or
 * too few action points ends in a message, while arguments that cannot be right raise a GameError.
 * After paying, an order updates the unit lists in runState, keeps the board's tile-to-unit maps
 * in step with them, and then has the board, the animator and the information panel show the
 * result.
 */
#include "turns/PlayerOrders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/AttackResolver.h"
#include "board/BattleTimer.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "board/PercentRoll.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "tables/LevelCode.h"
#include "tables/RunStateLayout.h"
#include "turns/SkillCaster.h"
#include "board/UnitAnimator.h"
#include "board/UnitHooks.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using RS = RunStateLayout;
using BR = BattleRecord;

namespace {

constexpr const char* kGoldShort = "info214";
constexpr const char* kForeignShort = "info255";  // a capture, a step onto foreign ground, a summon
constexpr const char* kOwnShort = "info256";      // an attack, a step on the player's ground
constexpr const char* kClaimed = "info226";
constexpr const char* kFreeStep = "info300";
constexpr const char* kTakeSound = "res/sound/down.mp3";
constexpr const char* kUnbindSound = "res/sound/atk10.mp3";
constexpr PopupMotion kTileTextMotion{80, 0, 0, 0, 0, -0.3, 1};
constexpr double kTileTextLeft = 16;
constexpr int kCapturedBuildingType = 2;
constexpr int kCoreType = 11;
constexpr int kKeepType = 15;
constexpr double kGoldOverlap = 2;
// A bind mark wears off in two attacks: 0, then 1, then free.
constexpr int kFirstBindStep = 0;
constexpr int kLastBindStep = 1;

// Gold, HP and action points are stored in the codec's form, so sums in this code go decode,
// calculate, encode. A plain number written into such a slot would be decoded as if it were
// encoded.
double decode(const Sysinfo& sysinfo, const Value& value) { return sysinfo.codec->ButtontoUse(value); }
Value encode(const Sysinfo& sysinfo, double value) { return sysinfo.codec->TakeButton(value); }

// The player's gold once the price of the unit type is paid; below 0 when it is short.
double goldAfter(const Sysinfo& sysinfo, const Value& type) {
    // Only calculates; the caller stores the result once the order is certain. With 120 gold and a
    // price of 150 it gives -30, a refusal; with exactly 150 gold it gives 0, which is enough.
    return decode(sysinfo, BoardState::record(sysinfo).get(BR::gold)) - decode(sysinfo, type.get(UnitSlot::price));
}


}  // namespace

// Asked at the start of each order, and again when the capture delay ends, since the turn or the
// battle may have ended meanwhile.
bool PlayerOrders::playersTurn(const Sysinfo& sysinfo) {
    const BattleFlow& flow = *sysinfo.battleFlow;
    return !flow.enemyTurn && !flow.battleOver;
}

// Returns nothing, so an order can show the message and leave in one statement.
void PlayerOrders::refuse(SpArr& sparr, Sysinfo& sysinfo, Img& img, const char* textImage) {
    sysinfo.system->showMessage(sparr, sysinfo, img, textImage);
}

void PlayerOrders::attack(Img& img, Sysinfo& sysinfo, SpArr& sparr, int unitIndex, int targetTile,
                          const std::string& kind) {
    if (!playersTurn(sysinfo)) return;
    const int list = kind == "building" ? UnitKind::building : UnitKind::mob;
    const Value attacker = BoardState::unit(sysinfo, list, unitIndex);
    const double remaining = decode(sysinfo, attacker.get(UnitSlot::actionPoints)) - rule::orderCost;
    // Spending the last points is allowed: a remainder of 0 passes.
    if (remaining < 0) return refuse(sparr, sysinfo, img, kOwnShort);
    // Paid before the attack is resolved, so the resolver and the panel already meet the lowered
    // points.
    attacker.set(UnitSlot::actionPoints, encode(sysinfo, remaining));
    // Buildings skip this. A monster's mark moves one step per attack: at 0 it becomes 1 with the
    // sound, at 1 it becomes free without one. A refused attack has already returned, so it does
    // not wear the mark down.
    if (list == UnitKind::mob) {
        const Value state = attacker.get(UnitKey::state);
        const Value bind = state.get(UnitKey::bind);
        if (bind.isNumber() && bind.toNumber() == kFirstBindStep) {
            state.set(UnitKey::bind, kLastBindStep);
            sysinfo.system->playSound(sparr, kUnbindSound);
        } else if (bind.isNumber() && bind.toNumber() == kLastBindStep) {
            state.set(UnitKey::bind, UnitKey::bindFree);
        }
    }
    BattleFlow& flow = *sysinfo.battleFlow;
    flow.attackResolver->attack(sparr, sysinfo, img, unitIndex, targetTile, list);
    // Opened after the attack, so the panel is filled from the state the attack left behind.
    flow.infoPanel->open(img, sysinfo, sparr, unitIndex, list == UnitKind::building ? "showbuild" : "showmob");
    sysinfo.board->showActionPips(sparr, sysinfo, img, unitIndex, list);
}

// Three kinds of failure are kept apart: an unknown skill or a tile out of reach throws, a stunned
// caster or a skill switched off in challenges returns silently, and too few points shows a
// message. Nothing has been changed in any of these cases.
void PlayerOrders::castSkill(Img& img, Sysinfo& sysinfo, SpArr& sparr, int monsterIndex, int skill,
                             int targetTile) {
    if (!playersTurn(sysinfo)) return;
    const Value caster = BoardState::unit(sysinfo, UnitKind::mob, monsterIndex);
    const Value listed = caster.get(UnitSlot::activeSkills).get(skill);
    if (!listed.isArray()) throw core::GameError("monster " + std::to_string(monsterIndex) + " has no skill " +
                                                 std::to_string(skill));
    // Entry 1 of the listed skill is a slot number in the monster's own record. That slot holds
    // the pair read further down: entry 0 is the cost in action points, entry 1 the amount handed
    // to SkillCaster.
    const int slot = static_cast<int>(listed.get(1).toInteger());
    const SkillCaster::Skill* chosen = SkillCaster::inSlot(slot);
    if (!chosen) throw core::GameError("the skill of slot " + std::to_string(slot) + " cannot be cast");
    // The reach is worked out again from the caster as it is now, so the tile must still be a
    // valid target when the order arrives.
    const std::vector<int> targets = SkillCaster::targets(sysinfo, caster, *chosen);
    if (std::find(targets.begin(), targets.end(), targetTile) == targets.end()) {
        throw core::GameError("no hero in the skill's reach on tile " + std::to_string(targetTile));
    }
    if (caster.get(UnitKey::state).get(UnitKey::stun).toNumber() != UnitKey::stunFree) return;
    const LevelCode level(static_cast<int>(BoardState::record(sysinfo).get(BR::levelCode).toInteger()));
    if (level.kind() == LevelCode::Kind::Challenge && UnitSlot::offInChallenges(slot)) return;

    const Value pair = caster.get(slot);
    const double remaining = decode(sysinfo, caster.get(UnitSlot::actionPoints)) - decode(sysinfo, pair.get(0));
    if (remaining < 0) return refuse(sparr, sysinfo, img, kOwnShort);
    caster.set(UnitSlot::actionPoints, encode(sysinfo, remaining));
    SkillCaster::cast(sparr, sysinfo, img, monsterIndex, *chosen, decode(sysinfo, pair.get(1)), targetTile);
    sysinfo.battleFlow->infoPanel->open(img, sysinfo, sparr, monsterIndex, "showmob");
    sysinfo.board->showActionPips(sparr, sysinfo, img, monsterIndex, UnitKind::mob);
}

// The table changes happen at once, but the new building is drawn only after kCaptureSeconds, when
// the neutral one has had its time to go. The capturing monster keeps its own tile.
void PlayerOrders::captureBuilding(Img& img, Sysinfo& sysinfo, SpArr& sparr, int monsterIndex, int targetTile) {
    if (!playersTurn(sysinfo)) return;
    BoardUnits& board = *sysinfo.board;
    const Value monster = BoardState::unit(sysinfo, UnitKind::mob, monsterIndex);
    const auto neutral = board.neutralSites.find(targetTile);
    if (neutral == board.neutralSites.end()) {
        throw core::GameError("no neutral building to capture on tile " + std::to_string(targetTile));
    }
    const int neutralIndex = neutral->second;
    // Only the presence of cheapClaim matters here; its value is not read.
    const int cost = monster.get(UnitSlot::cheapClaim).isDefined() ? rule::orderCost : rule::captureCost;
    const double remaining = decode(sysinfo, monster.get(UnitSlot::actionPoints)) - cost;
    if (remaining < 0) return refuse(sparr, sysinfo, img, kForeignShort);

    claimTile(sparr, sysinfo, img, targetTile);
    monster.set(UnitSlot::actionPoints, encode(sysinfo, remaining));
    const int building = board.firstFreeIndex(sysinfo, UnitKind::building);
    // A deep copy, because the unit's slots change during battle and must not write into the
    // shared type table.
    const Value captured = sysinfo.data->deepCopy(sysinfo.data->builds.get(kCapturedBuildingType));
    captured.set(UnitKey::site, targetTile);
    sysinfo.runState.get(UnitKind::building).set(building, captured);
    sysinfo.system->playSound(sparr, kTakeSound);
    board.showActionPips(sparr, sysinfo, img, monsterIndex, UnitKind::mob);
    board.removeUnit(sparr, sysinfo, img, neutralIndex, kCaptureSeconds, UnitKind::neutral);
    // Runs after the new building is in its list with its site set and the neutral one has been
    // handed to removeUnit; rebuilt earlier, the maps would miss the capture.
    board.rebuildSites(sparr, sysinfo, img);
    const int monsterTile = static_cast<int>(monster.get(UnitKey::site).toInteger());
    sysinfo.battleFlow->unitAnimator->animateCapture(sparr, sysinfo, img, targetTile, monsterTile, monsterIndex,
                                                     "mob", 1);
    // Runs later, so img, sysinfo and sparr must outlive the delay. Everything else is captured by
    // value, and the monster and building are looked up again because either may have changed by
    // then.
    BattleTimer::after(sparr, sysinfo, kCaptureSeconds, [&img, &sysinfo, &sparr, targetTile, monsterIndex, building,
                                                        captured] {
        tileText(sparr, sysinfo, img, targetTile, kClaimed);
        // The panel comes back only if the player still has the board.
        if (playersTurn(sysinfo) && sysinfo.runState.get(UnitKind::mob).get(monsterIndex).isArray()) {
            sysinfo.battleFlow->infoPanel->open(img, sysinfo, sparr, monsterIndex, "showmob");
        }
        // A building already gone again (replaced within the delay) is not drawn.
        if (sysinfo.runState.get(UnitKind::building).get(building).sameRef(captured)) {
            sysinfo.board->placeUnit(sparr, sysinfo, img, UnitKind::building, building, false);
        }
    });
}

void PlayerOrders::moveMob(Img& img, Sysinfo& sysinfo, SpArr& sparr, int monsterIndex, int targetTile) {
    if (!playersTurn(sysinfo)) return;
    const Value monster = BoardState::unit(sysinfo, UnitKind::mob, monsterIndex);
    const Value tiles = sysinfo.runState.get(RS::tiles);
    const int ground = static_cast<int>(tiles.get(targetTile).toInteger());
    const bool own = Ground::isPlayers(ground);
    const double actions = decode(sysinfo, monster.get(UnitSlot::actionPoints));
    const Value spareSlot = monster.get(UnitSlot::spareMoves);
    // A monster without the slot gets freeStepCost, the value that means no spare moves are left
    // in the payment below.
    const double spare = spareSlot.isDefined() ? decode(sysinfo, spareSlot) : std::trunc(double(rule::freeStepCost));

    int cost = rule::orderCost;
    bool free = false;
    // The order of the tests matters: the chance is rolled only on the player's own ground and
    // only for a monster that has one.
    if (own && monster.get(UnitSlot::freeStepChance).isDefined() &&
        PercentRoll::succeeds(*sysinfo.codec, monster.get(UnitSlot::freeStepChance))) {
        free = true;
        cost = rule::freeStepCost;
    }
    // The action points must cover the cost even if a spare move ends up paying for the step.
    const double remaining = actions - cost;
    if (remaining < 0) return refuse(sparr, sysinfo, img, own ? kOwnShort : kForeignShort);
    // Shown once the step is sure to happen, never for a step that is then refused.
    if (free) tileText(sparr, sysinfo, img, targetTile, kFreeStep);

    if (!own) {
        // Foreign ground below rock becomes the player's; rock and above keeps its value and gets
        // no text.
        if (ground < Ground::rock) {
            claimTile(sparr, sysinfo, img, targetTile);
            tileText(sparr, sysinfo, img, targetTile, kClaimed);
        }
        if (monster.get(UnitSlot::claimHeal).isDefined()) {
            heal(sparr, sysinfo, img, monsterIndex, decode(sysinfo, monster.get(UnitSlot::claimHeal)));
        }
    }
    BoardUnits& board = *sysinfo.board;
    // A free step takes neither kind of move. Otherwise a spare move pays first, and action points
    // are spent only when none is left. Both sides are truncated, so a fraction of a spare move
    // does not count as one.
    if (!free) {
        if (std::trunc(spare) > std::trunc(double(rule::freeStepCost))) {
            monster.set(UnitSlot::spareMoves, encode(sysinfo, spare - rule::spareMoveStep));
            board.showBlockPips(sparr, sysinfo, img, monsterIndex, UnitKind::mob, -1, monster.get(UnitSlot::spareMoves));
        } else {
            monster.set(UnitSlot::actionPoints, encode(sysinfo, remaining));
            board.showActionPips(sparr, sysinfo, img, monsterIndex, UnitKind::mob);
        }
    }
    // Applies on any ground, so a step onto foreign ground can heal twice, first by claimHeal and
    // then by stepHeal.
    if (monster.get(UnitSlot::stepHeal).isDefined()) {
        heal(sparr, sysinfo, img, monsterIndex, decode(sysinfo, monster.get(UnitSlot::stepHeal)));
    }
    // The old tile must be erased before the site is overwritten, since the site is the only key
    // to it here; otherwise the map would still place the monster on the tile it left.
    board.mobSites.erase(static_cast<int>(monster.get(UnitKey::site).toInteger()));
    monster.set(UnitKey::site, targetTile);
    board.mobSites[targetTile] = monsterIndex;
    sysinfo.battleFlow->unitAnimator->animateMove(sparr, sysinfo, img, targetTile, monsterIndex, "mob");
    sysinfo.battleFlow->infoPanel->open(img, sysinfo, sparr, monsterIndex, "showmob");
}

// The player's gold pays the price, but the action points come from the summoning building. Gold
// is tested first, so when both are short the message is about gold.
void PlayerOrders::summonMob(Img& img, Sysinfo& sysinfo, SpArr& sparr, int tile, int monsterType,
                             int buildingIndex) {
    if (!playersTurn(sysinfo)) return;
    const Value type = sysinfo.data->mobs.get(monsterType);
    if (!type.isArray()) throw core::GameError("no monster type " + std::to_string(monsterType));
    const Value building = BoardState::unit(sysinfo, UnitKind::building, buildingIndex);
    const double gold = goldAfter(sysinfo, type);
    if (gold < 0) return refuse(sparr, sysinfo, img, kGoldShort);
    // cheapSummon belongs to the monster type, not to the building, and only its presence is
    // tested.
    const int cost = type.get(UnitSlot::cheapSummon).isDefined() ? rule::freeStepCost : rule::orderCost;
    const double remaining = decode(sysinfo, building.get(UnitSlot::actionPoints)) - cost;
    if (remaining < 0) return refuse(sparr, sysinfo, img, kForeignShort);

    // Set only after every refusal, so a refused summon leaves the panel open for another choice.
    sysinfo.battleFlow->infoPanel->closeRequested = true;
    BoardState::record(sysinfo).set(BR::gold, encode(sysinfo, gold));
    building.set(UnitSlot::actionPoints, encode(sysinfo, remaining));
    BoardUnits& board = *sysinfo.board;
    const int index = board.firstFreeIndex(sysinfo, UnitKind::mob);
    const Value monster = sysinfo.data->deepCopy(type);
    monster.set(UnitKey::site, tile);
    // The monster starts neither stunned nor bound; the two entries between are left empty.
    monster.set(UnitKey::state, Value::array({UnitKey::stunFree, Value(), Value(), UnitKey::bindFree}));
    sysinfo.runState.get(UnitKind::mob).set(index, monster);
    // The monster must be in its list with its site before this, or the maps would not know the
    // tile is taken.
    board.rebuildSites(sparr, sysinfo, img);
    board.showActionPips(sparr, sysinfo, img, buildingIndex, UnitKind::building);
    showGold(sysinfo, img);
    board.placeUnit(sparr, sysinfo, img, UnitKind::mob, index);
    sysinfo.system->playSound(sparr, kTakeSound);
}

// Costs the full gold price of the new type and no action points; the old building's price is not
// set off against it.
void PlayerOrders::replaceBuilding(Img& img, Sysinfo& sysinfo, SpArr& sparr, int buildingIndex, int unitId) {
    if (!playersTurn(sysinfo)) return;
    const int newType = unitId - UnitSlot::firstBuildingId;
    const Value type = sysinfo.data->builds.get(newType);
    if (!type.isArray()) throw core::GameError("no building type " + std::to_string(newType));
    const Value old = BoardState::unit(sysinfo, UnitKind::building, buildingIndex);
    const double gold = goldAfter(sysinfo, type);
    if (gold < 0) return refuse(sparr, sysinfo, img, kGoldShort);

    sysinfo.battleFlow->infoPanel->closeRequested = true;
    BoardState::record(sysinfo).set(BR::gold, encode(sysinfo, gold));
    BoardUnits& board = *sysinfo.board;
    // Taken while the old building still stands, so never the old building's index.
    const int index = board.firstFreeIndex(sysinfo, UnitKind::building);
    const Value replacement = sysinfo.data->deepCopy(type);
    replacement.set(UnitKey::site, old.get(UnitKey::site));
    sysinfo.runState.get(UnitKind::building).set(index, replacement);
    // The record names the core by index, and the replacement stands at a new one, so it is
    // rewritten here. A type 11 building at index 6 gives {true, 6}, a type 15 one {false, 6}.
    // This happens before the old building is removed, so the record never points at an empty
    // entry.
    if (newType == kCoreType || newType == kKeepType) {
        BoardState::record(sysinfo).set(BR::core, Value::array({newType == kCoreType, index}));
    }
    board.removeUnit(sparr, sysinfo, img, buildingIndex, 0, UnitKind::building, true);
    // For a moment both buildings claim the same site, so the maps are rebuilt only after the old
    // one has been removed.
    board.rebuildSites(sparr, sysinfo, img);
    showGold(sysinfo, img);
    board.placeUnit(sparr, sysinfo, img, UnitKind::building, index);
    sysinfo.system->playSound(sparr, kTakeSound);
}

// The variant is drawn once and the same value goes into the table and onto the screen, so the two
// agree.
int PlayerOrders::claimTile(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile) {
    const int value = Ground::player + sysinfo.data->drawGroundVariant();
    sysinfo.runState.get(RS::tiles).set(tile, value);
    sysinfo.board->paintTile(sparr, sysinfo, img, tile, value);
    return value;
}

void PlayerOrders::tileText(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, const char* textImage) {
    const platform::DisplayObject& land = img.at("land" + std::to_string(tile));
    // The tile stands in screen pixels and the popup takes design pixels, hence the division. At
    // scale 2 a tile at (200, 120) puts the text at 200 / 2 - 16 = 84 and 120 / 2 = 60.
    sysinfo.images->showPopup(sparr, sysinfo, textImage, land.x() / sysinfo.scale - kTileTextLeft,
                              land.y() / sysinfo.scale, kTileTextMotion, "effectstage");
}

// HP stops at the maximum, but the hook hears of the whole heal. With 90 of 100 HP, an amount of
// 15 and a bonus of 5, healed is 20: HP becomes 100, onHeal gets 20 and the number shown is
// min(20, 10) = 10.
void PlayerOrders::heal(SpArr& sparr, Sysinfo& sysinfo, Img& img, int monsterIndex, double amount) {
    const Value monster = sysinfo.runState.get(UnitKind::mob).get(monsterIndex);
    const double most = decode(sysinfo, monster.get(UnitSlot::maxHp));
    // Written as a negated comparison, so a difference that is not a number also ends here.
    if (!(most - decode(sysinfo, monster.get(UnitSlot::hp)) > 0)) return;  // at full HP: no heal at all
    const Value bonus = monster.get(UnitSlot::healBonus);
    const double healed = amount + (bonus.isDefined() ? decode(sysinfo, bonus) : 0);
    const double before = decode(sysinfo, monster.get(UnitSlot::hp));
    const double hp = before + healed;
    // maxHp is already encoded, so it is copied rather than encoded again, and as a deep copy so
    // that HP and its maximum stay separate values.
    monster.set(UnitSlot::hp, hp - most > 0 ? sysinfo.data->deepCopy(monster.get(UnitSlot::maxHp))
                                            : encode(sysinfo, hp));
    sysinfo.battleFlow->unitHooks->onHeal(sparr, sysinfo, img, "mobstage", monsterIndex, Value::number(healed));
    sysinfo.board->showHpPips(sparr, sysinfo, img, monsterIndex, UnitKind::mob);
    sysinfo.battleFlow->unitAnimator->showHeal(sparr, sysinfo, img, BoardState::site(sysinfo, monster),
                                               std::min(healed, most - before), 0);
}

// Reads the gold back from the record, so it must be called after the new sum has been stored. The
// value is passed on in its stored form, without decoding.
void PlayerOrders::showGold(Sysinfo& sysinfo, Img& img) {
    sysinfo.numbers->writeNumber(sysinfo.runState.get(RS::record).get(BR::gold), img, sysinfo, "uigoldnum",
                                 NumberWidgets::kFourGlyphs, kGoldOverlap);
}

}  // namespace game
