/*
 * Takes a unit off the board and carries out what follows from its loss. The first step changes
 * the records and parks the unit's entry at -1; a timer then calls finish() on a fresh
 * UnitRemoval, which frees the entry, clears the views and tests for the end of the battle.
 * Leftovers carries the list indices of new records from one step to the other. Powers, reward
 * counters and gems are stored encoded, so they are changed through the codec and encoded again
 * before they are written.
 */
#include "board/UnitRemoval.h"

#include <cmath>
#include <exception>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BattleTimer.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "platform/display/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/LevelCode.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/GameError.h"
#include "core/Random.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/store/Store.h"
#include "platform/texture/TextureSource.h"
#include "screens/progress/ResultScreen.h"
#include "tables/BattleFlow.h"
#include "board/UnitHooks.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

namespace {

constexpr int kRuinRecord = 9;  // building base record of a ruin
constexpr int kNoSuccessor = -1;
constexpr double kCoinSeconds = 1;
const PopupMotion kRewardMotion{60, 0, 10, 0, 0, -0.5, 1};
// The building types whose fall leaves no ruin.
bool leavesNoRuin(const core::Value& texture) {
    return texture == core::Value("build001") || texture == core::Value("build019");
}

// round(u * k) with halves up, for the whole number k.
int drawUpTo(int k) { return static_cast<int>(std::floor(core::Random::shared().next() * k + 0.5)); }

std::string tilePicture(int tile) { return "land" + std::to_string(tile); }

// The player's gems, the battle's own currency.
core::Value gems(const Sysinfo& sysinfo) {
    return sysinfo.playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency);
}

}  // namespace

// Reads an encoded amount as a plain number; TakeButton goes the other way when a result is
// stored.
double UnitRemoval::decode(const core::Value& value) const { return sysinfo_.codec->ButtontoUse(value); }

void UnitRemoval::remove(int index, double count, int kind, bool replaced, bool forced, const std::string& unitLayer,
                         const std::string& infoLayer) {
    // A finish() that the timer calls later runs outside this try.
    try {
        removeNow(index, count, kind, replaced, forced, {unitLayer, infoLayer});
    } catch (const std::exception& error) {
        platform::ErrorReporter::report(error.what());
    }
}

void UnitRemoval::removeNow(int index, double count, int kind, bool replaced, bool forced, const Views& views) {
    const std::string name = BoardUnits::kindName(kind);
    const core::Value unit = BoardState::entry(sysinfo_, kind, index);
    // Checked before anything changes. An entry already parked at -1 is no record either, so a
    // second removal of the same unit stops here and its worth is not booked twice.
    if (name.empty() || !unit.isArray()) {
        throw core::GameError("cannot remove " + (name.empty() ? "kind " + std::to_string(kind) : name) +
                              std::to_string(index) + ": it is not a unit on the board");
    }
    const int tile = BoardState::site(sysinfo_, unit);
    // Only monsters and heroes ask the hook, and a forced removal skips it. A refusal leaves the
    // board and the books untouched.
    if ((kind == UnitKind::mob || kind == UnitKind::hero) && !forced) {
        auto& hooks = *sysinfo_.battleFlow->unitHooks;
        if (!hooks.allowRemoval(sparr_, sysinfo_, img_, index, tile, kind, count)) return;
    }
    const bool rewardPaid = countWorth(unit, kind);
    board_.sitesOf(kind).erase(tile);
    // The old record still fills its entry here, so a successor added to the same list gets
    // another index. Sharing the index would let finish() wipe the successor when it empties the
    // entry.
    const Leftovers left = leaveBehind(unit, index, kind, replaced, tile);
    // The entry is no longer a record but not yet free: its views still stand until finish() runs.
    BoardState::list(sysinfo_, kind).set(index, -1);
    board_.rebuildSites(sparr_, sysinfo_, img_);
    // Saved only after the entry and the site maps are up to date, so the saved run matches the
    // board after the kill.
    if (rewardPaid) {
        saveRun();
        showReward(tile);
    }
    // The callback takes the index, flags and layer names by copy and the tables by reference, not
    // this object, which may be gone by then. The board and the tables must outlive the timer.
    BattleTimer::after(sparr_, sysinfo_, count,
                       [board = &board_, &sparr = sparr_, &sysinfo = sysinfo_, &img = img_, index, kind, replaced,
                        left, views] { UnitRemoval(*board, sparr, sysinfo, img).finish(index, kind, replaced, left,
                                                                                         views); });
}

