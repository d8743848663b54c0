/*
 * Turns the unit records of the run state into what the player sees. Each placed record gets two
 * containers, one for the unit's pictures and one for its info bar, filed in SpArr under names
 * built from kind and index. A board build clears the layers, places the units, paints the ground,
 * derives the site maps (tile to list index) from the records and ends with the highlights. Pips,
 * highlights and removal are handed to helper objects made for the one call. Delayed work goes
 * through BattleTimer, so it is dropped once a newer battle has begun.
 */
#include "board/BoardUnits.h"

#include "board/BattleTimer.h"
#include "board/BoardState.h"
#include "board/InfoBarPips.h"
#include "board/StatusTicker.h"
#include "board/TileHighlights.h"
#include "board/UnitRemoval.h"
#include "basedata/UnitSlot.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/store/Store.h"
#include "platform/texture/TextureSource.h"
#include "tables/BattleFlow.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

namespace {

constexpr const char* kTileLayer = "landstage";
constexpr double kDropHeight = 100;    // design pixels a new unit falls from
constexpr double kDropSeconds = 0.3;
constexpr int kHpRow = 13;             // HP pips in a row before a second row starts
constexpr int kShieldPips = 12;

bool hasStatusIcons(const std::string& name) { return name == "mob" || name == "hero"; }
// Graves and neutral buildings still get a bar container from placeUnit, only an empty one, so the
// bar key exists for every kind.
bool hasInfoBar(const std::string& name) { return name != "deadhero" && name != "neutralbuilding"; }

platform::Stage& stageOf(SpArr& sparr) {
    platform::Stage* stage = sparr.at("stage").stage();
    if (!stage) throw core::GameError("the layer 'stage' is not on the stage");
    return *stage;
}

std::shared_ptr<platform::Container> addSprite(SpArr& sparr, const std::string& key, const std::string& layer,
                                               double x, double y) {
    auto sprite = std::make_shared<platform::Container>();
    sprite->setX(x);
    sprite->setY(y);
    sparr.at(layer).addChild(sprite);
    // Filed by name as well as added to the layer: the later steps find the sprite through its
    // key, not through the returned pointer.
    sparr.set(key, sprite);
    return sprite;
}

}  // namespace

// These names are the prefixes of the sprite and picture keys, so changing one breaks the link
// between a record and its views. An unknown kind gives an empty name instead of throwing as
// sitesOf does, which lets BoardState::unit still build its error text.
std::string BoardUnits::kindName(int kind) {
    switch (kind) {
        case UnitKind::mob: return "mob";
        case UnitKind::hero: return "hero";
        case UnitKind::building: return "building";
        case UnitKind::heroBuilding: return "herobuilding";
        case UnitKind::neutral: return "neutralbuilding";
        case UnitKind::grave: return "deadhero";
        default: return "";
    }
}

// Asks the site maps and not the records, so the answer is only as fresh as those maps.
bool BoardUnits::unitOn(int tile) const {
    return mobSites.contains(tile) || buildingSites.contains(tile) || heroSites.contains(tile) ||
           heroBuildingSites.contains(tile) || neutralSites.contains(tile) || deadHeroSites.contains(tile);
}

BoardUnits::SiteMap& BoardUnits::sitesOf(int kind) {
    switch (kind) {
        case UnitKind::mob: return mobSites;
        case UnitKind::hero: return heroSites;
        case UnitKind::building: return buildingSites;
        case UnitKind::heroBuilding: return heroBuildingSites;
        case UnitKind::neutral: return neutralSites;
        case UnitKind::grave: return deadHeroSites;
        default: throw core::GameError("no unit list " + std::to_string(kind));
    }
}

void BoardUnits::buildBoard(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    auto& tiles = sparr.at(kTileLayer);
    // The tile layer stays open through the whole build because orderAndPaintGround reorders and
    // repaints its children; it is flattened again as soon as the ground is done.
    tiles.unflatten();
    sysinfo.images->clearLayer(sparr, "Peoplestage");
    sysinfo.images->clearLayer(sparr, "HPstage");
    // The old tickers served the units just cleared; placeUnit starts new ones for mobs and
    // heroes.
    tickers_.clear();
    const core::Value battle = BoardState::record(sysinfo);
    // Both sums start again from an encoded 0 because placeUnit folds the worth of each mob and
    // hero into them. Without this, a rebuild would go on from the old totals.
    battle.set(BattleRecord::playerPower, sysinfo.codec->TakeButton(0));
    battle.set(BattleRecord::heroPower, sysinfo.codec->TakeButton(0));
    for (int kind : UnitKind::boardOrder) {
        const auto length = static_cast<int>(BoardState::list(sysinfo, kind).length());
        for (int index = 0; index < length; ++index) placeUnit(sparr, sysinfo, img, kind, index);
    }
    orderAndPaintGround(sparr, sysinfo, img);
    tiles.flatten();
    // placeUnit writes no site map, so the maps are filled here, once, from the same records.
    rebuildSites(sparr, sysinfo, img);
    showTiles(sparr, sysinfo, img);
}

