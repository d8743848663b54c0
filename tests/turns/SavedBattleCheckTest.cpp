/*
 * Builds one battle on a small level, passes it through its saved text, and holds SavedBattleCheck
 * to both sides of its job: accepting what the game writes and naming what is wrong with anything
 * else. The two refusal tests are tables of small edits; a loop restores the good battle from
 * text, applies one edit and looks for a fragment of the expected complaint. The first table
 * breaks shapes and references, the second keeps shapes mostly intact and breaks values. The last
 * test leaves the small level aside and checks freshly built battles over the level tables, so
 * that the rules stay no stricter than the builder's own output.
 */
#include "turns/RunStateFixture.h"

#include <cmath>
#include <functional>

#include "basedata/BaseDataMap.h"
#include "basedata/UnitSlot.h"
#include "core/ValueJson.h"
#include "support/EverythingOwned.h"
#include "turns/RunStateBuilder.h"
#include "turns/SavedBattleCheck.h"
#include "turns/UnitEffects.h"

namespace game::test {
namespace {

// Holds the battle under test and the helpers that edit it. The helpers and the battle are public
// because the edits receive a plain SavedBattleCheckTest reference: each test body belongs to a
// class derived from this one, and C++ does not let it reach protected members through a reference
// to the base.
class SavedBattleCheckTest : public RunStateFixture {
protected:
    void SetUp() override {
        RunStateFixture::SetUp();
        // The layout has to be in place before the build below, which reads floor 0. The tile
        // numbers in the tables, such as 50, 200, 283 and 301, are meaningful only on this level.
        useStoryLayout(0, smallLevel());
        // The saved form, read back, as a restart of the game would see it.
        saved = core::ValueJson::read(core::ValueJson::write(RunStateBuilder(sysinfo).build(0, 1, 0)).text);
    }
public:
    // An empty string means the battle is accepted; otherwise the text says what was refused. It
    // reads the current state of saved, so a test can edit and ask again.
    std::string problem() const { return SavedBattleCheck(sysinfo).problem(saved); }
    // Returned by value, yet the edits rely on a set made through the result reaching saved: the
    // list inside is shared, not duplicated.
    Value unit(int list, int index) const { return saved.get(list).get(index); }
    // Lets an edit put a wrong number in the right form. A plain number in an encoded slot is
    // refused for its form, as with the HP of 4 in the first table, before its size could matter.
    Value encoded(double number) const { return encode(number); }