// The sides' books for a unit with a worth; true when a hero's fall paid the reward.
bool UnitRemoval::countWorth(const core::Value& unit, int kind) {
    const core::Value worth = unit.get(UnitSlot::worth);
    // A unit without a worth changes no books: its fall is not counted as a kill and cannot pay a
    // reward.
    if (!worth.isPresent()) return false;
    const BigInt& codec = *sysinfo_.codec;
    const core::Value battle = BoardState::record(sysinfo_);
    // Applies a signed change to an encoded entry and stores the result encoded. A fallen monster
    // worth 30 passes -30 to the player's power and 30 to the lost power.
    const auto change = [&](int entry, double by) {
        battle.set(entry, codec.TakeButton(codec.O0OO(battle.get(entry), by)));
    };
    if (kind == UnitKind::mob) {
        change(BattleRecord::playerPower, -decode(worth));
        change(BattleRecord::lostPower, decode(worth));
        return false;
    }
    if (kind != UnitKind::hero) return false;
    // The kill count is kept as a plain number, unlike the powers around it.
    battle.set(BattleRecord::heroesKilled, core::Value::number(BoardState::count(battle.get(BattleRecord::heroesKilled)) + 1));
    change(BattleRecord::killedPower, decode(worth));
    change(BattleRecord::heroPower, -decode(worth));
    const bool settled = sysinfo_.battleFlow && sysinfo_.battleFlow->battleOver;
    // The order of the tests matters: countDownReward() changes the countdown, so it must run only
    // when the gate exists and the battle is not yet over.
    return battle.get(BattleRecord::rewardGate).isPresent() && !settled && countDownReward();
}

// Every so many kills pay one of the second currency; true when this one pays.
bool UnitRemoval::countDownReward() {
    const BigInt& codec = *sysinfo_.codec;
    const core::Value battle = BoardState::record(sysinfo_);
    // Each counted kill takes rule::boardB off the countdown; while the rest is above
    // rule::boardA, it is stored and nothing is paid.
    const double left = codec.reduce(battle.get(BattleRecord::rewardCountdown), rule::boardB);
    if (left > rule::boardA) {
        battle.set(BattleRecord::rewardCountdown, codec.TakeButton(left));
        return false;
    }
    // The countdown is held at its floor first. If the gate is still above rule::boardA, the
    // reward stays due and the next counted kill tests the gate again.
    battle.set(BattleRecord::rewardCountdown, codec.TakeButton(rule::boardA));
    if (decode(battle.get(BattleRecord::rewardGate)) > rule::boardA) return false;
    // A payment draws both the next countdown and the next gate. Each is a fixed base plus a whole
    // number from 0 up to the given bound, both ends included.
    battle.set(BattleRecord::rewardCountdown, codec.TakeButton(rule::boardD + drawUpTo(rule::boardG)));
    battle.set(BattleRecord::rewardGate, codec.TakeButton(rule::boardE + drawUpTo(rule::boardF)));
    const core::Value currencies = sysinfo_.playerData.get(PlayerDataLayout::scalars);
    currencies.set(PlayerDataLayout::secondCurrency,
                   codec.TakeButton(codec.O0OO(currencies.get(PlayerDataLayout::secondCurrency), rule::boardB)));
    return true;
}

UnitRemoval::Leftovers UnitRemoval::leaveBehind(const core::Value& unit, int index, int kind, bool replaced,
                                                int tile) {
    Leftovers left;
    const core::Value battle = BoardState::record(sysinfo_);
    // Level codes from challengeBase upward are challenge battles, where a monster leaves no
    // grave.
    const bool challenge = BoardState::count(battle.get(BattleRecord::levelCode)) >= LevelCode::challengeBase;
    const core::Value grave = unit.get(UnitSlot::graveBuilding);
    if (kind == UnitKind::mob && grave.isPresent() && !challenge) {
        left.grave = addRecord(UnitKind::grave, static_cast<int>(grave.toInteger()), tile);
    }
    if (kind == UnitKind::mob && !grave.isPresent() && challenge) {
        // In a challenge, the loss of a monster without a grave building lowers the count of free
        // monsters, which stops at rule::boardA.
        const double fewer = sysinfo_.codec->reduce(battle.get(BattleRecord::freeMonsters), rule::boardB);
        battle.set(BattleRecord::freeMonsters, sysinfo_.codec->TakeButton(fewer < rule::boardA ? rule::boardA : fewer));
    }
    // A replaced unit returns here, so a building that makes way for another leaves no ruin and
    // its ground keeps its look. A missing successor and a successor of -1 both mean none.
    if (replaced) {
        const core::Value successor = unit.get(UnitSlot::successor);
        if (successor.isPresent() && successor.toNumber() != kNoSuccessor) {
            left.successor = addRecord(kind, static_cast<int>(successor.toInteger()), tile);
        }
        return left;
    }
    // The core leaves no ruin, since its fall ends the battle. The texture exceptions apply to
    // this kind only; a hero building leaves a ruin whatever its texture.
    const bool fallenBuilding = kind == UnitKind::building && index != BoardState::pairIndex(battle.get(BattleRecord::core)) &&
                                !leavesNoRuin(unit.get(UnitSlot::texture));
    if (fallenBuilding || kind == UnitKind::heroBuilding) {
        left.ruin = addRecord(UnitKind::neutral, kRuinRecord, tile);
        // The ground changes at once, while the ruin itself is placed only after the delay, in
        // endTest().
        const int ground = Ground::neutral + sysinfo_.data->drawGroundVariant();
        sysinfo_.runState.get(RunStateLayout::tiles).set(tile, ground);
        board_.paintTile(sparr_, sysinfo_, img_, tile, ground);
    }
    return left;
}