// Rock goes beneath every other ground, each band in tile order, whatever order the
// pictures had before; every tile takes the picture of its value.
void BoardUnits::orderAndPaintGround(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    auto& layer = sparr.at(kTileLayer);
    const int count = BoardState::tiles(sysinfo);
    // Walking down from the last tile and pushing each rock to child 0 leaves the rocks in
    // ascending order: with rock on tiles 2 and 5, 5 goes to the bottom first and 2 then slips
    // beneath it.
    for (int tile = count - 1; tile >= 0; --tile) {
        if (BoardState::tileValue(sysinfo, tile) >= Ground::rock) {
            layer.setChildIndex(&img.at("land" + std::to_string(tile)), 0);
        }
    }
    for (int tile = 0; tile < count; ++tile) {
        const int value = BoardState::tileValue(sysinfo, tile);
        const std::string picture = "land" + std::to_string(tile);
        sysinfo.images->setPicture(img, sysinfo, picture, "map" + std::to_string(value));
        // Here the walk goes up and each picture moves to the top, so the later tile ends above
        // the earlier one and the rocks stay below them all.
        if (value < Ground::rock) layer.setChildIndex(&img.at(picture), layer.numChildren() - 1);
    }
}

void BoardUnits::rebuildSites(SpArr&, Sysinfo& sysinfo, Img&) {
    for (int kind : UnitKind::boardOrder) {
        // Built aside and moved in only when the whole list has been read: a record with a bad
        // site throws before this kind's map is touched, though kinds earlier in the order already
        // have their new maps.
        SiteMap fresh;
        const core::Value units = BoardState::list(sysinfo, kind);
        const auto length = static_cast<int>(units.length());
        for (int index = 0; index < length; ++index) {
            const core::Value unit = units.get(index);
            // Empty slots are skipped but still count in the index. If two records of a kind share
            // a tile, the higher index wins.
            if (unit.isArray()) fresh[BoardState::site(sysinfo, unit)] = index;
        }
        sitesOf(kind) = std::move(fresh);
    }
}

// Finds where a new unit can go without shifting the others, whose view names and site map entries
// rest on their index. A list of unit, undefined, unit gives 1; a full list of three gives 3, one
// past the end. Only undefined counts as free.
int BoardUnits::firstFreeIndex(Sysinfo& sysinfo, int kind) const {
    const core::Value units = BoardState::list(sysinfo, kind);
    const auto length = static_cast<int>(units.length());
    for (int index = 0; index < length; ++index) {
        if (units.get(index).isUndefined()) return index;
    }
    return length;
}

// Changes the picture alone; the tile's value in the run state is left as it is, and the next
// orderAndPaintGround paints from that value again.
void BoardUnits::paintTile(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, int value) {
    auto& layer = sparr.at(kTileLayer);
    layer.unflatten();
    sysinfo.images->setPicture(img, sysinfo, "land" + std::to_string(tile), "map" + std::to_string(value));
    layer.flatten();
}

