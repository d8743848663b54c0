#include "board/UnitRemoval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "core/ValueJson.h"
#include "screens/progress/ResultScreen.h"
#include "board/UnitHooks.h"

namespace game::test {
namespace {

// Vetoes every removal it is asked about, and remembers the question.
class KeepingHooks : public UnitHooks {
public:
    bool allowRemoval(SpArr&, Sysinfo&, Img&, int index, int tile, int kind, double count) override {
        asked.push_back({index, tile, kind, count});
        return false;
    }
    struct Question {
        int index, tile, kind;
        double count;
    };
    std::vector<Question> asked;
};

// A story floor with the core (index 0, tile 100), a second building (tile 101), a
// monster (tile 37), the boss (tile 38), a hero (tile 60) and two hero buildings
// (tiles 300 and 301), built.
class UnitRemovalTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        put(3, building(100, "build011"));
        put(3, building(101, "build002"));
        put(0, monster(37));
        put(0, monster(38, {{0, "mob023"}, {75, 16}, {88, true}, {55, 10}}));
        put(1, unit(60, {{0, "mob104"}, {1, 4}, {2, 4}, {7, 2}, {8, 1}, {55, 3}}));
        put(4, building(300, "build010"));
        put(4, building(301, "build010"));
        battle().set(13, core::Value::array({true, 1}));
        build();
        frames(30);  // past the drop-in
    }
    void remove(int kind, int index, double count = 0.25, bool replaced = false, bool forced = false) {
        board().removeUnit(sparr, sysinfo, img, index, count, kind, replaced, forced);
    }
    bool settled() const { return sysinfo.battleFlow->battleOver; }
    bool won() const { return sysinfo.battleFlow->resultScreen->lastWon; }
    int count(const std::vector<std::string>& played, const std::string& path) {
        return static_cast<int>(std::count(played.begin(), played.end(), path));
    }
};