// A copy of a building base record on the tile, in the first free entry of the list.
int UnitRemoval::addRecord(int kind, int baseRecord, int tile) {
    const core::Value base = sysinfo_.data->buildBase.get(baseRecord);
    if (!base.isArray()) throw core::GameError("no building record " + std::to_string(baseRecord));
    const int index = board_.firstFreeIndex(sysinfo_, kind);
    // The base record is a template for further units, so the site is written to a deep copy.
    const core::Value made = sysinfo_.data->deepCopy(base);
    made.set(UnitKey::site, tile);
    BoardState::list(sysinfo_, kind).set(index, made);
    return index;
}

// The reward is kept at once with the battle as it stands after the kill, in one write
// on the store's thread: kills come often in a battle, and the game waits for no disk.
// A unit on its way out is saved as a free entry: no later step would free it after a
// reload.
void UnitRemoval::saveRun() {
    platform::Store& store = *sysinfo_.system->store;
    const core::Value saved = store.data().get("playdata");
    const core::Value savedScalars = saved.isArray() ? saved.get(PlayerDataLayout::scalars) : core::Value();
    // Only the gems of the saved player data are updated, not the rest of the live data. A store
    // without player data is not given any here.
    if (savedScalars.isArray()) {
        savedScalars.set(PlayerDataLayout::secondCurrency, sysinfo_.data->deepCopy(gems(sysinfo_)));
    }
    // A copy lets the battle go on changing its state during the write, and keeps the swap of -1
    // below out of the live lists, where finish() still has to free those entries.
    const core::Value run = sysinfo_.data->deepCopy(sysinfo_.runState);
    for (int kind : UnitKind::boardOrder) {
        const core::Value units = run.get(kind);
        for (core::Value& entry : units.items()) {
            if (entry.isNumber() && entry.toNumber() == -1) entry = core::Value();
        }
    }
    store.flushInBackground("gamedata", run);
}

void UnitRemoval::showReward(int tile) {
    ImageFactory& images = *sysinfo_.images;
    const double s = sysinfo_.scale;
    const auto& ground = img_.at(tilePicture(tile));
    const auto popUps = [&] {
        // Popups take unscaled positions, so the pixels are divided by the scale: at scale 2, a
        // tile at 96 gives 48 + 8 = 56.
        images.showPopup(sparr_, sysinfo_, "icon026", ground.x() / s + 8, ground.y() / s, kRewardMotion,
                         "effectstage");
        images.showPopup(sparr_, sysinfo_, "num+w", ground.x() / s + 20, ground.y() / s + 2, kRewardMotion,
                         "effectstage", ImageFactory::kWithDigits, 1, img_);
    };
    // Read after countDownReward() has added the reward, so the new total shows at once.
    const core::Value currency = gems(sysinfo_);
    popUps();
    sysinfo_.numbers->writeNumber(currency, img_, sysinfo_, "uizunum", NumberWidgets::kFourGlyphs, 2);
    popUps();

    auto coin = std::make_shared<platform::Image>(sysinfo_.textures->getTexture("icon026"));
    coin->setScale(s);
    coin->setSmoothing(s < sysinfo_.noSmoothingScale);
    const double size = sysinfo_.tileSize * s;
    // The coin flies on the interface layer, so the field's own offset is added to the tile's
    // position to start it over the right tile.
    const auto& field = sparr_.at("gamestage");
    coin->setX(field.x() + ground.x() + (size - coin->width()) / 2);
    coin->setY(field.y() + ground.y() + (size - coin->height()) / 2);
    auto& ui = sparr_.at("uistage");
    ui.addChild(coin);
    const auto& bar = img_.at("uibg");
    platform::Stage* stage = ui.stage();
    if (!stage) throw core::GameError("the layer 'uistage' is not on the stage");
    stage->juggler()
        .tween(coin, kCoinSeconds, "easeInOutBack")
        ->moveTo(bar.x() + 249 * s, bar.y() + 11 * s)
        .onComplete([coin, &sparr = sparr_, &sysinfo = sysinfo_, &img = img_] {
            coin->removeFromParent(true);
            sysinfo.system->playSound(sparr, "res/sound/get.mp3");
            // Read again on landing, as the gems may have changed during the flight and an older
            // total would overwrite the newer one.
            const core::Value now = gems(sysinfo);
            sysinfo.numbers->writeNumber(now, img, sysinfo, "shopstagezunum", NumberWidgets::kFourGlyphs, 2);
            sysinfo.numbers->writeNumber(now, img, sysinfo, "uizunum", NumberWidgets::kFourGlyphs, 2);
        });
}

