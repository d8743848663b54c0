/*
 * Works out where a monster's skill may be cast and carries the cast out. A table row gives the
 * skill's reach, its shape and what follows the hit; reach turns the first into tiles, and targets
 * narrows them to heroes or, for a totem, to free ground. A cast then hits the struck tiles one by
 * one, adds up the damage, and ends with the healing or the step away. Unit records are shared
 * handles, so what is set on them here changes the battle itself, and the site tables must be
 * rebuilt after a unit is added or moved.
 */
#include "turns/SkillCaster.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "basedata/BaseDataMob.h"
#include "basedata/UnitSlot.h"
#include "board/AttackResolver.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "turns/BoardTap.h"
#include "turns/PlayerOrders.h"
#include "turns/RunStateBuilder.h"
#include "tables/RunStateLayout.h"
#include "board/UnitAnimator.h"
#include "turns/UnitEffects.h"

namespace game {

using core::Value;
using Reach = SkillCaster::Reach;
using Shape = SkillCaster::Shape;
using After = SkillCaster::After;

namespace {

// Every unit's active skills, as their descriptions in the unit texts tell them.
constexpr SkillCaster::Skill kSkills[] = {
    {95, Reach::InRange, Shape::One, After::Nothing},         // the warden: shadow bolt
    {71, Reach::Beside, Shape::AllBeside, After::Nothing},    // the warden: dark wave
    {68, Reach::InRange, Shape::One, After::Nothing},         // the hidden one: shadow strike
    {70, Reach::InRange, Shape::One, After::SlipsAway},       // the hidden one: vanish
    {69, Reach::InRange, Shape::One, After::Nothing},         // rock wyrm: rock breath
    {96, Reach::InRange, Shape::One, After::Nothing},         // rock wyrm: landslide
    {97, Reach::Beside, Shape::One, After::Nothing},          // iron golem: slam
    {100, Reach::Far, Shape::One, After::Drains},             // lich: soul drain
    {101, Reach::InRange, Shape::One, After::Nothing},        // lich: raise dead, a dark blast
    {102, Reach::InRange, Shape::One, After::Nothing},        // demon lord: hellgate
    {103, Reach::InRange, Shape::OneAndBeside, After::Nothing},  // demon lord: inferno
    {17, Reach::InRange, Shape::One, After::Nothing},         // rock crawler: rock throw
    {26, Reach::Beside, Shape::AllBeside, After::Nothing},    // rock crawler: tremor
    {30, Reach::Far, Shape::One, After::Nothing},             // siege eye: beam
    {14, Reach::InRange, Shape::One, After::Binds},           // hexer: bind
    {18, Reach::InRange, Shape::One, After::Nothing},         // fire caster: firebolt
    {31, Reach::InRange, Shape::OneAndBeside, After::Nothing},  // fire caster: fire burst
    {24, Reach::Far, Shape::One, After::Nothing},             // far caster: far bolt
    {104, Reach::Beside, Shape::RaiseTotem, After::Nothing},  // summoner: summon totem
};
// The widest ring of tiles the board measures.
constexpr int kFarRings = 3;


bool heroOn(Sysinfo& sysinfo, int tile) { return sysinfo.board->heroSites.contains(tile); }

// Free means the player's ground with no unit of the kinds in boardOrder on it. Both the totem and
// the step away rely on this, so neither can land on a tile that is already taken.
bool freeGround(Sysinfo& sysinfo, int tile) {
    const int ground = BoardState::tileValue(sysinfo, tile);
    if (!Ground::isPlayers(ground)) return false;
    return std::none_of(std::begin(UnitKind::boardOrder), std::end(UnitKind::boardOrder),
                        [&](int kind) { return sysinfo.board->sitesOf(kind).contains(tile); });
}

// Keeps the order of the tiles given, which is also the order in which the heroes are later hit.
std::vector<int> heroesAmong(Sysinfo& sysinfo, const std::vector<int>& tiles) {
    std::vector<int> found;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(found),
                 [&](int tile) { return heroOn(sysinfo, tile); });
    return found;
}

// The tiles one cast strikes, the chosen target first.
std::vector<int> struck(Sysinfo& sysinfo, const Value& caster, const SkillCaster::Skill& skill, int targetTile) {
    switch (skill.shape) {
        case Shape::AllBeside:
            // The chosen tile plays no part here: whichever hero was tapped, all those beside the
            // caster are struck, in the order of the neighbours.
            return SkillCaster::targets(sysinfo, caster, skill);
        case Shape::OneAndBeside: {
            std::vector<int> tiles{targetTile};
            // The heroes are looked for around the target, not around the caster, so this may
            // strike one who is out of the skill's own reach.
            for (int tile : heroesAmong(sysinfo, sysinfo.data->neighbours4(sysinfo, targetTile))) tiles.push_back(tile);
            return tiles;
        }
        case Shape::One:
        case Shape::RaiseTotem:
            break;
    }
    return {targetTile};
}

}  // namespace