// At once the entry is -1 and no map shows it, while its views stay; after the delay
// the entry is free and the views are gone.
TEST_F(UnitRemovalTest, AMonsterLeavesInTwoPhases) {
    remove(0, 0, 0.5);
    EXPECT_EQ(entry(0, 0), core::Value(-1));
    EXPECT_FALSE(board().mobSites.contains(37));
    EXPECT_TRUE(board().mobSites.contains(38));
    EXPECT_EQ(sparr.get("mobstage0")->parent(), &sparr.at("Peoplestage"));
    EXPECT_EQ(decode(battle().get(8)), 10);
    EXPECT_EQ(decode(battle().get(7)), 4) << "an absent loss counts as 0";
    EXPECT_EQ(board().firstFreeIndex(sysinfo, 0), 2) << "an entry under removal is not handed out";
    frames(29);
    EXPECT_EQ(entry(0, 0), core::Value(-1));
    frames(2);
    EXPECT_TRUE(entry(0, 0).isUndefined());
    EXPECT_EQ(sparr.get("mobstage0")->parent(), nullptr);
    EXPECT_EQ(sparr.get("mobinfostage0")->parent(), nullptr);
    EXPECT_EQ(sparr.get("mobstage0")->numChildren(), 0) << "emptied as well as taken off";
    EXPECT_EQ(board().firstFreeIndex(sysinfo, 0), 0);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(UnitRemovalTest, ADelayOfZeroWaitsForTheNextAdvance) {
    remove(0, 0, 0);
    EXPECT_EQ(sparr.get("mobstage0")->parent(), &sparr.at("Peoplestage"));
    frames(1);
    EXPECT_EQ(sparr.get("mobstage0")->parent(), nullptr);
}

TEST_F(UnitRemovalTest, TheBossLeavesAGraveOnStoryFloorsOnly) {
    remove(0, 1);
    ASSERT_TRUE(entry(9, 0).isArray());
    EXPECT_EQ(entry(9, 0).get("site"), core::Value(38));
    EXPECT_EQ(entry(9, 0).get(0), core::Value("build016"));
    EXPECT_TRUE(board().deadHeroSites.contains(38));
    EXPECT_FALSE(sparr.has("deadherostage0")) << "placed only when the blow lands";
    frames(16);
    EXPECT_TRUE(sparr.has("deadherostage0"));

    // On a challenge level: no grave, and the free-monster counter only drops for
    // monsters that leave none, never below its floor.
    for (const auto& [index, before, after] : {std::tuple{1, 3, 3}, std::tuple{0, 3, 2}, std::tuple{0, 0, 0}}) {
        SetUp();
        battle().set(0, 2001);
        battle().set(15, encode(before));
        remove(0, index);
        EXPECT_TRUE(entry(9, 0).isUndefined());
        EXPECT_EQ(decode(battle().get(15)), after) << index << " " << before;
    }
}

TEST_F(UnitRemovalTest, AFallenBuildingLeavesARuinAndTheBattleGoesOn) {
    remove(3, 1);
    ASSERT_TRUE(entry(5, 0).isArray());
    EXPECT_EQ(entry(5, 0).get("site"), core::Value(101));
    const int ground = sysinfo.runState.get(6).get(101).toNumber();
    EXPECT_GE(ground, 300);
    EXPECT_LE(ground, 304);
    EXPECT_EQ(textureOf("land101"), "map" + std::to_string(ground)) << "repainted at once";
    EXPECT_TRUE(board().neutralSites.contains(101));
    EXPECT_FALSE(sparr.has("neutralbuildingstage0"));
    frames(16);
    EXPECT_TRUE(sparr.has("neutralbuildingstage0"));
    EXPECT_FALSE(settled());
    EXPECT_EQ(count(sounds(), "res/sound/atk9.mp3"), 1);
}

TEST_F(UnitRemovalTest, BuildingsOfTheTwoKindsThatLeaveNoRuin) {
    for (const char* texture : {"build001", "build019"}) {
        SetUp();
        entry(3, 1).set(0, texture);
        remove(3, 1);
        EXPECT_TRUE(entry(5, 0).isUndefined()) << texture;
        EXPECT_EQ(sysinfo.runState.get(6).get(101), core::Value(200)) << texture;
        frames(16);
        EXPECT_EQ(count(sounds(), "res/sound/atk9.mp3"), 1) << texture;
    }
}

TEST_F(UnitRemovalTest, TheCoreFallsAndTheBattleIsLost) {
    remove(3, 0);
    EXPECT_TRUE(entry(5, 0).isUndefined()) << "the core leaves no ruin";
    EXPECT_FALSE(settled());
    frames(16);
    EXPECT_TRUE(settled());
    EXPECT_FALSE(won());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(UnitRemovalTest, TheLastHeroBuildingFallsAndTheBattleIsWon) {
    remove(4, 1);
    frames(16);
    EXPECT_FALSE(settled());
    EXPECT_EQ(battle().get(13), core::Value::array({false, -1})) << "the watched building fell";
    EXPECT_TRUE(sparr.has("neutralbuildingstage0"));
    remove(4, 0);
    EXPECT_TRUE(entry(5, 1).isArray()) << "its ruin is in the run state";
    frames(16);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(won());
    EXPECT_FALSE(sparr.has("neutralbuildingstage1")) << "but not placed";
    EXPECT_EQ(count(sounds(), "res/sound/atk9.mp3"), 1);
}

// Two falls within one delay: the battle is settled by the first, once.
TEST_F(UnitRemovalTest, ABattleIsSettledOnce) {
    remove(4, 0, 0.2);
    remove(4, 1, 0.2);
    remove(3, 0, 0.3);
    frames(13);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(won());
    frames(10);
    EXPECT_TRUE(won()) << "a defeat after the victory changes nothing";
}

TEST_F(UnitRemovalTest, AReplacedBuildingMakesWayForItsSuccessor) {
    entry(3, 0).set(81, 2);
    remove(3, 0, 0, true);
    ASSERT_TRUE(entry(3, 2).isArray());
    EXPECT_EQ(entry(3, 2).get("site"), core::Value(100));
    EXPECT_EQ(entry(3, 2).get(0), core::Value("build002"));
    EXPECT_EQ(board().buildingSites.at(100), 2);
    frames(1);
    EXPECT_TRUE(sparr.has("buildingstage2"));
    EXPECT_FALSE(settled()) << "no end test for a replacement, even of the core";
    EXPECT_TRUE(entry(5, 0).isUndefined());
    for (const core::Value& none : {core::Value(-1), core::Value()}) {
        SetUp();
        entry(3, 1).set(81, none);
        remove(3, 1, 0, true);
        EXPECT_TRUE(entry(3, 2).isUndefined());
    }
}

TEST_F(UnitRemovalTest, TheHooksMayKeepAUnitUnlessTheRemovalIsForced) {
    auto hooks = std::make_shared<KeepingHooks>();
    sysinfo.battleFlow->unitHooks = hooks;
    remove(1, 0, 0.4);
    ASSERT_EQ(hooks->asked.size(), 1u);
    EXPECT_EQ(hooks->asked[0].tile, 60);
    EXPECT_EQ(hooks->asked[0].count, 0.4);
    EXPECT_TRUE(entry(1, 0).isArray());
    EXPECT_EQ(decode(battle().get(9)), 3);
    remove(3, 1);
    remove(1, 0, 0, false, true);
    EXPECT_EQ(hooks->asked.size(), 1u) << "buildings and forced removals are not asked";
    EXPECT_EQ(entry(1, 0), core::Value(-1));
}

// Only records are removed: the error is reported before anything is written.
TEST_F(UnitRemovalTest, AnEntryThatIsNoUnitIsReportedAndLeftAlone) {
    remove(0, 0);
    const core::Value before = sysinfo.data->deepCopy(sysinfo.runState);
    remove(0, 0);  // -1: already under way
    remove(0, 7);  // past the end
    EXPECT_EQ(sysinfo.runState, before);
    EXPECT_NE(errorLog().find("mob0"), std::string::npos);
    EXPECT_NE(errorLog().find("mob7"), std::string::npos);
    frames(20);
    EXPECT_EQ(sparr.get("mobstage0")->parent(), nullptr);
    EXPECT_EQ(sparr.get("mobstage1")->parent(), &sparr.at("Peoplestage")) << "one deferred step ran, no more";
}

TEST_F(UnitRemovalTest, ARemovalOfABattleThatIsGoneDoesNothingLater) {
    remove(0, 0, 0.2);
    ++sysinfo.battleFlow->battleGeneration;
    put(0, monster(50), 0);  // the new battle's unit under the same index
    frames(20);
    EXPECT_TRUE(entry(0, 0).isArray());
    EXPECT_EQ(sparr.get("mobstage0")->parent(), &sparr.at("Peoplestage"));
}

// The hero's fall pays every so many kills; the battle is saved after the books,
// without the killed hero and without entries under removal.
TEST_F(UnitRemovalTest, AKillRewardPaysAndSavesTheBattleAsItStands) {
    battle().set(18, encode(1));
    battle().set(19, encode(0));
    sysinfo.numbers->makeNumber(sparr, sysinfo, img, "shopstagezunum", "uistage");
    const double before = decode(sysinfo.playerData.get(0).get(6));
    remove(0, 0, 1);  // a monster still on its way out
    remove(1, 0);
    EXPECT_EQ(decode(sysinfo.playerData.get(0).get(6)), before + 1);
    EXPECT_EQ(decode(store().data().get("playdata").get(0).get(6)), before + 1);
    const double countdown = decode(battle().get(18));
    EXPECT_GE(countdown, 8);
    EXPECT_LE(countdown, 12);
    EXPECT_EQ(battle().get(10), core::Value(1)) << "an absent kill count counts as 0";
    EXPECT_EQ(decode(battle().get(12)), 3);
    EXPECT_EQ(decode(battle().get(9)), 0);

    const core::Value saved = store().data().get("gamedata");
    ASSERT_TRUE(saved.isArray());
    EXPECT_TRUE(saved.get(1).get(0).isUndefined()) << "the killed hero is not saved alive";
    EXPECT_TRUE(saved.get(0).get(0).isUndefined()) << "-1 is saved as a hole";
    EXPECT_TRUE(saved.get(0).get(1).isArray());
    EXPECT_EQ(saved.get(2).get(10), core::Value(1));
    EXPECT_EQ(sysinfo.runState.get(0).get(0), core::Value(-1)) << "the running battle keeps its -1";
    // The popups on the field and the coin flying to the top bar.
    EXPECT_EQ(sparr.at("effectstage").numChildren() > 0, true);
    const int flying = sparr.at("uistage").numChildren();
    frames(61);
    EXPECT_EQ(sparr.at("uistage").numChildren(), flying - 1);
    EXPECT_EQ(count(sounds(), "res/sound/get.mp3"), 1);
    const auto& digits = *img.glyphs("shopstagezunum");
    std::string shown;
    for (const auto& glyph : digits) shown += glyph->visible() ? glyph->textureName() : "";
    std::string expected;
    for (char digit : std::to_string(static_cast<int>(before + 1))) expected += std::string("num") + digit + "w";
    EXPECT_EQ(shown, expected) << "the shop's readout shows the new balance when the coin arrives";
}

TEST_F(UnitRemovalTest, TheKillRewardCountsDownHoldsAndStaysOffWhenSettled) {
    struct Case {
        core::Value countdown, gate;  // undefined: no reward in this battle
        bool battleOver;
        double countdownAfter;
        bool paid;
    };
    const Case cases[] = {{3, 0, false, 2, false},
                          {1, 2, false, 0, false},
                          {core::Value(), core::Value(), false, -1, false},
                          {1, 0, true, 1, false}};
    for (const Case& c : cases) {
        SetUp();
        if (c.countdown.isNumber()) battle().set(18, encode(c.countdown.toNumber()));
        if (c.gate.isNumber()) battle().set(19, encode(c.gate.toNumber()));
        sysinfo.battleFlow->battleOver = c.battleOver;
        const double before = decode(sysinfo.playerData.get(0).get(6));
        remove(1, 0);
        EXPECT_EQ(decode(sysinfo.playerData.get(0).get(6)), before + (c.paid ? 1 : 0));
        if (c.countdownAfter >= 0) {
            EXPECT_EQ(decode(battle().get(18)), c.countdownAfter);
        }
        EXPECT_FALSE(store().data().get("gamedata").isDefined());
    }
}

}  // namespace
}  // namespace game::test