void UnitRemoval::finish(int index, int kind, bool replaced, const Leftovers& left, const Views& views) {
    if (left.grave != -1) board_.placeUnit(sparr_, sysinfo_, img_, UnitKind::grave, left.grave, false);
    board_.rebuildSites(sparr_, sysinfo_, img_);
    // The entry becomes free in the same step that takes the views. Freed earlier, its index could
    // go to a new unit whose container has the same name, and takeViews() would remove that one.
    BoardState::list(sysinfo_, kind).set(index, core::Value());
    takeViews(index, kind, views);
    // Only a building that was not replaced can end the battle; its ruin is placed in there too,
    // once it is known that the battle goes on.
    if (!replaced && (kind == UnitKind::building || kind == UnitKind::heroBuilding)) endTest(index, kind, left);
    if (replaced && left.successor != -1) board_.placeUnit(sparr_, sysinfo_, img_, kind, left.successor, false);
}

// Dust where it stood, then its container and bar emptied and taken off their layers.
// Their names stay in the tables until a new unit of that index takes them.
void UnitRemoval::takeViews(int index, int kind, const Views& views) {
    const std::string name = BoardUnits::kindName(kind);
    const std::string containerKey = BoardState::containerKey(name, index);
    auto container = sparr_.get(containerKey);
    auto bar = sparr_.get(BoardState::barKey(name, index));
    // Either view may be missing; each step below checks for the one it needs.
    if (bar) bar->unflatten();
    if (container) board_.dustBurst(sparr_, sysinfo_, img_, containerKey, "effectstage");
    ImageFactory& images = *sysinfo_.images;
    if (container) images.clearLayer(sparr_, containerKey);
    if (bar) images.clearLayer(sparr_, BoardState::barKey(name, index));
    if (container) sparr_.at(views.unitLayer).removeChild(container.get());
    if (bar) sparr_.at(views.infoLayer).removeChild(bar.get());
}

// A battle is settled once: a second fall within the delay finds it over.
void UnitRemoval::endTest(int index, int kind, const Leftovers& left) {
    BattleFlow& flow = *sysinfo_.battleFlow;
    if (flow.battleOver) return;
    const core::Value battle = BoardState::record(sysinfo_);
    bool ends = false;
    if (kind == UnitKind::building) {
        // Among the player's buildings only the core decides the battle.
        ends = index == BoardState::pairIndex(battle.get(BattleRecord::core));
    } else {
        // The watch is reset to none, because the freed index may later belong to another
        // building.
        if (index == BoardState::pairIndex(battle.get(BattleRecord::watchedBuilding))) {
            battle.set(BattleRecord::watchedBuilding, core::Value::array({false, -1}));
        }
        ends = true;
        // finish() has already emptied the fallen building's entry, and one parked at -1 counts as
        // fallen too. If the last two fall within the same delay, the first to get here ends the
        // battle and the second returns at the check above.
        for (const core::Value& entry : BoardState::list(sysinfo_, UnitKind::heroBuilding).items()) {
            ends = ends && !entry.isArray();
        }
    }
    if (ends) {
        // The last argument is true when the last hero building fell and false when the core did.
        flow.resultScreen->open(img_, sysinfo_, sparr_, kind == UnitKind::heroBuilding);
        return;
    }
    if (left.ruin != -1) board_.placeUnit(sparr_, sysinfo_, img_, UnitKind::neutral, left.ruin, false);
    sysinfo_.system->playSound(sparr_, "res/sound/atk9.mp3");
}

}  // namespace game
