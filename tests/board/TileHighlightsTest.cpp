/*
 * Checks which "move" tile pictures BoardView-style highlighting leaves visible, and with which
 * texture, for each mode string. A fixture sets up one small board, show() runs a mode on it, and
 * marks() reads the result back from the pictures, so an assertion compares a whole map of tile to
 * texture and catches stray marks too. In these expectations image057 marks a step or capture,
 * image056 a target, image059 a free tile of an area and image200 a blocked one. Tests change the
 * run state directly and then call show() again, since marks reflect the state at the moment of
 * the call.
 */
#include "board/TileHighlights.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/SkillMarks.h"
#include "support/BattleBoard.h"

namespace game::test {
namespace {

// Stands in for the skill view and only records its calls. It draws nothing, so marks seen after a
// "skill" call could come from the board alone.
class RecordingSkillView : public SkillMarks {
public:
    // The pair is stored skill first, index second: show(4, "skill", 2) is recorded as {2, 4}.
    void showSkillTiles(Img&, Sysinfo&, SpArr&, int skill, int index) override { calls.push_back({skill, index}); }
    std::vector<std::pair<int, int>> calls;
};

using Marks = std::map<int, std::string>;

// The core on tile 100 (building 0). A monster on tile 37 (column 3, row 2) steps to 36,
// 38, 20 and 54 and hits at range 1. A hero stands on 38, a neutral building on 20, rock
// lies on 54, and building 1 stands on tile 120.
class TileHighlightsTest : public BattleBoard {
protected:
    using S = UnitSlot;

    TileHighlightsTest() : BattleBoard({.coreTile = 100, .bossTile = 356, .pastTheQueue = 0.5}) {}
    void SetUp() override {
        BattleBoard::SetUp();
        mob = placed(UnitKind::mob, 37, monster());
        placed(UnitKind::hero, 38, record("mob104", {{S::hp, 4}, {S::maxHp, 4}}));
        placed(UnitKind::neutral, 20, record("build009", {}));
        rock(54);
        outpost = placed(UnitKind::building, 120, building("build002"));
    }
    // 5 of 8 HP, attack 3 at range 1, 2 shield, 2 of 3 actions.
    static core::Value monster() {
        return record("mob001", {{S::hp, 5}, {S::maxHp, 8}, {S::defence, 1}, {S::attack, 3}, {S::range, 1},
                                 {S::shield, 2}, {S::canMove, true}, {S::worth, 4}, {S::actionPoints, 2},
                                 {S::maxActionPoints, 3}});
    }
    // 10 of 10 HP, attack 2 at range 2, 1 of 1 action.
    static core::Value building(const char* texture) {
        return record(texture, {{S::hp, 10}, {S::maxHp, 10}, {S::defence, 2}, {S::attack, 2}, {S::range, 2},
                                {S::shield, 0}, {S::actionPoints, 1}, {S::maxActionPoints, 1}});
    }
    void show(int index, const std::string& mode, int skill = -1) {
        board().showTiles(sparr, sysinfo, img, index, mode, skill);
    }
    // Visibility decides, not texture: a hidden picture is left out even if it still carries an
    // earlier mark's texture. Tiles missing from the map are therefore tiles that show nothing.
    Marks marks() {
        Marks shownMarks;
        for (int tile = 0; tile < RS::tileCount; ++tile) {
            const std::string key = "move" + std::to_string(tile);
            if (img.at(key).visible()) shownMarks[tile] = textureOf(key);
        }
        return shownMarks;
    }
    // Writes the ground number into the run state only; the land picture is not repainted.
    void setTile(int tile, int value) { sysinfo.runState.get(RS::tiles).set(tile, value); }