    Value saved;
};

// The edits here add up: each later check also covers the changes made before it.
TEST_F(SavedBattleCheckTest, BattleAsTheGameSavesItPasses) {
    EXPECT_EQ(problem(), "");
    saved.get(UnitKind::hero).set(3, -1);  // a removal under way, after a free entry
    EXPECT_EQ(problem(), "");
    // This count may be plain or encoded, unlike the gold in the same record, whose plain 5 is
    // refused below. As the text "2" it is refused too.
    saved.get(RS::record).set(BR::freeMonsters, 2);  // the count in its plain form
    // An effect slot may hold a pair of numbers; the first table shows a pair with a text in it
    // refused.
    saved.get(UnitKind::hero).get(0).set(UnitEffects::EffectSlot::cursed, Value::array({1, 2}));
    EXPECT_EQ(problem(), "");
}

TEST_F(SavedBattleCheckTest, EveryCorruptShapeIsRefused) {
    struct Case {
        const char* name;
        std::function<void(SavedBattleCheckTest&)> spoil;
        // A fragment of the complaint, so that a case passes only when the intended rule speaks. A
        // building moved to tile 50 must fail for its ground, not for lacking a tile.
        const char* reported;
    };
    // Many values sit right at an edge. The board has 357 tiles numbered from 0, so site 357 is
    // the first one off it and a list of 356 tiles is one short. Tile values 199 and 600 fall
    // outside the accepted range at its two ends.
    const Case cases[] = {
        {"not a list", [](auto& t) { t.saved = Value::object(); }, "run state"},
        {"too short", [](auto& t) { t.saved.setLength(9); }, "run state"},
        {"unit list not a list", [](auto& t) { t.saved.set(UnitKind::hero, "x"); }, "list 1"},
        {"grave list missing", [](auto& t) { t.saved.set(UnitKind::grave, Value()); }, "list 9"},
        {"record too short", [](auto& t) { t.unit(UnitKind::hero, 0).setLength(120); }, "record of 200"},
        {"entry of another kind", [](auto& t) { t.saved.get(UnitKind::mob).set(1, true); }, "list 0 entry 1"},
        {"site missing", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitKey::site, Value()); }, "no tile"},
        {"site off the board", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitKey::site, 357); }, "no tile"},
        {"site a fraction", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitKey::site, 50.5); }, "no tile"},
        {"site as text", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitKey::site, "50"); }, "no tile"},
        {"building on foreign ground", [](auto& t) { t.unit(UnitKind::building, 0).set(UnitKey::site, 50); },
         "ground not its own"},
        {"hero building on neutral ground", [](auto& t) { t.unit(UnitKind::heroBuilding, 0).set(UnitKey::site, 200); },
         "ground not its own"},
        {"monster on rock", [](auto& t) { t.unit(UnitKind::mob, 0).set(UnitKey::site, 0); }, "rock"},
        {"tiles too few", [](auto& t) { t.saved.get(RS::tiles).setLength(356); }, "tiles"},
        {"tile below the bands", [](auto& t) { t.saved.get(RS::tiles).set(9, 199); }, "tile 9"},
        {"tile beyond rock", [](auto& t) { t.saved.get(RS::tiles).set(9, 600); }, "tile 9"},
        {"tile a fraction", [](auto& t) { t.saved.get(RS::tiles).set(9, 200.5); }, "tile 9"},
        {"HP plain", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitSlot::hp, 4); }, "slot 1"},
        {"HP missing", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitSlot::hp, Value()); }, "HP"},
        {"encoded of seven", [](auto& t) { t.unit(UnitKind::hero, 0).get(UnitSlot::attack).setLength(7); }, "slot 7"},
        {"encoded with a stranger", [](auto& t) { t.unit(UnitKind::mob, 0).get(UnitSlot::worth).set(0, "?"); },
         "slot 55"},
        {"range 0", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitSlot::range, 0); }, "range"},
        {"range 4", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitSlot::range, 4); }, "range"},
        {"picture name a path", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitSlot::texture, "../x"); }, "picture"},
        {"status list missing", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitKey::state, Value()); }, "status"},
        {"stun mark 3", [](auto& t) { t.unit(UnitKind::mob, 0).get(UnitKey::state).set(0, 3); }, "status mark"},
        {"poison as text", [](auto& t) { t.unit(UnitKind::mob, 0).get(UnitKey::state).set(1, "a"); }, "counter"},
        {"menu of a stranger", [](auto& t) { t.unit(UnitKind::building, 0).get(UnitSlot::buildMenu).push(130); },
         "offers"},
        {"menu no list", [](auto& t) { t.unit(UnitKind::building, 0).set(UnitSlot::buildMenu, 3); }, "menu"},
        {"successor none", [](auto& t) { t.unit(UnitKind::neutral, 0).set(UnitSlot::successor, 44); },
         "successor"},
        {"grave none", [](auto& t) { t.unit(UnitKind::mob, 0).set(UnitSlot::graveBuilding, -3); }, "grave"},
        {"skill no pair", [](auto& t) { t.unit(UnitKind::mob, 0).get(UnitSlot::activeSkills).push(7); }, "skill"},
        {"skill track 4",
         [](auto& t) { t.unit(UnitKind::mob, 0).get(UnitSlot::activeSkills).push(Value::array({4, 95})); }, "skill"},
        {"weakening of a text",
         [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitEffects::EffectSlot::weakened, Value::array({"a", 1})); },
         "weakening"},
        {"record missing", [](auto& t) { t.saved.set(RS::record, Value()); }, "battle record"},
        {"unknown level", [](auto& t) { t.saved.get(RS::record).set(BR::levelCode, 77); }, "level"},
        {"tier 3", [](auto& t) { t.saved.get(RS::record).set(BR::tier, 3); }, "tier"},
        {"boss 6", [](auto& t) { t.saved.get(RS::record).set(BR::boss, 6); }, "boss"},
        {"gold plain", [](auto& t) { t.saved.get(RS::record).set(BR::gold, 5); }, "entry 2"},
        {"core missing", [](auto& t) { t.saved.get(RS::record).set(BR::core, Value()); }, "core"},
        {"core index free", [](auto& t) { t.saved.get(RS::record).get(BR::core).set(1, 4); }, "core"},
        {"watched index beyond", [](auto& t) { t.saved.get(RS::record).get(BR::watchedBuilding).set(1, 9); },
         "watches"},
        {"free count a text", [](auto& t) { t.saved.get(RS::record).set(BR::freeMonsters, "2"); }, "count"},
        {"turn missing", [](auto& t) { t.saved.get(RS::record).set(BR::turn, Value()); }, "turn"},
        {"free type none", [](auto& t) { t.saved.get(RS::record).get(BR::freeMonsterTypes).push(40); },
         "free monster"},
        {"spawn tile off board", [](auto& t) { t.saved.get(RS::spawnTiles).push(400); }, "spawn tile"},
        {"spawn keys missing", [](auto& t) { t.saved.set(RS::spawnKeys, Value()); }, "spawn keys"},
        {"spawn table of texts", [](auto& t) { t.saved.get(RS::spawnFits).set(2, "yes"); }, "spawn table"},
    };
    const std::string good = core::ValueJson::write(saved).text;
    for (const Case& c : cases) {
        // Parsed anew for each case, because an edit changes lists in place and one case may
        // replace saved altogether. Keeping a second Value instead of the text would share those
        // lists and carry one case's damage into the next.
        saved = core::ValueJson::read(good);
        c.spoil(*this);
        const std::string found = problem();
        // Tells a battle wrongly accepted apart from one refused for another reason, which the
        // next line reports with the text found.
        EXPECT_NE(found, "") << c.name;
        EXPECT_NE(found.find(c.reported), std::string::npos) << c.name << ": " << found;
    }
}