void BoardUnits::placeUnit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index, bool dropIn,
                           const std::string& unitLayer, const std::string& infoLayer) {
    // A copy, so nothing below can alter the record through `unit`. The list may have holes, and
    // buildBoard relies on an empty slot being passed over here without an error.
    const core::Value unit = sysinfo.data->deepCopy(BoardState::entry(sysinfo, kind, index));
    if (!unit.isArray()) return;
    const core::Value worth = unit.get(UnitSlot::worth);
    if (worth.isPresent() && (kind == UnitKind::mob || kind == UnitKind::hero)) {
        const int sum = kind == UnitKind::mob ? BattleRecord::playerPower : BattleRecord::heroPower;
        const core::Value battle = BoardState::record(sysinfo);
        // The sum stays encoded between calls. Every call folds the worth in again, so placing a
        // record a second time without the reset in buildBoard counts it twice.
        battle.set(sum, sysinfo.codec->TakeButton(sysinfo.codec->O0OO(battle.get(sum), worth)));
    }
    const std::string name = kindName(kind);
    const std::string id = std::to_string(index);
    const int tile = BoardState::site(sysinfo, unit);
    const double s = sysinfo.scale;
    const double size = sysinfo.tileSize;
    // Tiles are numbered row by row: with 9 columns, tile 20 is column 2 of row 2. With a tile
    // size of 40 its bottom edge is at 40 * 2 + 40 = 120 design pixels, before scaling.
    const int column = tile % sysinfo.columns;
    const int row = tile / sysinfo.columns;
    const double bottom = (size * row + size) * s;

    const std::string container = BoardState::containerKey(name, index);
    // The container stands at the middle of the tile's bottom edge, so a picture offset of (-size
    // / 2, -size) starts at the tile's top left corner. The info bar below shares that bottom edge
    // but starts at the tile's left side.
    addSprite(sparr, container, unitLayer, (size * column + size / 2) * s, bottom);
    ImageFactory& images = *sysinfo.images;
    const std::string picture = unit.get(UnitSlot::texture).toText();
    images.createImage(sparr, img, sysinfo, name + id, picture, container, -size / 2, -size);
    if (kind == UnitKind::neutral) images.setPicture(img, sysinfo, name + id, picture, kNeutralLook);
    if (hasStatusIcons(name)) {
        images.createImage(sparr, img, sysinfo, name + "yun" + id, "icon004", container, 0, 5 - size);
        images.createImage(sparr, img, sysinfo, name + "yunb" + id, "icon012", container, 0, 5 - size);
        images.createImage(sparr, img, sysinfo, name + "kun" + id, "image090", container, -size / 2, -size);
        images.createImage(sparr, img, sysinfo, name + "du" + id, "icon023", container, 14, -size);
        images.createImage(sparr, img, sysinfo, name + "huo" + id, "icon024", container, 14, 10 - size);
        // Made for every mob and hero, boss or not, so the key exists either way; only the last
        // argument follows the boss flag.
        images.createImage(sparr, img, sysinfo, name + "bossicon" + id, "icon021", container, -size / 2,
                           25 - size, "", "", 1, unit.get(UnitSlot::boss).isTruthy() ? 1 : 0);
        startStatusTicker(sparr, sysinfo, img, name, index);
    }
    const std::string bar = BoardState::barKey(name, index);
    addSprite(sparr, bar, infoLayer, size * column * s, bottom)->unflatten();
    if (hasInfoBar(name)) fillInfoBar(sparr, sysinfo, img, unit, kind, index, name, bar);
    // Both ways out of fillInfoBar leave the bar unflattened, and a bar that was never filled is
    // still open too, so this one call closes it in each case.
    sparr.at(bar).flatten();
    if (dropIn) this->dropIn(sparr, sysinfo, img, container, bar, bottom);
}