    int mob = -1;
    int outpost = -1;
};

TEST_F(TileHighlightsTest, AMonsterShowsItsStepsCapturesAndTargets) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, core::Value>> change;
        Marks expected;
    };
    // The two states differ in their first and last entries. {1, , , 2} leaves no marks at all,
    // while {2, , , 1} keeps the steps to 36 and 20 and drops the target on 38.
    const core::Value stunned = core::Value::array({1, core::Value(), core::Value(), 2});
    const core::Value bound = core::Value::array({2, core::Value(), core::Value(), 1});
    // Each row lists slots to overwrite for one call. Numbers go in through encode and flags go in
    // plain, because set() here bypasses the helpers that build a record.
    const Case cases[] = {
        {"ready", {}, {{36, "image057"}, {20, "image057"}, {38, "image056"}}},
        {"walks on rock", {{78, true}}, {{36, "image057"}, {20, "image057"}, {38, "image056"}, {54, "image057"}}},
        {"no actions left", {{57, encode(0)}}, {}},
        {"cannot move", {{40, false}}, {{38, "image056"}}},
        {"no attack", {{7, encode(0)}}, {{36, "image057"}, {20, "image057"}}},
    };
    for (const Case& c : cases) {
        // The changes are made in place, so a deep copy is kept and put back below; otherwise "no
        // actions left" would also empty the rows after it. Putting it back swaps the record
        // object, which is why the unit is fetched anew through unitAt each time.
        const core::Value saved = sysinfo.data->deepCopy(unitAt(UnitKind::mob, mob));
        for (const auto& [slot, value] : c.change) unitAt(UnitKind::mob, mob).set(slot, value);
        show(mob, "showmob");
        EXPECT_EQ(marks(), c.expected) << c.what;
        sysinfo.runState.get(UnitKind::mob).set(mob, saved);
    }
    unitAt(UnitKind::mob, mob).set("state", stunned);
    show(mob, "showmob");
    EXPECT_EQ(marks(), Marks{}) << "stunned";
    unitAt(UnitKind::mob, mob).set("state", bound);
    show(mob, "showmob");
    EXPECT_EQ(marks(), (Marks{{36, "image057"}, {20, "image057"}})) << "bound: steps but no targets";

    // A neutral building is a capture whatever its ground.
    unitAt(UnitKind::mob, mob).set("state", core::Value::array({S::maxHp, core::Value(), core::Value(), 2}));
    // Tile 54 shows that rock stops this monster's steps, so the mark on 20 can only come from the
    // capture rule.
    setTile(20, Ground::rock);
    show(mob, "showmob");
    EXPECT_EQ(marks().at(20), "image057");
}

// Marks are put up before each empty call, so an empty result proves that the call itself cleared
// them: once for an empty mode, once for index -1 and once for the default arguments.
TEST_F(TileHighlightsTest, EveryCallStartsFromNothing) {
    show(mob, "showmob");
    show(0, "");
    EXPECT_EQ(marks(), Marks{});
    show(mob, "showmob");
    show(-1, "showmob");
    EXPECT_EQ(marks(), Marks{});
    show(mob, "showmob");
    board().showTiles(sparr, sysinfo, img);
    EXPECT_EQ(marks(), Marks{});
}

TEST_F(TileHighlightsTest, ABuildingShowsTheEnemiesInItsRange) {
    put(UnitKind::heroBuilding, 122, building("build010"));  // two tiles right of building 1
    show(outpost, "showbuild");
    EXPECT_EQ(marks(), (Marks{{122, "image056"}}));
    // Zero and absent differ here: 0 actions left still shows the target on 122, while a record
    // with no action points at all shows nothing.
    unitAt(UnitKind::building, outpost).set(S::actionPoints, encode(0));
    show(outpost, "showbuild");
    EXPECT_EQ(marks(), (Marks{{122, "image056"}})) << "actions left are not asked";
    unitAt(UnitKind::building, outpost).set(S::actionPoints, core::Value());
    show(outpost, "showbuild");
    EXPECT_EQ(marks(), Marks{}) << "a building that never acts shows nothing";
}

