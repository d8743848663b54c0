/*
 * Spends one item from the player's stock on the running battle. useItem turns away uses that are
 * not allowed, lowers the count, lets apply change the run state through the item's own method,
 * and then saves count and battle together. The run state is changed at once; popups, tweens and
 * sounds only show what has already happened. Counts, HP and gold are kept in the codec's form:
 * ButtontoUse reads the plain number, TakeButton makes the value to store.
 */
#include "shop/ItemUse.h"

#include <cmath>
#include <tuple>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/store/Store.h"
#include "platform/texture/TextureSource.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "shop/Shop.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopChance.h"
#include "shop/ShopGrid.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "tables/BattlePanel.h"
#include "turns/RunStateBuilder.h"
#include "tables/RunStateLayout.h"
#include "board/UnitHooks.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;
using Catalogue = ShopCatalogue;

namespace {

constexpr int kGoldEntry = BattleRecord::gold;
constexpr int kBattleRecord = RunStateLayout::record;
constexpr const char* kGoldCounter = "uigoldnum";
constexpr double kOverlap = 2;

const char* emptyMessage(int item) {
    if (item == Catalogue::kReviveItem) return "info272";
    if (item == Catalogue::kRecoveryItem) return "info359";
    return "info273";
}

}  // namespace

void ItemUse::useItem(Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr, int index, int target,
                      int graveIndex) {
    // Handled ahead of the battle test, so the advert can be asked for with no battle running.
    if (index == Catalogue::kAdvertSlot) {
        askForAdvert(img, sysinfo);
        return;
    }
    // A decided battle takes no more items, and its cleared save stays cleared; in the
    // heroes' turn the one save of the turn stays the one made at its start.
    if (!Catalogue::isItem(index) || !ShopGrid::itemsUsable(spArr, sysinfo)) return;
    const BigInt& codec = *sysinfo.codec;
    const double count = codec.ButtontoUse(sysinfo.playerData.get(L::shop).get(index));
    if (count <= 0) {
        sysinfo.system->showMessage(spArr, sysinfo, img, emptyMessage(index));
        return;
    }
    const platform::Store::Hold oneWrite(*sysinfo.system->store);  // the item, its effect and the battle's save
    // Shop::checkClose picks this flag up in the frame loop and shuts the screen with mode 1,
    // without the closing sound.
    shop.closeRequested = true;
    sysinfo.playerData.get(L::shop).set(index, codec.TakeButton(codec.reduce(Value(count), rule::K3)));
    apply(img, sysinfo, spArr, index, target, graveIndex);
    PlayerDataWriter copies(sysinfo);
    copies.write(L::shop, index, sysinfo.playerData.get(L::shop).get(index));
    platform::Store& store = *sysinfo.system->store;
    // Copied after apply, so the saved battle holds the item's effect along with the lowered
    // count. The deep copy keeps later changes of the running battle out of the stored one until
    // the next save.
    store.data().set("gamedata", sysinfo.data->deepCopy(sysinfo.runState));
    copies.save();
    shop.refresh(spArr, sysinfo, img);
}

// The platform services read the same store every frame, so no flush is needed.
void ItemUse::askForAdvert(Img& img, Sysinfo& sysinfo) {
    // A disabled button takes no presses, so the request cannot be repeated by tapping on.
    img.as<platform::Button>(std::string(Shop::kLayer) + "use").setEnabled(false);
    const Value keys = sysinfo.system->store->data();
    const Value ready = keys.get("ready");
    // The request is written only when "ready" is the number 0; a missing key or another value
    // leaves "mgshow" as it is.
    if (ready.isNumber() && ready.toNumber() == 0) keys.set("mgshow", 0);
}

// The meaning of target depends on the item: revive takes it as a tile number, recovery as an
// index into the monsters. The first three items ignore it. A new item needs its case here, since
// useItem lowers the count and saves whether or not anything was applied.
void ItemUse::apply(Img& img, Sysinfo& sysinfo, SpArr& spArr, int index, int target, int graveIndex) {
    switch (index) {
        case 0: addGold(img, sysinfo, spArr); break;
        case 1: healAll(img, sysinfo, spArr); break;
        case 2: strikeAll(img, sysinfo, spArr); break;
        case Catalogue::kReviveItem: revive(img, sysinfo, spArr, target, graveIndex); break;
        case Catalogue::kRecoveryItem: restore(img, sysinfo, spArr, target); break;
        default: break;
    }
}