// Attack type, attack and defence, and the HP, shield and action rows. Each row's
// redraw flattens the bar, so the next row's pictures go in after an unflatten.
void BoardUnits::fillInfoBar(SpArr& sparr, Sysinfo& sysinfo, Img& img, const core::Value& unit, int kind,
                             int index, const std::string& name, const std::string& bar) {
    ImageFactory& images = *sysinfo.images;
    NumberWidgets& numbers = *sysinfo.numbers;
    const std::string id = std::to_string(index);
    const int attack = BoardState::whole(sysinfo, unit.get(UnitSlot::attack));
    // The number in the icon's name is 12 plus the range, so range 1 gives "icon013". A unit whose
    // attack is 0 once cut to a whole number gets "icon020" whatever its range.
    const std::string attackType =
        attack != 0 ? "icon0" + std::to_string(12 + unit.get(UnitSlot::range).toInteger()) : "icon020";
    images.createImage(sparr, img, sysinfo, name + "atktype" + id, attackType, bar, 0, -15);

    const int hp = BoardState::whole(sysinfo, unit.get(UnitSlot::maxHp));
    // More than 13 HP need a second row, so everything above it moves up by 4. With 15 HP, y0 is
    // -14: pips 0 to 12 lie at y -10, and pips 13 and 14 at y -6 with x 8 and 11. With 13 or
    // fewer, the single row lies at -6.
    const int y0 = hp <= kHpRow ? -10 : -14;
    numbers.makeNumber(sparr, sysinfo, img, name + "atknum" + id, bar, 8, y0 - 4, 1, 2, "w");
    images.createImage(sparr, img, sysinfo, name + "-" + id, "numr-w", bar, 12, y0 - 4);
    numbers.makeNumber(sparr, sysinfo, img, name + "defnum" + id, bar, 15, y0 - 4, 1, 2, "w");
    // Shown whole: a stat with a fraction would be refused by the one-glyph widget and
    // stop the whole board build.
    const auto colour = [&](int flagSlot) { return unit.get(flagSlot).isTruthy() ? "g" : "w"; };
    numbers.writeNumber(BoardState::whole(sysinfo, unit.get(UnitSlot::defence)), img, sysinfo,
                        name + "defnum" + id, 1, 2, colour(UnitSlot::defenceRaised));
    numbers.writeNumber(attack, img, sysinfo, name + "atknum" + id, 1, 2, colour(UnitSlot::attackRaised));

    // One picture for each point of the maximum, not of the current HP, so that later redraws
    // through showHpPips have a picture for each point up to it.
    for (int pip = 0; pip < hp; ++pip) {
        const bool firstRow = pip < kHpRow;
        images.createImage(sparr, img, sysinfo, name + "hp" + id + "num" + std::to_string(pip), "icon016", bar,
                           8 + 3 * (firstRow ? pip : pip - kHpRow), firstRow ? y0 + 4 : -6);
    }
    showHpPips(sparr, sysinfo, img, index, kind);
    sparr.at(bar).unflatten();
    // The number is fixed and does not depend on the record, so a unit that gains a shield later
    // already has its pictures.
    for (int pip = 0; pip < kShieldPips; ++pip) {
        images.createImage(sparr, img, sysinfo, name + "block" + id + "num" + std::to_string(pip), "icon022", bar,
                           3 * pip, -50);
    }
    showBlockPips(sparr, sysinfo, img, index, kind);
    sparr.at(bar).unflatten();
    const core::Value maxActions = unit.get(UnitSlot::maxActionPoints);
    // A record without this slot gets no action row; the bar is already open again for placeUnit
    // to flatten.
    if (!maxActions.isPresent()) return;
    const int actions = BoardState::whole(sysinfo, maxActions);
    for (int pip = 0; pip < actions; ++pip) {
        images.createImage(sparr, img, sysinfo, name + "action" + id + "num" + std::to_string(pip), "icon018", bar,
                           19 + 4 * pip, y0);
    }
    showActionPips(sparr, sysinfo, img, index, kind);
    sparr.at(bar).unflatten();
}

void BoardUnits::dropIn(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& container,
                        const std::string& bar, double finalY) {
    // The lift is scaled because sprites are placed in stage pixels, while the drop height is in
    // design pixels.
    const double lift = kDropHeight * sysinfo.scale;
    auto& juggler = stageOf(sparr).juggler();
    for (const std::string* key : {&container, &bar}) {
        auto sprite = sparr.get(*key);
        sprite->setY(finalY - lift);
        // Bar and container start equally high and share time and easing, so they stay together
        // all the way down. The easing runs slightly past the end before it settles on finalY.
        juggler.tween(sprite, kDropSeconds, "easeOutBack")->animate(platform::TweenProperty::Y, finalY);
    }
    // The dust rises as the bar lands; a board built since has its own units.
    BattleTimer::after(sparr, sysinfo, kDropSeconds, [this, &sparr, &sysinfo, &img, container] {
        dustBurst(sparr, sysinfo, img, container);
    });
}

void BoardUnits::startStatusTicker(SpArr&, Sysinfo& sysinfo, Img& img, const std::string& kindName, int index) {
    // Any name other than "hero" is filed under mobs; placeUnit passes just those two names.
    const int list = kindName == "hero" ? UnitKind::hero : UnitKind::mob;
    // The key is list and index, so a unit placed on a reused index replaces the ticker of the one
    // before it.
    tickers_[{list, index}] = StatusTicker::start(*this, sysinfo, img, kindName, index);
}

void BoardUnits::wakeStatusTicker(int kind, int index) {
    // Kinds without status icons have no ticker, so a call for one of them does nothing.
    if (auto ticker = tickers_.find({kind, index}); ticker != tickers_.end()) ticker->second->wake();
}