// Building 1 stands on tile 120 (column 1, row 7): its distance-2 diamond, cut at the
// left edge, holds 11 tiles.
TEST_F(TileHighlightsTest, SummonAreasAroundTheBuildings) {
    put(UnitKind::mob, 121, monster());
    setTile(103, Ground::neutral + 4);
    battleRecord().get(BR::core).set(0, false);
    board().rebuildSites(sparr, sysinfo, img);
    show(outpost, "mob");
    Marks area = marks();
    // A full diamond has 12 tiles besides its centre. Two tiles left of 120 lies outside the
    // board, and plain index arithmetic would give 118, the right end of the row above, so 11
    // remain.
    EXPECT_EQ(area.size(), 11u);
    EXPECT_EQ(area.at(119), "image059");
    EXPECT_EQ(area.at(121), "image200") << "a monster stands there";
    EXPECT_EQ(area.at(103), "image200") << "not the player's ground";
    EXPECT_FALSE(area.contains(120)) << "not its own tile";
    EXPECT_FALSE(area.contains(99));

    // While the core's flag is up, every other building lends its neighbours.
    battleRecord().get(BR::core).set(0, true);
    show(outpost, "mob");
    area = marks();
    // The core on 100 adds 83, 99, 101 and 117. None of them lies in the diamond around 120, so
    // the counts simply add up to 15.
    EXPECT_EQ(area.size(), 11u + 4);
    EXPECT_EQ(area.at(99), "image059");
    battleRecord().get(BR::core).set(0, false);

    unitAt(UnitKind::building, outpost).set(S::actionPoints, encode(0));
    show(outpost, "mob");
    EXPECT_EQ(marks(), Marks{}) << "no actions left";
}

TEST_F(TileHighlightsTest, AReplacementMarksTheBuildingsTileOnly) {
    show(outpost, "buildbuild");
    EXPECT_EQ(marks(), (Marks{{120, "image059"}}));
}

// The grave on tile 200 (column 13, row 11): 12 tiles around and its own.
TEST_F(TileHighlightsTest, TheBossMayRiseAroundItsGrave) {
    const int grave = put(UnitKind::grave, 200, record("build016", {}));
    put(UnitKind::mob, 201, monster());
    rock(199);
    // Takes one boss whose slot 78 is set and one without it, the same slot that lets the monster
    // walk on rock above. Both must exist in the game's data, or the loop below would test one
    // case only.
    int walker = -1, plain = -1;
    const core::Value bosses = sysinfo.data->bosses;
    for (int boss = 0; boss < static_cast<int>(bosses.length()); ++boss) {
        (bosses.get(boss).get(78).isTruthy() ? walker : plain) = boss;
    }
    ASSERT_GE(walker, 0);
    ASSERT_GE(plain, 0);
    for (int boss : {plain, walker}) {
        battleRecord().set(BR::boss, boss);
        show(grave, "deadhero");
        const Marks area = marks();
        EXPECT_EQ(area.size(), 13u);
        EXPECT_EQ(area.at(200), "image059") << "the grave's own tile counts as free";
        EXPECT_EQ(area.at(201), "image200");
        EXPECT_EQ(area.at(199), boss == walker ? "image059" : "image200") << boss;
    }
}

TEST_F(TileHighlightsTest, SkillsGoToTheSkillView) {
    auto view = std::make_shared<RecordingSkillView>();
    sysinfo.battleFlow->skillView = view;
    // Leaves the monster's marks up first, so the check also shows that skill mode hides them
    // before handing over.
    show(mob, "showmob");
    show(4, "skill", 2);
    EXPECT_EQ(marks(), Marks{});
    EXPECT_EQ(view->calls, (std::vector<std::pair<int, int>>{{2, 4}}));
}

TEST_F(TileHighlightsTest, AUnitThatIsGoneIsReportedWithEverythingHidden) {
    show(mob, "showmob");
    // An entry of -1 is no record, so there is nothing to read steps from; the marks of the call
    // before must still go.
    sysinfo.runState.get(UnitKind::mob).set(mob, -1);
    show(mob, "showmob");
    EXPECT_EQ(marks(), Marks{});
    EXPECT_NE(errorLog().find("mob" + std::to_string(mob) + " is not on the board"), std::string::npos);
}

}  // namespace
}  // namespace game::test