const SkillCaster::Skill* SkillCaster::inSlot(int slot) {
    const auto found =
        std::find_if(std::begin(kSkills), std::end(kSkills), [slot](const Skill& s) { return s.slot == slot; });
    // The pointer leads into the constant table, so it stays valid for the whole run and nobody
    // has to free it.
    return found == std::end(kSkills) ? nullptr : found;
}

std::vector<int> SkillCaster::reach(Sysinfo& sysinfo, const Value& caster, const Skill& skill) {
    const int site = BoardState::site(sysinfo, caster);
    const DataManager& data = *sysinfo.data;
    switch (skill.reach) {
        case Reach::Beside:
            return data.neighbours4(sysinfo, site);
        case Reach::Far:
            // A far skill uses the fixed ring and ignores the caster's own range, which counts
            // only for the InRange case below.
            return data.tilesInRange(sysinfo, site, Value(kFarRings));
        case Reach::InRange:
            break;
    }
    return data.tilesInRange(sysinfo, site, caster.get(UnitSlot::range));
}

std::vector<int> SkillCaster::targets(Sysinfo& sysinfo, const Value& caster, const Skill& skill) {
    std::vector<int> tiles = reach(sysinfo, caster, skill);
    if (skill.shape != Shape::RaiseTotem) return heroesAmong(sysinfo, tiles);
    // A totem needs the opposite of a hero: tiles in reach are dropped unless they are empty and
    // the player's.
    std::erase_if(tiles, [&](int tile) { return !freeGround(sysinfo, tile); });
    return tiles;
}

const char* SkillCaster::targetMark(const Skill& skill) {
    return skill.shape == Shape::RaiseTotem ? BoardTap::kPlaceMark : BoardTap::kTargetMark;
}

// The summoner's totem, on the tile and drawn there, as strong in striking back as
// the summoner's bond makes it.
void SkillCaster::raiseTotem(SpArr& sparr, Sysinfo& sysinfo, Img& img, const Value& summoner, int tile) {
    BoardUnits& board = *sysinfo.board;
    const int index = board.firstFreeIndex(sysinfo, UnitKind::mob);
    // A copy, because the site and state set next would otherwise be written into the base table
    // and show up in later totems.
    const Value totem = sysinfo.data->deepCopy(sysinfo.data->mobs.get(BaseDataMob::kTotemType));
    totem.set(UnitKey::site, tile);
    totem.set(UnitKey::state, RunStateBuilder::freshState());
    UnitEffects(*sysinfo.codec).raiseTotem(summoner, totem);
    sysinfo.runState.get(UnitKind::mob).set(index, totem);
    // The record must be in the list before the rebuild, so that the new totem gets its place in
    // the site tables; only then is it drawn.
    board.rebuildSites(sparr, sysinfo, img);
    board.placeUnit(sparr, sysinfo, img, UnitKind::mob, index);
}

