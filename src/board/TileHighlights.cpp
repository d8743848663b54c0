/*
 * Marks the tiles a chosen thing can act on, using one prebuilt overlay picture per tile. Each
 * call of show first hides every overlay, then one method per mode works out an area and gives
 * each tile in it a texture through mark. Where units stand comes from the board's site sets, the
 * ground from the run state, and reach from the data manager. Skill marks are handed on to the
 * battle's skill view.
 */
#include "board/TileHighlights.h"

#include <exception>

#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "basedata/UnitSlot.h"
#include "platform/display/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/display/Image.h"
#include "platform/texture/TextureSource.h"
#include "tables/BattleFlow.h"
#include "board/SkillMarks.h"

namespace game {

namespace {

constexpr const char* kStepMark = "image057";
constexpr const char* kTargetMark = "image056";
constexpr const char* kPlaceMark = "image059";
constexpr const char* kBlockedMark = "image200";
constexpr const char* kNoOwnSummons = "build001";  // the building type that lends no summon area

}  // namespace

// The index names a monster, a building or a grave, depending on the mode. For "mob" and
// "buildbuild" it is the building that offers the option, not the option itself. Errors are
// reported and not passed on, so a caller goes on with whatever was marked before the failure.
void TileHighlights::show(int index, const std::string& mode, int skill) {
    try {
        hideAll();
        // Any other highlight takes a chosen skill's marks away, and with them the skill.
        if (mode != "skill") sysinfo_.battleFlow->skillView->disarm();
        // An index of -1 only clears: by now the overlays are hidden and, outside skill mode, the
        // skill is disarmed.
        if (index == -1) return;
        if (mode == "showmob") {
            monsterMoves(index);
        } else if (mode == "showbuild") {
            buildingTargets(index);
        } else if (mode == "mob") {
            summonArea(index);
        } else if (mode == "buildbuild") {
            mark(BoardState::site(sysinfo_, unit(UnitKind::building, index)), kPlaceMark);
        } else if (mode == "deadhero") {
            graveArea(index);
        } else if (mode == "skill") {
            sysinfo_.battleFlow->skillView->showSkillTiles(img_, sysinfo_, sparr_, skill, index);
        }
    } catch (const std::exception& error) {
        platform::ErrorReporter::report(error.what());
    }
}

void TileHighlights::hideAll() {
    const auto count = static_cast<std::size_t>(BoardState::tiles(sysinfo_));
    auto& overlays = board_.overlays_;
    // The overlays are looked up by name once and kept on the board. Another image table or
    // another tile count makes the kept list stale. overlaysOf_ is set only after the last picture
    // is found, so a lookup that throws midway makes the next call start over.
    if (board_.overlaysOf_ != &img_ || overlays.size() != count) {
        overlays.clear();
        board_.overlaysOf_ = nullptr;
        for (std::size_t tile = 0; tile < count; ++tile) {
            const std::string key = "move" + std::to_string(tile);
            auto overlay = std::dynamic_pointer_cast<platform::Image>(img_.get(key));
            if (!overlay) throw core::GameError("no overlay picture named '" + key + "'");
            overlays.push_back(std::move(overlay));
        }
        board_.overlaysOf_ = &img_;
    }
    for (const auto& overlay : overlays) overlay->setVisible(false);
}

// Needs action points left and no stun, or nothing is marked. Steps go to the four neighbours, and
// only if the monster can move; targets come from its range, and only if it has an attack.
void TileHighlights::monsterMoves(int index) {
    const core::Value monster = unit(UnitKind::mob, index);
    const BigInt& codec = *sysinfo_.codec;
    if (!(codec.ButtontoUse(monster.get(UnitSlot::actionPoints)) > 0)) return;
    const int site = BoardState::site(sysinfo_, monster);
    const DataManager& data = *sysinfo_.data;
    const std::vector<int> steps =
        monster.get(UnitSlot::canMove).isTruthy() ? data.neighbours4(sysinfo_, site) : std::vector<int>{};
    const std::vector<int> targets = codec.ButtontoUse(monster.get(UnitSlot::attack)) > 0
                                         ? data.tilesInRange(sysinfo_, site, monster.get(UnitSlot::range))
                                         : std::vector<int>{};
    const core::Value state = monster.get(UnitKey::state);
    const auto isFree = [&](int counter) { return BoardState::statusFree(state, counter); };
    if (!isFree(UnitKey::stun)) return;
    const bool rockWalker = monster.get(UnitSlot::rockWalker).isTruthy();
    for (int tile : steps) {
        // Neutral buildings are left out of this test because they have their own rule below.
        const bool empty = !holds(UnitKind::heroBuilding, tile) && !holds(UnitKind::building, tile) &&
                           !holds(UnitKind::mob, tile) && !holds(UnitKind::hero, tile) &&
                           !holds(UnitKind::grave, tile);
        // Ground values from rock upward are closed to all but rock walkers.
        if (empty && (rockWalker || BoardState::tileValue(sysinfo_, tile) < Ground::rock)) {
            mark(tile, kStepMark);
        }
        // A neutral building's tile is marked as a step whatever the ground under it.
        if (holds(UnitKind::neutral, tile)) mark(tile, kStepMark);
    }
    if (isFree(UnitKey::bind)) markTargets(targets);
}

void TileHighlights::buildingTargets(int index) {
    const core::Value building = unit(UnitKind::building, index);
    // Asks only that the field is present, where a monster must have points left to spend.
    if (!building.get(UnitSlot::actionPoints).isPresent()) return;
    if (!(sysinfo_.codec->ButtontoUse(building.get(UnitSlot::attack)) > 0)) return;
    markTargets(sysinfo_.data->tilesInRange(sysinfo_, BoardState::site(sysinfo_, building),
                                            building.get(UnitSlot::range)));
}

// Around the building, two tiles out; while the core's flag is up, also one tile
// around every other building but the kind that lends no area.
void TileHighlights::summonArea(int index) {
    const core::Value building = unit(UnitKind::building, index);
    if (!(sysinfo_.codec->ButtontoUse(building.get(UnitSlot::actionPoints)) > 0)) return;
    const DataManager& data = *sysinfo_.data;
    std::vector<int> area;
    if (BoardState::record(sysinfo_).get(BattleRecord::core).get(0).isTruthy()) {
        const core::Value buildings = BoardState::list(sysinfo_, UnitKind::building);
        const auto length = static_cast<int>(buildings.length());
        for (int other = 0; other < length; ++other) {
            const core::Value each = buildings.get(other);
            if (!each.isArray() || each.get(UnitSlot::texture) == core::Value(kNoOwnSummons)) continue;
            // With the flag up and building 3 chosen, building 3 gives its tiles at range 2 and
            // building 5 its tiles at range 1. Rings may overlap; marking a tile twice does no
            // harm, since its mark depends on the tile alone.
            const auto ring = data.tilesInRange(sysinfo_, BoardState::site(sysinfo_, each), other == index ? 2 : 1);
            area.insert(area.end(), ring.begin(), ring.end());
        }
    } else {
        area = data.tilesInRange(sysinfo_, BoardState::site(sysinfo_, building), 2);
    }
    for (int tile : area) {
        // A tile is open when it is the player's ground and no kind in the board order stands on
        // it. Other tiles of the area are still marked, as blocked.
        bool empty = playerGround(tile);
        for (int kind : UnitKind::boardOrder) empty = empty && !holds(kind, tile);
        mark(tile, empty ? kPlaceMark : kBlockedMark);
    }
}

// Two tiles around the grave and the grave's own tile; the boss may rise on rock
// only when its record lets it walk there.
void TileHighlights::graveArea(int index) {
    const core::Value grave = unit(UnitKind::grave, index);
    const int site = BoardState::site(sysinfo_, grave);
    std::vector<int> area = sysinfo_.data->tilesInRange(sysinfo_, site, 2);
    // Added by hand so that the grave's own tile is offered too. The grave is also missing from
    // the test for an empty tile below, or it would block itself.
    area.push_back(site);
    const core::Value boss = sysinfo_.data->bosses.get(BoardState::record(sysinfo_).get(BattleRecord::boss));
    const bool bossOnRock = boss.isArray() && boss.get(UnitSlot::rockWalker).isTruthy();
    for (int tile : area) {
        const bool empty = !holds(UnitKind::mob, tile) && !holds(UnitKind::hero, tile) &&
                           !holds(UnitKind::heroBuilding, tile) && !holds(UnitKind::building, tile) &&
                           !holds(UnitKind::neutral, tile);
        // Rock counts as ground here only for a boss that walks on rock. If the boss has no
        // record, the player's ground alone counts.
        const bool ground =
            playerGround(tile) || (bossOnRock && BoardState::tileValue(sysinfo_, tile) >= Ground::rock);
        mark(tile, empty && ground ? kPlaceMark : kBlockedMark);
    }
}

// Only tiles that hold a hero or a hero building get the target mark; the rest of the range stays
// unmarked.
void TileHighlights::markTargets(const std::vector<int>& tiles) {
    for (int tile : tiles) {
        if (holds(UnitKind::heroBuilding, tile) || holds(UnitKind::hero, tile)) mark(tile, kTargetMark);
    }
}

// Relies on hideAll having filled the overlays in tile order. A tile number outside the board
// throws, which show reports.
void TileHighlights::mark(int tile, const char* texture) {
    platform::Image& overlay = *board_.overlays_.at(static_cast<std::size_t>(tile));
    overlay.setVisible(true);
    overlay.setTexture(sysinfo_.textures->getTexture(texture));
}

// Throws on an empty entry, so the area methods can read fields without checking the record again.
core::Value TileHighlights::unit(int kind, int index) const {
    const core::Value found = BoardState::entry(sysinfo_, kind, index);
    if (!found.isArray()) {
        throw core::GameError(BoardUnits::kindName(kind) + std::to_string(index) + " is not on the board");
    }
    return found;
}

bool TileHighlights::holds(int kind, int tile) const { return board_.sitesOf(kind).contains(tile); }

bool TileHighlights::playerGround(int tile) const {
    const int value = BoardState::tileValue(sysinfo_, tile);
    return Ground::isPlayers(value);
}

}  // namespace game