void BoardUnits::dustBurst(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& key,
                           const std::string& layer) {
    if (sysinfo.system->store->data().get("actioneffectoff").isTruthy()) return;
    const auto& unit = sparr.at(key);
    // The layer name is what tells the two uses apart: on "effectstage" the puffs start higher and
    // get the larger speed.
    const bool leaving = layer == "effectstage";
    const double x = unit.x() / sysinfo.scale;
    // The sprite's y is its tile's bottom edge in stage pixels, so it is first brought back to
    // design pixels. With a tile size of 60, a leaving burst starts 30 above that edge and a
    // landing one 10 - 15 = -5, so 5 above.
    const double y = unit.y() / sysinfo.scale + (leaving ? -sysinfo.tileSize / 2.0 : 10 - sysinfo.tileSize / 4.0);
    struct Puff {
        const char* texture;
        int particles;
        int life;
        double speed;
        double leavingSpeed;
    };
    static constexpr Puff kPuffs[] = {
        {"image012", 3, 40, 0.2, 0.5},  {"image013", 3, 40, 0.2, 0.5},  {"image014", 3, 40, 0.2, 0.5},
        {"image015", 12, 50, 0.3, 0.6}, {"image016", 12, 50, 0.3, 0.6},
    };
    for (const Puff& puff : kPuffs) {
        sysinfo.effects->texiao(img, sysinfo, sparr,
                                {.Rtexture = puff.texture, .Rnum = puff.particles, .Rtime = puff.life, .Ntime = 5,
                                 .reload = 0, .Lr = 0.01, .Rx = x, .Ry = y, .Rr = -1,
                                 .Sp = leaving ? puff.leavingSpeed : puff.speed, .Rp = 0.5, .Lx = 0, .Ly = 0,
                                 .sp = layer});
    }
}

void BoardUnits::removeUnit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, double count, int kind,
                            bool replaced, bool forced, const std::string& unitLayer, const std::string& infoLayer) {
    UnitRemoval(*this, sparr, sysinfo, img).remove(index, count, kind, replaced, forced, unitLayer, infoLayer);
}

void BoardUnits::showTiles(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, const std::string& kind,
                           int skill) {
    TileHighlights(*this, sparr, sysinfo, img).show(index, kind, skill);
}

void BoardUnits::showHpPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind, const core::Value& hp) {
    InfoBarPips(sparr, sysinfo, img).showHp(index, kind, hp);
}

void BoardUnits::showBlockPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind,
                               const core::Value& shield, const core::Value& spare) {
    InfoBarPips(sparr, sysinfo, img).showBlock(index, kind, shield, spare);
}

void BoardUnits::showActionPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind,
                                const core::Value& action) {
    InfoBarPips(sparr, sysinfo, img).showActions(index, kind, action);
}

void BoardUnits::refreshHpAfter(SpArr& sparr, Sysinfo& sysinfo, Img& img, double delay, int kind, int index) {
    // No HP amount is fixed when the refresh is scheduled; only kind and index are kept. The call
    // goes through sysinfo.board, so the board in place when the delay ends does the drawing.
    BattleTimer::after(sparr, sysinfo, delay, [&sparr, &sysinfo, &img, kind, index] {
        sysinfo.board->showHpPips(sparr, sysinfo, img, index, kind);
    });
}

void BoardUnits::refreshBlockAfter(SpArr& sparr, Sysinfo& sysinfo, Img& img, double delay, int kind, int index) {
    // As with the HP, the shield is not captured here, so changes made during the delay are not
    // overwritten by an older amount.
    BattleTimer::after(sparr, sysinfo, delay, [&sparr, &sysinfo, &img, kind, index] {
        sysinfo.board->showBlockPips(sparr, sysinfo, img, index, kind);
    });
}

void BoardUnits::redrawAllPips(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    // Neutral buildings and graves are left out because fillInfoBar is never run for them, so
    // their bars hold no pips.
    for (int kind : {UnitKind::mob, UnitKind::hero, UnitKind::building, UnitKind::heroBuilding}) {
        // The player's action rows are drawn from the record whenever they change, and
        // a redraw of a spent one would say "out of actions" again.
        const bool heroesSide = kind == UnitKind::hero || kind == UnitKind::heroBuilding;
        const auto length = static_cast<int>(BoardState::list(sysinfo, kind).length());
        for (int index = 0; index < length; ++index) {
            showHpPips(sparr, sysinfo, img, index, kind);
            showBlockPips(sparr, sysinfo, img, index, kind);
            if (heroesSide) showActionPips(sparr, sysinfo, img, index, kind);
        }
    }
}

}  // namespace game