void ItemUse::healAll(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    const BigInt& codec = *sysinfo.codec;
    const Value monsters = sysinfo.runState.get(UnitKind::mob);
    for (std::size_t i = 0; i < monsters.length(); ++i) {
        const Value unit = monsters.get(i);
        // The list is indexed by unit slot, and a slot without a unit holds no array.
        if (!unit.isArray()) continue;
        const double hp = codec.ButtontoUse(unit.get(UnitSlot::hp));
        const double most = codec.ButtontoUse(unit.get(UnitSlot::maxHp));
        // A monster at full HP is passed over entirely: no hook call and no popup.
        if (most - hp <= 0) continue;
        const Value bonus = unit.get(UnitSlot::healBonus);
        // The unit's own bonus is added to the basic heal; a unit without that entry gets the
        // basic heal alone.
        const double heal = bonus.isDefined() ? codec.ButtontoUse(bonus) + rule::K5 : rule::K5;
        const double healed = hp + heal;
        // Healing stops at the maximum: with a heal of 5, a monster at 8 of 10 ends at 10, while
        // the hook below is still told 5. The maximum is copied so that the two slots do not share
        // one value.
        unit.set(UnitSlot::hp, healed - most > 0 ? sysinfo.data->deepCopy(unit.get(UnitSlot::maxHp))
                                                 : codec.TakeButton(healed));
        const int index = static_cast<int>(i);
        sysinfo.battleFlow->unitHooks->onHeal(spArr, sysinfo, img, "mobstage", index, Value(heal), false);
        // The same picture is shown twice, the second time 10 later.
        for (const double delay : {0.0, 10.0}) {
            sysinfo.images->showPopup(spArr, sysinfo, "image091", -15, -50, PopupMotion{60, 0, delay, 0, 0.05, 0, 1},
                                      "mobstage" + std::to_string(i));
        }
        sysinfo.board->showHpPips(spArr, sysinfo, img, index, UnitKind::mob);
    }
    sysinfo.system->playSound(spArr, "res/sound/rehp.mp3");
}

void ItemUse::strikeAll(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    const BigInt& codec = *sysinfo.codec;
    const Value heroes = sysinfo.runState.get(UnitKind::hero);
    constexpr const char* kBlast[] = {"image203", "image204", "image205", "image206", "image207"};
    for (std::size_t i = 0; i < heroes.length(); ++i) {
        const Value hero = heroes.get(i);
        if (!hero.isArray()) continue;
        const double left = codec.ButtontoUse(hero.get(UnitSlot::hp)) - rule::K4;
        // Tiles are named after their site number, so a hero on site 12 is struck at "land12".
        const platform::DisplayObject& tile = img.at("land" + hero.get(UnitKey::site).toText());
        const double x = tile.x() / sysinfo.scale, y = tile.y() / sysinfo.scale;
        // The five blast pictures run through twice, each starting 3 after the one before: frame 7
        // shows kBlast[2], "image205", with a delay of 21.
        for (int frame = 0; frame < 10; ++frame) {
            sysinfo.images->showPopup(spArr, sysinfo, kBlast[frame % 5], x - 25, y - 40,
                                      PopupMotion{4, 0, 3.0 * frame, 0, 0, 0, 1}, "effectstage",
                                      ImageFactory::kFlash);
        }
        // The damage figure is scattered a little around the tile. Its delay of 30 lets it start
        // after the last blast frame, which starts at 27. Drawing into locals first fixes which
        // draw goes to x and which to y; among function arguments that order would be open.
        const double a = wholeDraw(20), b = wholeDraw(20);
        sysinfo.images->showPopup(spArr, sysinfo, "image023", x - 7 + a, y - 17 + b,
                                  PopupMotion{30, 20, 30, 0, 0.01, 0, 1}, "effectstage", ImageFactory::kWithDigits,
                                  rule::K4, img);
        // A hero struck down goes through the board's removal, which the unit hooks may
        // refuse; its HP is left as it was.
        const int index = static_cast<int>(i);
        // Exactly 0 HP left counts as struck down too.
        if (left <= 0) {
            sysinfo.board->removeUnit(spArr, sysinfo, img, index, 0, UnitKind::hero);
        } else {
            hero.set(UnitSlot::hp, codec.TakeButton(left));
            sysinfo.board->showHpPips(spArr, sysinfo, img, index, UnitKind::hero);
        }
    }
    sysinfo.system->playSound(spArr, "res/sound/atk3.mp3");
}

