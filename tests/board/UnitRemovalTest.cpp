#include "board/UnitRemoval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "data/PlayerDataLayout.h"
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
        put(UnitKind::building, building(100, "build011"));
        put(UnitKind::building, building(101, "build002"));
        put(UnitKind::mob, monster(37));
        put(UnitKind::mob, monster(38, {{S::texture, "mob023"}, {S::graveBuilding, 16}, {S::boss, true}, {S::worth, 10}}));
        put(UnitKind::hero, unit(60, {{S::texture, "mob104"}, {S::hp, 4}, {S::maxHp, 4}, {S::attack, 2}, {S::range, 1}, {S::worth, 3}}));
        put(UnitKind::heroBuilding, building(300, "build010"));
        put(UnitKind::heroBuilding, building(301, "build010"));
        battle().set(BR::watchedBuilding, core::Value::array({true, 1}));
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
    remove(UnitKind::mob, 0, 0.5);
    EXPECT_EQ(entry(UnitKind::mob, 0), core::Value(-1));
    EXPECT_FALSE(board().mobSites.contains(37));
    EXPECT_TRUE(board().mobSites.contains(38));
    EXPECT_EQ(sparr.get("mobstage0")->parent(), &sparr.at("Peoplestage"));
    EXPECT_EQ(decode(battle().get(BR::playerPower)), 10);
    EXPECT_EQ(decode(battle().get(BR::lostPower)), 4) << "an absent loss counts as 0";
    EXPECT_EQ(board().firstFreeIndex(sysinfo, UnitKind::mob), 2) << "an entry under removal is not handed out";
    frames(29);
    EXPECT_EQ(entry(UnitKind::mob, 0), core::Value(-1));
    frames(2);
    EXPECT_TRUE(entry(UnitKind::mob, 0).isUndefined());
    EXPECT_EQ(sparr.get("mobstage0")->parent(), nullptr);
    EXPECT_EQ(sparr.get("mobinfostage0")->parent(), nullptr);
    EXPECT_EQ(sparr.get("mobstage0")->numChildren(), 0) << "emptied as well as taken off";
    EXPECT_EQ(board().firstFreeIndex(sysinfo, UnitKind::mob), 0);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(UnitRemovalTest, ADelayOfZeroWaitsForTheNextAdvance) {
    remove(UnitKind::mob, 0, 0);
    EXPECT_EQ(sparr.get("mobstage0")->parent(), &sparr.at("Peoplestage"));
    frames(1);
    EXPECT_EQ(sparr.get("mobstage0")->parent(), nullptr);
}

TEST_F(UnitRemovalTest, TheBossLeavesAGraveOnStoryFloorsOnly) {
    remove(UnitKind::mob, 1);
    ASSERT_TRUE(entry(UnitKind::grave, 0).isArray());
    EXPECT_EQ(entry(UnitKind::grave, 0).get("site"), core::Value(38));
    EXPECT_EQ(entry(UnitKind::grave, 0).get(S::texture), core::Value("build016"));
    EXPECT_TRUE(board().deadHeroSites.contains(38));
    EXPECT_FALSE(sparr.has("deadherostage0")) << "placed only when the blow lands";
    frames(16);
    EXPECT_TRUE(sparr.has("deadherostage0"));

    // On a challenge level: no grave, and the free-monster counter only drops for
    // monsters that leave none, never below its floor.
    for (const auto& [index, before, after] : {std::tuple{1, 3, 3}, std::tuple{0, 3, 2}, std::tuple{0, 0, 0}}) {
        SetUp();
        battle().set(BR::levelCode, 2001);
        battle().set(BR::freeMonsters, encode(before));
        remove(UnitKind::mob, index);
        EXPECT_TRUE(entry(UnitKind::grave, 0).isUndefined());
        EXPECT_EQ(decode(battle().get(BR::freeMonsters)), after) << index << " " << before;
    }
}

