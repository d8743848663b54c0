#include "board/TileHighlights.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/BoardFixture.h"
#include "board/SkillMarks.h"

namespace game::test {
namespace {

class RecordingSkillView : public SkillMarks {
public:
    void showSkillTiles(Img&, Sysinfo&, SpArr&, int skill, int index) override { calls.push_back({skill, index}); }
    std::vector<std::pair<int, int>> calls;
};

using Marks = std::map<int, std::string>;

// The monster 0 on tile 37 (column 3, row 2) steps to 36, 38, 20 and 54 and hits at
// range 1. A hero stands on 38, a neutral building on 20, rock lies on 54.
class TileHighlightsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        put(UnitKind::mob, monster(37));
        put(UnitKind::hero, unit(38, {{S::texture, "mob104"}, {S::hp, 4}, {S::maxHp, 4}}));
        put(UnitKind::neutral, unit(20, {{S::texture, "build009"}}, false));
        setTile(54, Ground::rock);
        put(UnitKind::building, building(100, "build011"));  // the core
        put(UnitKind::building, building(120, "build002"));
        build();
    }
    void show(int index, const std::string& mode, int skill = -1) {
        board().showTiles(sparr, sysinfo, img, index, mode, skill);
    }
    Marks marks() {
        Marks shownMarks;
        for (int tile = 0; tile < kTiles; ++tile) {
            const std::string key = "move" + std::to_string(tile);
            if (shown(key)) shownMarks[tile] = textureOf(key);
        }
        return shownMarks;
    }
};

TEST_F(TileHighlightsTest, AMonsterShowsItsStepsCapturesAndTargets) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, core::Value>> change;
        Marks expected;
    };
    const core::Value stunned = core::Value::array({1, core::Value(), core::Value(), 2});
    const core::Value bound = core::Value::array({2, core::Value(), core::Value(), 1});
    const Case cases[] = {
        {"ready", {}, {{36, "image057"}, {20, "image057"}, {38, "image056"}}},
        {"walks on rock", {{78, true}}, {{36, "image057"}, {20, "image057"}, {38, "image056"}, {54, "image057"}}},
        {"no actions left", {{57, encode(0)}}, {}},
        {"cannot move", {{40, false}}, {{38, "image056"}}},
        {"no attack", {{7, encode(0)}}, {{36, "image057"}, {20, "image057"}}},
    };
    for (const Case& c : cases) {
        const core::Value saved = sysinfo.data->deepCopy(entry(UnitKind::mob, 0));
        for (const auto& [slot, value] : c.change) entry(UnitKind::mob, 0).set(slot, value);
        show(0, "showmob");
        EXPECT_EQ(marks(), c.expected) << c.what;
        sysinfo.runState.get(UnitKind::mob).set(0, saved);
    }
    entry(UnitKind::mob, 0).set("state", stunned);
    show(0, "showmob");
    EXPECT_EQ(marks(), Marks{}) << "stunned";
    entry(UnitKind::mob, 0).set("state", bound);
    show(0, "showmob");
    EXPECT_EQ(marks(), (Marks{{36, "image057"}, {20, "image057"}})) << "bound: steps but no targets";

    // A neutral building is a capture whatever its ground.
    entry(UnitKind::mob, 0).set("state", core::Value::array({S::maxHp, core::Value(), core::Value(), 2}));
    setTile(20, Ground::rock);
    show(0, "showmob");
    EXPECT_EQ(marks().at(20), "image057");
}

TEST_F(TileHighlightsTest, EveryCallStartsFromNothing) {
    show(0, "showmob");
    show(0, "");
    EXPECT_EQ(marks(), Marks{});
    show(0, "showmob");
    show(-1, "showmob");
    EXPECT_EQ(marks(), Marks{});
    show(0, "showmob");
    board().showTiles(sparr, sysinfo, img);
    EXPECT_EQ(marks(), Marks{});
}