// The battle's boss comes back from its grave, as strong as the player's levels make it.
void ItemUse::revive(Img& img, Sysinfo& sysinfo, SpArr& spArr, int tile, int grave) {
    sysinfo.battleFlow->infoPanel->closeRequested = true;
    BoardUnits& board = *sysinfo.board;
    const int k = board.firstFreeIndex(sysinfo, UnitKind::mob);
    const int boss = static_cast<int>(sysinfo.runState.get(RunStateLayout::record).get(BattleRecord::boss).toNumber());
    // The site and state are written into this record next, so it has to be a copy; otherwise the
    // boss table itself would carry them into later battles.
    const Value record = sysinfo.data->deepCopy(sysinfo.data->bosses.get(boss));
    record.set(UnitKey::site, tile);
    record.set(UnitKey::state, RunStateBuilder::freshState());
    sysinfo.runState.get(UnitKind::mob).set(k, record);
    // The new record must already be in slot k, because placeUnit is given only the index. The
    // grave goes before the boss is placed, and rebuildSites comes last, when both changes are in
    // the run state.
    board.removeUnit(spArr, sysinfo, img, grave, 0, UnitKind::grave);
    board.placeUnit(spArr, sysinfo, img, UnitKind::mob, k);
    board.rebuildSites(spArr, sysinfo, img);

    const platform::DisplayObject& land = img.at("land" + std::to_string(tile));
    const double x = land.x() / sysinfo.scale, y = land.y() / sysinfo.scale;
    sysinfo.images->showPopup(spArr, sysinfo, "image214", x + 4, y + 4, PopupMotion{70, 0, 0, 0, 0, 0, 1},
                              "effectstage");
    // The setting silences only the sparks; the popups and sounds of the revival play either way.
    // Two bursts are fired, 3 sparks of "image078" and 6 of "image077", the second faster.
    if (!sysinfo.system->store->data().get("actioneffectoff").isTruthy()) {
        for (const auto& [texture, count, speed] : {std::tuple{"image078", 3, 0.4}, std::tuple{"image077", 6, 0.6}}) {
            Burst sparks;
            sparks.Rtexture = texture;
            sparks.Rnum = count;
            sparks.Rtime = 70;
            sparks.Ntime = 4;
            sparks.Rx = x + 6;
            sparks.Ry = y + 42;
            sparks.Rr = 270;
            sparks.Sp = speed;
            sparks.Rp = 1;
            sparks.Lx = 42;
            sysinfo.effects->texiao(img, sysinfo, spArr, sparks);
        }
    }
    sysinfo.images->showPopup(spArr, sysinfo, "info301", x - 16, y, PopupMotion{80, 0, 0, 0, 0, -0.3, 1},
                              "effectstage");
    sysinfo.system->playSound(spArr, "res/sound/clear.mp3");
    sysinfo.system->playSound(spArr, "res/sound/down.mp3");
}

void ItemUse::restore(Img& img, Sysinfo& sysinfo, SpArr& spArr, int monster) {
    sysinfo.battleFlow->infoPanel->closeRequested = true;
    sysinfo.battleFlow->extraPanel2->closeRequested = true;
    const DataManager& data = *sysinfo.data;
    const Value unit = sysinfo.runState.get(UnitKind::mob).get(monster);
    // Both maxima are copied and not shared, so spending points or losing HP later cannot reach
    // the maximum through the same value.
    unit.set(UnitSlot::actionPoints, data.deepCopy(unit.get(UnitSlot::maxActionPoints)));
    unit.set(UnitSlot::hp, data.deepCopy(unit.get(UnitSlot::maxHp)));
    // The whole state entry is replaced, so nothing the monster had gathered in it survives the
    // recovery.
    unit.set(UnitKey::state, RunStateBuilder::freshState());
    unit.set(UnitSlot::restored, true);
    sysinfo.board->showHpPips(spArr, sysinfo, img, monster, UnitKind::mob);
    sysinfo.board->showActionPips(spArr, sysinfo, img, monster, UnitKind::mob);
    sysinfo.battleFlow->unitHooks->onHeal(spArr, sysinfo, img, "mobstage", monster, unit.get(UnitSlot::hp));
}

