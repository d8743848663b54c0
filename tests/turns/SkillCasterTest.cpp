/*
 * Casts monsters' skills at heroes on a prepared board and checks who is hit, what the cast costs
 * and when it is refused. Most tests place one monster and some heroes, send the order through
 * PlayerOrders::castSkill, then read the outcome from the units' slots, the board's site maps, the
 * recorded hooks or the popups. Units must be placed before the cast, and the clock is advanced
 * where a result comes with a delay. The last test reaches the same cast through the tile
 * highlights and taps.
 */
#include "turns/SkillCaster.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "basedata/BaseDataMob.h"
#include "board/InfoPanel.h"
#include "data/DataManager.h"
#include "turns/UnitEffects.h"
#include "turns/BoardTap.h"
#include "turns/SkillView.h"
#include "turns/PlayerOrders.h"
#include "turns/TurnUnits.h"

namespace game::test {
namespace {

using S = UnitSlot;
using core::Value;

// The caster stands in the middle of the board (column 8, row 10), heroes of 20 HP
// around it.
constexpr int kHere = 178, kRight = 179, kRight2 = 180, kRight3 = 181, kRight4 = 182, kLeft = 177,
              kBelowRight2 = 197;

// Tiles are numbered row by row, 17 to a row: 178 is 10 * 17 + 8. Adding or subtracting 17
// therefore gives the tile in the next or previous row, and 197 is 180 + 17.
class SkillCasterTest : public BattleBoard, protected TurnUnits {
protected:
    SkillCasterTest() : BattleBoard(field()) {}
    // A monster of range 2, 5 of 8 HP and `points` action points, whose one skill is
    // the pair in `slot`: price, then strength.
    int caster(int slot, double price, double strength, double points = 3, const Slots& extra = {}) {
        // The skill's numbers lie in the unit's own slot, while the activeSkills entry only points
        // there by its second element. Both must name the same slot, or the cast would find no
        // price and strength.
        Slots slots{{S::range, 2},
                    {S::actionPoints, points},
                    {slot, Value::array({encode(price), encode(strength)})},
                    {S::activeSkills, Value::array({Value::array({0, slot})})}};
        // The extras come last so that a slot given twice takes the later value; the case with a
        // single action point relies on this to replace the default 3.
        slots.insert(slots.end(), extra.begin(), extra.end());
        return placed(UnitKind::mob, kHere, monster(slots));
    }
    // Defence 5 is above the usual strength of 4, so a skill that wrongly heeded defence would not
    // leave the expected 16 of 20 HP.
    int hero(int tile) {
        return placed(UnitKind::hero, tile, unit("mob104", {{S::hp, 20}, {S::maxHp, 20}, {S::defence, 5}, {S::worth, 1}}));
    }
    // What each hero has left, by its tile.
    std::map<int, double> heroHp(const std::vector<int>& tiles) {
        // Looks each hero up by tile, so it suits only heroes that still stand where they were
        // placed.
        std::map<int, double> left;
        for (int tile : tiles) left[tile] = slot(UnitKind::hero, sysinfo.board->heroSites.at(tile), S::hp);
        return left;
    }
    // The 0 is the place in activeSkills, where caster() puts just one skill.
    void cast(int monster, int tile) { PlayerOrders().castSkill(img, sysinfo, sparr, monster, 0, tile); }
};

// One skill a row: where the heroes stand, which one the player chooses, and what each
// has left; the skill's strength (4) passes over their defence of 5.
TEST_F(SkillCasterTest, EachSkillStrikesWhatItsShapeReaches) {
    struct Case {
        const char* skill;
        int slot;
        std::vector<int> heroes;
        int chosen;
        std::map<int, double> left;
    };
    // The heroes expected to keep 20 mark where a shape ends. For the inferno on 180, tiles 181
    // and 197 are beside the chosen hero and drop to 16, while 182 is two away and is spared.
    const Case cases[] = {
        {"shadow bolt: one hero in range", 95, {kRight, kRight2}, kRight2, {{kRight, 20}, {kRight2, 16}}},
        {"dark wave: every hero beside", 71, {kLeft, kRight, kRight2}, kRight,
         {{kLeft, 16}, {kRight, 16}, {kRight2, 20}}},
        {"inferno: the hero and those beside it", 103, {kRight2, kRight3, kBelowRight2, kRight4}, kRight2,
         {{kRight2, 16}, {kRight3, 16}, {kBelowRight2, 16}, {kRight4, 20}}},
        {"soul drain reaches far", 100, {kRight3}, kRight3, {{kRight3, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        level(1);
        const int monster = caster(c.slot, 1, 4);
        for (int tile : c.heroes) hero(tile);
        cast(monster, c.chosen);
        advance(1);
        EXPECT_EQ(heroHp(c.heroes), c.left);
        EXPECT_EQ(slot(UnitKind::mob, monster, S::actionPoints), 2) << "the price paid";
    }
}

TEST_F(SkillCasterTest, ABindHoldsTheHeroAndADrainHealsTheCaster) {
    const int binder = caster(14, 1, 3);
    const int bound = hero(kRight);
    cast(binder, kRight);
    // In the state array 0 means the hold is in force; the turn's reset writes 2 to free the unit.
    EXPECT_EQ(unitAt(UnitKind::hero, bound).get(UnitKey::state).get(UnitKey::bind), Value(0)) << "held in place";

    level(1);
    const int lich = caster(100, 1, 2);
    hero(kRight);
    cast(lich, kRight);
    // The caster starts at 5 of 8 HP, so the 2 healed fit below its maximum.
    EXPECT_EQ(slot(UnitKind::mob, lich, S::hp), 7) << "5 and the 2 it drained";
}

TEST_F(SkillCasterTest, SpellPowerAddsToTheBlowAndVanishSlipsAway) {
    const int caster17 = caster(24, 1, 4, 3, {{UnitEffects::Passive::spellPower, 2}});
    hero(kRight3);
    cast(caster17, kRight3);
    EXPECT_EQ(heroHp({kRight3}).at(kRight3), 14) << "4 and the spell power of 2";

    level(1);
    const int hidden = caster(70, 2, 4);
    // Of the four tiles beside the caster, only the left one is the player's and free: those above
    // and below are neutral and the hero stands on the right. That leaves vanish a single landing
    // place.
    const Value tiles = sysinfo.runState.get(RS::tiles);
    tiles.set(kLeft, Ground::player);
    tiles.set(kHere - 17, Ground::neutral);
    tiles.set(kHere + 17, Ground::neutral);
    hero(kRight);
    cast(hidden, kRight);
    advance(1);
    EXPECT_EQ(heroHp({kRight}).at(kRight), 16);
    EXPECT_EQ(unitAt(UnitKind::mob, hidden).get(UnitKey::site), Value(kLeft)) << "away from the hero, onto the player's ground";
    EXPECT_TRUE(sysinfo.board->mobSites.contains(kLeft));
}

TEST_F(SkillCasterTest, AKillIsAnAttacksKill) {
    // Strength 30 exceeds the hero's 20 HP, so one blow kills.
    const int monster = caster(95, 1, 30);
    const int foe = hero(kRight);
    cast(monster, kRight);
    // A killed unit leaves the board after a short removal delay, so the clock must run before the
    // site map is read.
    advance(1);
    EXPECT_FALSE(sysinfo.board->heroSites.contains(kRight));
    const std::string death = "onDeath " + std::to_string(monster) + " " + std::to_string(foe) + " 0 1 179";
    EXPECT_NE(std::find(hooks->calls.begin(), hooks->calls.end(), death), hooks->calls.end());
}

// What keeps a skill from being cast leaves the board as it was.
TEST_F(SkillCasterTest, NoCastWithoutThePriceOrWhenHeldBack) {
    struct Case {
        const char* rule;
        double price;
        Slots extra;
        bool stunned;
        int levelCode;
        int slot;
        std::string message;
    };
    const Case cases[] = {
        {"two points are short of a strong skill", 2, {{S::actionPoints, 1}}, false, 1, 71, "info256"},
        {"a stunned monster casts nothing", 1, {}, true, 1, 95, ""},
        {"challenges keep vanish shut", 1, {}, false, 2000, 70, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        level(c.levelCode);
        const int monster = caster(c.slot, c.price, 4, 3, c.extra);
        if (c.stunned) unitAt(UnitKind::mob, monster).get(UnitKey::state).set(UnitKey::stun, 0);
        hero(kRight);
        // Popups may remain from earlier cases, so only one added after this point counts as the
        // cast's message.
        const std::vector<std::string> before = popupsOn("bgstage");
        cast(monster, kRight);
        advance(1);
        EXPECT_EQ(heroHp({kRight}).at(kRight), 20);
        EXPECT_EQ(slot(UnitKind::mob, monster, S::actionPoints), c.extra.empty() ? 3 : 1);
        const std::vector<std::string> after = popupsOn("bgstage");
        EXPECT_EQ(after.size() > before.size() ? after.back() : "", c.message);
    }
    // An impossible target raises an error, unlike the refusals above, which return normally and
    // at most show a message.
    EXPECT_THROW(cast(caster(95, 1, 4), kRight4), core::GameError) << "no hero within reach there";
}

// A monster holding exactly the skill's price casts it and is left with nothing.
TEST_F(SkillCasterTest, TheLastPointsPayForASkillOfTheirPrice) {
    // With 1 point against a price of 2 refused above, 2 against 2 fixes the limit: equality must
    // pass.
    const int monster = caster(95, 2, 4, 2);
    hero(kRight);
    cast(monster, kRight);
    advance(1);
    EXPECT_EQ(slot(UnitKind::mob, monster, S::actionPoints), 0);
    EXPECT_EQ(heroHp({kRight}).at(kRight), 16);
}

// The summoner's skill raises its totem on a free tile of the player's ground beside
// it, never on foreign ground nor where anything stands.
TEST_F(SkillCasterTest, ASummonerRaisesItsTotemBesideIt) {
    const int summoner = caster(104, 1, 1, 3, {{UnitEffects::Passive::bond, 2}});
    const Value tiles = sysinfo.runState.get(RS::tiles);
    for (int tile : {kLeft, kRight, kHere - 17, kHere + 17}) tiles.set(tile, 200);
    // Each rule excludes one tile: 161 is foreign ground and 195 holds the hero, which leaves 177
    // and 179.
    tiles.set(kHere - 17, 300);
    hero(kHere + 17);
    const Value self = unitAt(UnitKind::mob, summoner);
    EXPECT_EQ(SkillCaster::targets(sysinfo, self, *SkillCaster::inSlot(104)), (std::vector<int>{kLeft, kRight}));

    cast(summoner, kRight);
    advance(1);
    ASSERT_TRUE(sysinfo.board->mobSites.contains(kRight));
    const Value totem = unitAt(UnitKind::mob, sysinfo.board->mobSites.at(kRight));
    EXPECT_EQ(totem.get(S::texture), Value(sysinfo.data->mobs.get(BaseDataMob::kTotemType).get(S::texture)));
    EXPECT_GE(decode(totem.get(UnitEffects::Passive::retaliate)), 2) << "the summoner's bond";
    EXPECT_EQ(slot(UnitKind::mob, summoner, S::actionPoints), 2);
    // Two points remain against a price of 1, so it is the tile that is refused, not the payment.
    EXPECT_THROW(cast(summoner, kHere - 17), core::GameError) << "foreign ground";
}

// The skill chosen on the panel marks its reach and its heroes; a tap on a hero casts
// it, and any other highlight puts it away.
TEST_F(SkillCasterTest, ATapOnAMarkedHeroCastsTheChosenSkill) {
    const int monster = caster(95, 1, 4);
    hero(kRight2);
    sysinfo.battleFlow->infoPanel->open(img, sysinfo, sparr, monster, "showmob");
    // Showing the skill's tiles also arms it for the next tap, so this must come before tapTile.
    board().showTiles(sparr, sysinfo, img, monster, "skill", 0);
    EXPECT_EQ(img.get("move" + std::to_string(kRight2))->textureName(), BoardTap::kTargetMark);
    EXPECT_EQ(img.get("move" + std::to_string(kRight))->textureName(), SkillView::kReachMark);
    EXPECT_EQ(sysinfo.battleFlow->skillView->armed().unit, monster);

    BoardTap(img, sysinfo, sparr).tapTile(kRight);
    EXPECT_EQ(heroHp({kRight2}).at(kRight2), 20) << "the reach alone gives no order";
    // The skill is shown again so that the second tap starts from an armed skill, whatever the
    // first tap did to the highlights.
    board().showTiles(sparr, sysinfo, img, monster, "skill", 0);
    BoardTap(img, sysinfo, sparr).tapTile(kRight2);
    EXPECT_EQ(heroHp({kRight2}).at(kRight2), 16);
    EXPECT_EQ(sysinfo.battleFlow->skillView->armed().unit, -1) << "the panel's own highlights came back";
}

}  // namespace
}  // namespace game::test