void SkillCaster::cast(SpArr& sparr, Sysinfo& sysinfo, Img& img, int casterIndex, const Skill& skill,
                       double strength, int targetTile) {
    const Value caster = BoardState::unit(sysinfo, UnitKind::mob, casterIndex);
    if (skill.shape == Shape::RaiseTotem) return raiseTotem(sparr, sysinfo, img, caster, targetTile);
    const BigInt& codec = *sysinfo.codec;
    const UnitEffects effects(codec);
    // The bonus is added once and the sum strikes each tile in full: strength 20 with a bonus of 5
    // deals 25 to every hero struck, not a share of it.
    const double power = strength + effects.skillBonus(caster);
    double dealt = 0;
    for (int tile : struck(sysinfo, caster, skill, targetTile)) {
        const int heroIndex = sysinfo.board->heroSites.at(tile);
        const Value hero = BoardState::unit(sysinfo, UnitKind::hero, heroIndex);
        // Read before the hit lowers the hit points, and capped by them: power 50 on a hero with
        // 30 left counts as 30, so a drain gains nothing from the surplus.
        dealt += std::min(power, codec.ButtontoUse(hero.get(UnitSlot::hp)));
        sysinfo.battleFlow->attackResolver->skillHit(sparr, sysinfo, img, casterIndex, tile, power);
        // Asked again after the hit, which may have taken the hero off the board; a tile left
        // empty has nobody to bind.
        if (skill.after == After::Binds && heroOn(sysinfo, tile)) {
            effects.bind(hero);
            sysinfo.board->wakeStatusTicker(UnitKind::hero, heroIndex);
        }
    }
    if (skill.after == After::Drains) {
        // The effect tells how much was really healed, and at zero neither the pips nor the number
        // is drawn.
        if (const double healed = effects.heal(caster, dealt); healed > 0) {
            sysinfo.board->showHpPips(sparr, sysinfo, img, casterIndex, UnitKind::mob);
            sysinfo.battleFlow->unitAnimator->showHeal(sparr, sysinfo, img, BoardState::site(sysinfo, caster), healed,
                                                       UnitAnimator::kShotSeconds);
        }
    }
    if (skill.after == After::SlipsAway) slipAway(sparr, sysinfo, img, casterIndex, targetTile);
}

// Moves the caster to a free neighbouring tile farther from the target than where it stands. The
// move comes after the hits, so the strike was made from the old tile.
void SkillCaster::slipAway(SpArr& sparr, Sysinfo& sysinfo, Img& img, int casterIndex, int fromTile) {
    const Value caster = BoardState::unit(sysinfo, UnitKind::mob, casterIndex);
    const int site = BoardState::site(sysinfo, caster);
    // Distance counts rows plus columns: on a board 10 wide, tiles 23 and 45 are 2 rows and 2
    // columns apart, so 4.
    const auto distance = [&](int tile) {
        return std::abs(tile / sysinfo.columns - fromTile / sysinfo.columns) +
               std::abs(tile % sysinfo.columns - fromTile % sysinfo.columns);
    };
    int best = -1;
    for (int tile : sysinfo.data->neighbours4(sysinfo, site)) {
        // The first candidate must beat the present site, later ones the best so far. On a board
        // 10 wide, from 45 with the target on 43 (distance 2), tile 44 gives 1 and is refused,
        // while 35, 46 and 55 give 3; the first free one of these wins, as a tie does not replace
        // it.
        const bool away = distance(tile) > distance(best < 0 ? site : best);
        if (freeGround(sysinfo, tile) && away) best = tile;
    }
    // No free tile lies farther away, so the caster stays where it is.
    if (best < 0) return;
    caster.set(UnitKey::site, best);
    sysinfo.board->rebuildSites(sparr, sysinfo, img);
    sysinfo.battleFlow->unitAnimator->animateMove(sparr, sysinfo, img, best, casterIndex, "mob");
}

}  // namespace game