// What play never leaves in a battle: numbers beyond their widgets or not whole, numbers
// that are no numbers, two units on a tile, a unit of no known kind, a battle already
// won, a board that is not its level's. Each is refused, named, before anything is built
// from it.
TEST_F(SavedBattleCheckTest, EveryValueBeyondWhatPlayLeavesIsRefused) {
    struct Case {
        const char* name;
        // The helpers below return lambdas that capture their numbers, which a plain function
        // pointer could not hold.
        std::function<void(SavedBattleCheckTest&)> spoil;
        const char* reported;
    };
    // Makes an edit that stores one encoded number in one slot of a unit. The capture is by value
    // since the edit runs later, in the loop, when these parameters are gone.
    const auto slot = [](int list, int index, int at, double number) {
        return [=](SavedBattleCheckTest& t) { t.unit(list, index).set(at, t.encoded(number)); };
    };
    // Sets both HP slots so that only the intended rule is broken. With 27 and 27 the HP does not
    // exceed its maximum, leaving the maximum itself at fault; with 5 and 4 the maximum is fine
    // and the complaint gives the range 1..4.
    const auto hp = [](double now, double most) {
        return [=](SavedBattleCheckTest& t) {
            t.unit(UnitKind::hero, 0).set(UnitSlot::hp, t.encoded(now));
            t.unit(UnitKind::hero, 0).set(UnitSlot::maxHp, t.encoded(most));
        };
    };
    // Some cases are caught through a different field from the one edited. Level code 28 is a
    // known level, unlike 77 in the first table, so the refusal comes from comparing the unchanged
    // tiles with that level's ground.
    const Case cases[] = {
        {"max HP of a billion", hp(1e9, 1e9), "max HP"},
        {"max HP 27", hp(27, 27), "max HP"},
        {"HP above max", hp(5, 4), "HP is not whole in 1..4"},
        {"HP 0", hp(0, 4), "HP"},
        {"HP a fraction", hp(2.5, 4), "HP"},
        {"action points 9", slot(UnitKind::hero, 0, UnitSlot::actionPoints, 9), "action points"},
        {"most action points 9", slot(UnitKind::mob, 0, UnitSlot::maxActionPoints, 9), "most action points"},
        {"attack 10", slot(UnitKind::hero, 0, UnitSlot::attack, 10), "attack"},
        {"attack a fraction", slot(UnitKind::mob, 0, UnitSlot::attack, 2.5), "attack"},
        {"defence below 0", slot(UnitKind::hero, 0, UnitSlot::defence, -1), "defence"},
        {"shield 13", slot(UnitKind::hero, 0, UnitSlot::shield, 13), "shield"},
        {"shield and spare moves past 12",
         [](auto& t) {
             // Neither 7 nor 6 passes 12 alone, but their sum of 13 does, so this reaches the rule
             // on the two together.
             t.unit(UnitKind::mob, 0).set(UnitSlot::shield, t.encoded(7));
             t.unit(UnitKind::mob, 0).set(UnitSlot::spareMoves, t.encoded(6));
         },
         "shield and spare moves"},
        {"battle gold -100", [](auto& t) { t.saved.get(RS::record).set(BR::gold, t.encoded(-100)); }, "battle gold"},
        {"battle gold a fraction", [](auto& t) { t.saved.get(RS::record).set(BR::gold, t.encoded(0.5)); },
         "battle gold"},
        {"heroes' gold below 0", [](auto& t) { t.saved.get(RS::record).set(BR::heroGold, t.encoded(-1)); },
         "heroes' gold"},
        {"an encoded NaN", slot(UnitKind::building, 0, UnitSlot::relicPassiveA, std::nan("")), "not finite"},
        {"an infinity in a spare slot", [](auto& t) { t.unit(UnitKind::heroBuilding, 1).set(150, HUGE_VAL); },
         "not finite"},
        {"an infinity in the record", [](auto& t) { t.saved.get(RS::record).set(BR::spare, -HUGE_VAL); }, "not finite"},
        {"two units on one tile", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitKey::site, 283); }, "tile 283"},
        {"a monster of no kind", [](auto& t) { t.unit(UnitKind::mob, 0).set(UnitSlot::texture, "mob999"); },
         "no known kind (mob999)"},
        {"a hero drawn as a monster", [](auto& t) { t.unit(UnitKind::hero, 0).set(UnitSlot::texture, "mob001"); },
         "no known kind"},
        {"a building of no kind", [](auto& t) { t.unit(UnitKind::neutral, 0).set(UnitSlot::texture, "build099"); },
         "no known kind"},
        {"every hero building fallen",
         [](auto& t) {
             // Both ways an entry can stand for no unit are used: emptied, and marked -1 for a
             // removal under way. Neither may count as a standing hero building.
             t.saved.get(UnitKind::heroBuilding).set(0, Value());
             t.saved.get(UnitKind::heroBuilding).set(1, -1);
         },
         "no hero building"},
        {"the board of another level", [](auto& t) { t.saved.get(RS::record).set(BR::levelCode, 28); },
         "ground of level 28"},
        {"rock claimed", [](auto& t) { t.saved.get(RS::tiles).set(0, 203); }, "tile 0 is not the ground"},
        {"ground turned to rock", [](auto& t) { t.saved.get(RS::tiles).set(301, 500); }, "tile 301"},
    };
    const std::string good = core::ValueJson::write(saved).text;
    for (const Case& c : cases) {
        saved = core::ValueJson::read(good);
        // The edit follows the parse, so NaN and the infinities go straight into the values; JSON
        // has no number form for them.
        c.spoil(*this);
        const std::string found = problem();
        // An accepted battle fails here as well, since no expected fragment is found in an empty
        // string.
        EXPECT_NE(found.find(c.reported), std::string::npos) << c.name << ": " << found;
    }
}