TEST_F(TileHighlightsTest, ABuildingShowsTheEnemiesInItsRange) {
    put(UnitKind::heroBuilding, building(122, "build010"));  // two tiles right of building 1
    board().rebuildSites(sparr, sysinfo, img);
    show(1, "showbuild");
    EXPECT_EQ(marks(), (Marks{{122, "image056"}}));
    entry(UnitKind::building, 1).set(S::actionPoints, encode(0));
    show(1, "showbuild");
    EXPECT_EQ(marks(), (Marks{{122, "image056"}})) << "actions left are not asked";
    entry(UnitKind::building, 1).set(S::actionPoints, core::Value());
    show(1, "showbuild");
    EXPECT_EQ(marks(), Marks{}) << "a building that never acts shows nothing";
}

// Building 1 stands on tile 120 (column 1, row 7): its distance-2 diamond, cut at the
// left edge, holds 11 tiles.
TEST_F(TileHighlightsTest, SummonAreasAroundTheBuildings) {
    put(UnitKind::mob, monster(121));
    setTile(103, Ground::neutral + 4);
    battle().get(BR::core).set(0, false);
    board().rebuildSites(sparr, sysinfo, img);
    show(1, "mob");
    Marks area = marks();
    EXPECT_EQ(area.size(), 11u);
    EXPECT_EQ(area.at(119), "image059");
    EXPECT_EQ(area.at(121), "image200") << "a monster stands there";
    EXPECT_EQ(area.at(103), "image200") << "not the player's ground";
    EXPECT_FALSE(area.contains(120)) << "not its own tile";
    EXPECT_FALSE(area.contains(99));

    // While the core's flag is up, every other building lends its neighbours.
    battle().get(BR::core).set(0, true);
    show(1, "mob");
    area = marks();
    EXPECT_EQ(area.size(), 11u + 4);
    EXPECT_EQ(area.at(99), "image059");
    battle().get(BR::core).set(0, false);

    entry(UnitKind::building, 1).set(S::actionPoints, encode(0));
    show(1, "mob");
    EXPECT_EQ(marks(), Marks{}) << "no actions left";
}

TEST_F(TileHighlightsTest, AReplacementMarksTheBuildingsTileOnly) {
    show(1, "buildbuild");
    EXPECT_EQ(marks(), (Marks{{120, "image059"}}));
}

// The grave on tile 200 (column 13, row 11): 12 tiles around and its own.
TEST_F(TileHighlightsTest, TheBossMayRiseAroundItsGrave) {
    put(UnitKind::grave, unit(200, {{S::texture, "build016"}}, false));
    put(UnitKind::mob, monster(201));
    setTile(199, Ground::rock);
    board().rebuildSites(sparr, sysinfo, img);
    int walker = -1, plain = -1;
    const core::Value bosses = sysinfo.data->bosses;
    for (int boss = 0; boss < static_cast<int>(bosses.length()); ++boss) {
        (bosses.get(boss).get(78).isTruthy() ? walker : plain) = boss;
    }
    ASSERT_GE(walker, 0);
    ASSERT_GE(plain, 0);
    for (int boss : {plain, walker}) {
        battle().set(BR::boss, boss);
        show(0, "deadhero");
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
    show(0, "showmob");
    show(4, "skill", 2);
    EXPECT_EQ(marks(), Marks{});
    EXPECT_EQ(view->calls, (std::vector<std::pair<int, int>>{{2, 4}}));
}

TEST_F(TileHighlightsTest, AUnitThatIsGoneIsReportedWithEverythingHidden) {
    show(0, "showmob");
    sysinfo.runState.get(UnitKind::mob).set(0, -1);
    show(0, "showmob");
    EXPECT_EQ(marks(), Marks{});
    EXPECT_NE(errorLog().find("mob0 is not on the board"), std::string::npos);
}

}  // namespace
}  // namespace game::test