void ItemUse::addGold(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    const BigInt& codec = *sysinfo.codec;
    const Value record = sysinfo.runState.get(kBattleRecord);
    // Read before the record changes, because the coins count the display up from the old amount.
    const double gold = codec.ButtontoUse(record.get(kGoldEntry));
    // The battle owns the new gold from here on. The coins move only the display, so the save in
    // useItem need not wait for them.
    record.set(kGoldEntry, codec.TakeButton(codec.O0OO(Value(gold), rule::K13)));
    for (int coin = 0; coin < 3; ++coin) flyCoin(img, sysinfo, spArr, coin, gold);
}

// Three coins fly from the gold item's cell to the battle's gold counter; each counts
// the counter up as it lands, the last one to the gold the battle now holds.
void ItemUse::flyCoin(Img& img, Sysinfo& sysinfo, SpArr& spArr, int coin, double goldBefore) {
    auto picture = std::make_shared<platform::Image>(sysinfo.textures->getTexture("icon000"));
    picture->setScaleX(sysinfo.scale);
    picture->setScaleY(sysinfo.scale);
    // Smoothing is used only below the limit; from that scale upward the coin keeps hard pixel
    // edges.
    picture->setSmoothing(sysinfo.scale < sysinfo.noSmoothingScale);
    const platform::DisplayObject& cell = img.at("shopthing0");
    const double w = picture->width(), h = picture->height();
    const double x = cell.x(), y = cell.y(), W = cell.width(), H = cell.height();
    // The coins start as a small triangle around the cell's middle: two side by side and the third
    // centred half a coin higher. For a cell of 60 by 60 at 0,0 and coins of 20 by 20 they start
    // at (10,20), (30,20) and (20,10).
    const double startX[] = {x + W / 2 - w, x + W / 2, x + (W - w) / 2};
    const double startY[] = {y + (H - h) / 2, y + (H - h) / 2, y + H / 2 - h};
    picture->setX(startX[coin]);
    picture->setY(startY[coin]);
    platform::Container& bar = spArr.at("uistage");
    bar.addChild(picture);
    const platform::DisplayObject& counter = spArr.at(kGoldCounter);
    platform::Stage* stage = bar.stage();
    // Runs when the coin lands, long after flyCoin has returned. The shared pointer keeps the
    // picture alive until then, while img, sysinfo and spArr are held by reference and must
    // outlive the flight.
    const auto land = [picture, coin, goldBefore, &img, &sysinfo, &spArr] {
        picture->removeFromParent(true);
        sysinfo.system->playSound(spArr, "res/sound/get.mp3");
        // From 30 gold the first coin shows 36 and the second 42. The third reads the record at
        // the moment it lands, so gold won or spent during the flight is included.
        const double whole = std::trunc(goldBefore);
        const Value shown = coin == 0   ? Value(whole + 6)
                            : coin == 1 ? Value(whole + 12)
                                        : sysinfo.runState.get(kBattleRecord).get(kGoldEntry);
        sysinfo.numbers->writeNumber(shown, img, sysinfo, kGoldCounter, NumberWidgets::kFourGlyphs, kOverlap);
    };
    // Without a stage there is no juggler to run the tween, so the coin lands at once. addGold
    // calls the coins in order, and the counter still ends on the true amount.
    if (!stage) {
        land();
        return;
    }
    // The flights last 1, 1.3 and 1.6 seconds, which makes the coin that writes the true total
    // land last. The counter's position is in screen pixels, so the offsets are scaled.
    stage->juggler()
        .tween(picture, 1 + 0.3 * coin, "easeInOutBack")
        ->animate(platform::TweenProperty::X, counter.x() - 45 * sysinfo.scale)
        .animate(platform::TweenProperty::Y, counter.y() - 2 * sysinfo.scale)
        .onComplete(land);
}

}  // namespace game