// No battle the game starts is refused: every layout on every tier, for a player who
// owns everything at its highest.
TEST_F(RunStateFixture, EveryBattleStartPassesTheCheck) {
    // Must precede the builds, which read what the player owns. This test uses the base fixture,
    // so floor 0 keeps the layout from the game's tables instead of the small level.
    ownEverything(sysinfo);
    const BaseDataMap& maps = *data().basedatamap;
    // Each table is paired with the first level code of its range: the challenge layout at index 3
    // is built as level 2003.
    const std::pair<const Value*, int> levels[] = {
        {&maps.storyMaps, 0}, {&maps.encounterMaps, 1000}, {&maps.challengeMaps, 2000}};
    for (const auto& [table, base] : levels) {
        for (std::size_t i = 0; i < table->length(); ++i) {
            for (int tier = 0; tier < RunStateBuilder::tiers; ++tier) {
                const int code = base + static_cast<int>(i);
                // The boss follows the layout index, wrapping at bossCount, which varies the boss
                // over the layouts without a further loop.
                const Value run = RunStateBuilder(sysinfo).build(code, tier, static_cast<int>(i) % RunStateBuilder::bossCount);
                EXPECT_EQ(SavedBattleCheck(sysinfo).problem(run), "") << "level " << code << " tier " << tier;
            }
        }
    }
}

}  // namespace
}  // namespace game::test