TEST_F(UnitRemovalTest, AFallenBuildingLeavesARuinAndTheBattleGoesOn) {
    remove(UnitKind::building, 1);
    ASSERT_TRUE(entry(UnitKind::neutral, 0).isArray());
    EXPECT_EQ(entry(UnitKind::neutral, 0).get("site"), core::Value(101));
    const int ground = sysinfo.runState.get(RS::tiles).get(101).toNumber();
    EXPECT_GE(ground, Ground::neutral);
    EXPECT_LE(ground, Ground::neutral + 4);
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
        entry(UnitKind::building, 1).set(S::texture, texture);
        remove(UnitKind::building, 1);
        EXPECT_TRUE(entry(UnitKind::neutral, 0).isUndefined()) << texture;
        EXPECT_EQ(sysinfo.runState.get(RS::tiles).get(101), core::Value(Ground::player)) << texture;
        frames(16);
        EXPECT_EQ(count(sounds(), "res/sound/atk9.mp3"), 1) << texture;
    }
}

TEST_F(UnitRemovalTest, TheCoreFallsAndTheBattleIsLost) {
    remove(UnitKind::building, 0);
    EXPECT_TRUE(entry(UnitKind::neutral, 0).isUndefined()) << "the core leaves no ruin";
    EXPECT_FALSE(settled());
    frames(16);
    EXPECT_TRUE(settled());
    EXPECT_FALSE(won());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(UnitRemovalTest, TheLastHeroBuildingFallsAndTheBattleIsWon) {
    remove(UnitKind::heroBuilding, 1);
    frames(16);
    EXPECT_FALSE(settled());
    EXPECT_EQ(battle().get(BR::watchedBuilding), core::Value::array({false, -1})) << "the watched building fell";
    EXPECT_TRUE(sparr.has("neutralbuildingstage0"));
    remove(UnitKind::heroBuilding, 0);
    EXPECT_TRUE(entry(UnitKind::neutral, 1).isArray()) << "its ruin is in the run state";
    frames(16);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(won());
    EXPECT_FALSE(sparr.has("neutralbuildingstage1")) << "but not placed";
    EXPECT_EQ(count(sounds(), "res/sound/atk9.mp3"), 1);
}

// Two falls within one delay: the battle is settled by the first, once.
TEST_F(UnitRemovalTest, ABattleIsSettledOnce) {
    remove(UnitKind::heroBuilding, 0, 0.2);
    remove(UnitKind::heroBuilding, 1, 0.2);
    remove(UnitKind::building, 0, 0.3);
    frames(13);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(won());
    frames(10);
    EXPECT_TRUE(won()) << "a defeat after the victory changes nothing";
}

TEST_F(UnitRemovalTest, AReplacedBuildingMakesWayForItsSuccessor) {
    entry(UnitKind::building, 0).set(S::successor, 2);
    remove(UnitKind::building, 0, 0, true);
    ASSERT_TRUE(entry(UnitKind::building, 2).isArray());
    EXPECT_EQ(entry(UnitKind::building, 2).get("site"), core::Value(100));
    EXPECT_EQ(entry(UnitKind::building, 2).get(S::texture), core::Value("build002"));
    EXPECT_EQ(board().buildingSites.at(100), 2);
    frames(1);
    EXPECT_TRUE(sparr.has("buildingstage2"));
    EXPECT_FALSE(settled()) << "no end test for a replacement, even of the core";
    EXPECT_TRUE(entry(UnitKind::neutral, 0).isUndefined());
    for (const core::Value& none : {core::Value(-1), core::Value()}) {
        SetUp();
        entry(UnitKind::building, 1).set(S::successor, none);
        remove(UnitKind::building, 1, 0, true);
        EXPECT_TRUE(entry(UnitKind::building, 2).isUndefined());
    }
}

TEST_F(UnitRemovalTest, TheHooksMayKeepAUnitUnlessTheRemovalIsForced) {
    auto hooks = std::make_shared<KeepingHooks>();
    sysinfo.battleFlow->unitHooks = hooks;
    remove(UnitKind::hero, 0, 0.4);
    ASSERT_EQ(hooks->asked.size(), 1u);
    EXPECT_EQ(hooks->asked[0].tile, 60);
    EXPECT_EQ(hooks->asked[0].count, 0.4);
    EXPECT_TRUE(entry(UnitKind::hero, 0).isArray());
    EXPECT_EQ(decode(battle().get(BR::heroPower)), 3);
    remove(UnitKind::building, 1);
    remove(UnitKind::hero, 0, 0, false, true);
    EXPECT_EQ(hooks->asked.size(), 1u) << "buildings and forced removals are not asked";
    EXPECT_EQ(entry(UnitKind::hero, 0), core::Value(-1));
}

// Only records are removed: the error is reported before anything is written.
TEST_F(UnitRemovalTest, AnEntryThatIsNoUnitIsReportedAndLeftAlone) {
    remove(UnitKind::mob, 0);
    const core::Value before = sysinfo.data->deepCopy(sysinfo.runState);
    remove(UnitKind::mob, 0);  // -1: already under way
    remove(UnitKind::mob, 7);  // past the end
    EXPECT_EQ(sysinfo.runState, before);
    EXPECT_NE(errorLog().find("mob0"), std::string::npos);
    EXPECT_NE(errorLog().find("mob7"), std::string::npos);
    frames(20);
    EXPECT_EQ(sparr.get("mobstage0")->parent(), nullptr);
    EXPECT_EQ(sparr.get("mobstage1")->parent(), &sparr.at("Peoplestage")) << "one deferred step ran, no more";
}

TEST_F(UnitRemovalTest, ARemovalOfABattleThatIsGoneDoesNothingLater) {
    remove(UnitKind::mob, 0, 0.2);
    ++sysinfo.battleFlow->battleGeneration;
    put(UnitKind::mob, monster(50), 0);  // the new battle's unit under the same index
    frames(20);
    EXPECT_TRUE(entry(UnitKind::mob, 0).isArray());
    EXPECT_EQ(sparr.get("mobstage0")->parent(), &sparr.at("Peoplestage"));
}

// The hero's fall pays every so many kills; the battle is saved after the books,
// without the killed hero and without entries under removal.
TEST_F(UnitRemovalTest, AKillRewardPaysAndSavesTheBattleAsItStands) {
    battle().set(BR::rewardCountdown, encode(1));
    battle().set(BR::rewardGate, encode(0));
    sysinfo.numbers->makeNumber(sparr, sysinfo, img, "shopstagezunum", "uistage");
    const double before = decode(sysinfo.playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency));
    remove(UnitKind::mob, 0, 1);  // a monster still on its way out
    remove(UnitKind::hero, 0);
    EXPECT_EQ(decode(sysinfo.playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency)), before + 1);
    EXPECT_EQ(decode(store().data().get("playdata").get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency)), before + 1);
    const double countdown = decode(battle().get(BR::rewardCountdown));
    EXPECT_GE(countdown, 8);
    EXPECT_LE(countdown, 12);
    EXPECT_EQ(battle().get(BR::heroesKilled), core::Value(1)) << "an absent kill count counts as 0";
    EXPECT_EQ(decode(battle().get(BR::killedPower)), 3);
    EXPECT_EQ(decode(battle().get(BR::heroPower)), 0);

    const core::Value saved = store().data().get("gamedata");
    ASSERT_TRUE(saved.isArray());
    EXPECT_TRUE(saved.get(UnitKind::hero).get(0).isUndefined()) << "the killed hero is not saved alive";
    EXPECT_TRUE(saved.get(UnitKind::mob).get(0).isUndefined()) << "-1 is saved as a hole";
    EXPECT_TRUE(saved.get(UnitKind::mob).get(1).isArray());
    EXPECT_EQ(saved.get(RS::record).get(BR::heroesKilled), core::Value(1));
    EXPECT_EQ(sysinfo.runState.get(UnitKind::mob).get(0), core::Value(-1)) << "the running battle keeps its -1";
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
        if (c.countdown.isNumber()) battle().set(BR::rewardCountdown, encode(c.countdown.toNumber()));
        if (c.gate.isNumber()) battle().set(BR::rewardGate, encode(c.gate.toNumber()));
        sysinfo.battleFlow->battleOver = c.battleOver;
        const double before = decode(sysinfo.playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency));
        remove(UnitKind::hero, 0);
        EXPECT_EQ(decode(sysinfo.playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency)), before + (c.paid ? 1 : 0));
        if (c.countdownAfter >= 0) {
            EXPECT_EQ(decode(battle().get(BR::rewardCountdown)), c.countdownAfter);
        }
        EXPECT_FALSE(store().data().get("gamedata").isDefined());
    }
}

}  // namespace
}  // namespace game::test
