/*
 * Exercises submitProgress, which hands the kill total and earned achievements to the platform
 * through keys of the main store. The score is written during the call, while the achievements
 * follow from an enter-frame handler on the stage layer at frames 5, 10, 15 and 20, after which
 * the handler is gone. The tests play the platform's part: they advance frames and clear
 * achieupdata when they find it raised. Conditions are read from the working player data at the
 * time of the call.
 */
#include "screens/progress/ResultScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "basedata/RuleConstants.h"
#include "tables/SpArr.h"
#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Stage.h"
#include "tables/BattleFlow.h"
#include "turns/BattleParts.h"

using core::Value;
using L = game::PlayerDataLayout;

namespace {

// The keys the hand-over may write: three for the score and two for an achievement. Off the target
// none of them may even exist.
const char* const kMailboxKeys[] = {"scorenum", "scoreid", "scoreupdata", "achieid", "achieupdata"};

// A started game with its "stage" layer on the scene's stage, and the result screen
// that the battle flow holds from its creation.
class ResultScreenTest : public game::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        startGame();
        // submit goes through battleFlow, so the flow must exist first; the layer hangs under root
        // because the tests advance frames there.
        sysinfo.battleFlow = game::BattleParts::newFlow();
        root->addChild(layer);
        spArr.set("stage", layer);
        store().data()["addnum"] = 37;
    }

    void setTarget(int target) { store().data()["state"] = target; }
    void submit() { sysinfo.battleFlow->resultScreen->submitProgress(sysinfo, spArr); }
    bool handlerHooked() const { return layer->hasEventListener(platform::event::EnterFrame); }

    // Runs frames as the platform services poll them: each request is taken (and its
    // flag cleared) within the frame it was raised. Gives (frame, achievement) pairs.
    std::vector<std::pair<int, std::string>> takeAchievements(int frames) {
        std::vector<std::pair<int, std::string>> taken;
        // Counting starts at 1 with each call, so the frame numbers are relative to this call and
        // not to submit.
        for (int frame = 1; frame <= frames; ++frame) {
            root->advanceFrame();
            if (store().data().get("achieupdata").isTruthy()) {
                taken.emplace_back(frame, store().data().get("achieid").asText());
                store().data()["achieupdata"] = false;
            }
        }
        return taken;
    }

    Value working(int subArray) { return sysinfo.playerData.get(subArray); }
    // Ownership is the mere presence of an entry, so level 0 is enough: the monsters named in
    // mobOrder plus bosses 0 to 5.
    void ownEveryUnit() {
        for (std::size_t i = 0; i < sysinfo.data->mobOrder.length(); ++i) {
            working(L::monsters).set(sysinfo.data->mobOrder.get(i), Value::array({encode(0), encode(0)}));
        }
        for (int boss = 0; boss < 6; ++boss) working(L::bosses).set(boss, Value::array({encode(0)}));
    }
    void maxEveryRelic() {
        for (int relic = 0; relic < L::relics; ++relic) {
            // Levels are stored encoded, so the plain maximum from the rule table has to be
            // encoded before it is written.
            working(L::relicLevels).set(relic, encode(game::rule::relicMaxLevels[static_cast<std::size_t>(relic)]));
        }
    }
    void meetEveryCondition() {
        // Floor 29 and a single encounter star are enough for the first two achievements; the star
        // may be on encounter 0, 3 or 17 in these tests.
        working(L::storyStates).set(29, 3);
        working(L::encounterStars).set(0, 1);
        ownEveryUnit();
        maxEveryRelic();
    }

    std::shared_ptr<platform::Stage> root = std::make_shared<platform::Stage>(540, 960);
    std::shared_ptr<platform::Container> layer = std::make_shared<platform::Container>();
    game::SpArr spArr;
};

TEST_F(ResultScreenTest, OffTheLeaderboardTargetNothingIsWrittenOrHooked) {
    for (int target : {0, 2}) {
        SCOPED_TRACE("target " + std::to_string(target));
        setTarget(target);
        // With everything earned, only the target can hold the hand-over back; 25 frames reach
        // past the last slot at frame 20.
        meetEveryCondition();
        submit();
        EXPECT_FALSE(handlerHooked());
        EXPECT_TRUE(takeAchievements(25).empty());
        for (const char* key : kMailboxKeys) EXPECT_FALSE(store().data().has(key)) << key;
    }
}

TEST_F(ResultScreenTest, TheScoreGoesAtOnceAndTheAchievementsFiveFramesApart) {
    setTarget(1);
    meetEveryCondition();
    submit();
    EXPECT_EQ(store().data().get("scorenum"), Value(37));
    EXPECT_EQ(store().data().get("scoreid"), Value("ufdKilled"));
    EXPECT_EQ(store().data().get("scoreupdata"), Value(true));
    EXPECT_FALSE(store().data().has("achieupdata")) << "no achievement before the first frame";

    // The slots are fixed by achievement, so 30 frames must show one request at each and nothing
    // after 20.
    const std::vector<std::pair<int, std::string>> expected = {
        {5, "allstory"}, {10, "allencounter"}, {15, "allunit"}, {20, "allcollection"}};
    EXPECT_EQ(takeAchievements(30), expected);
    EXPECT_FALSE(handlerHooked());
    auto next = openStores();
    EXPECT_FALSE(next->open(kMainStore).data().has("scoreupdata")) << "the hand-over does not flush";
}

TEST_F(ResultScreenTest, WithNothingEarnedTheScoreStillGoesAndTheHandlerEndsAtFrameTwenty) {
    setTarget(1);
    submit();
    EXPECT_EQ(store().data().get("scoreupdata"), Value(true));
    // Empty slots still take their time: the handler is hooked after 19 frames and unhooks on the
    // 20th.
    EXPECT_TRUE(takeAchievements(19).empty());
    EXPECT_TRUE(handlerHooked());
    EXPECT_TRUE(takeAchievements(1).empty());
    EXPECT_FALSE(handlerHooked());
}

TEST_F(ResultScreenTest, EachAchievementNeedsExactlyItsCondition) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::pair<int, std::string>> expected;
    };
    const auto onlyStory = std::vector<std::pair<int, std::string>>{{5, "allstory"}};
    const auto onlyEncounter = std::vector<std::pair<int, std::string>>{{10, "allencounter"}};
    const auto onlyUnits = std::vector<std::pair<int, std::string>>{{15, "allunit"}};
    const auto onlyRelics = std::vector<std::pair<int, std::string>>{{20, "allcollection"}};
    const std::vector<Case> cases = {
        {"floor 29 with one star", [&] { working(L::storyStates).set(29, 1); }, onlyStory},
        {"floor 29 open, never cleared", [&] { working(L::storyStates).set(29, 0); }, {}},
        {"floor 29 locked", [&] { working(L::storyStates).set(29, -1); }, {}},
        {"floor 28 with stars", [&] { working(L::storyStates).set(28, 3); }, {}},
        {"encounter 17 alone", [&] { working(L::encounterStars).set(17, 2); }, onlyEncounter},
        {"encounter 18 does not count", [&] { working(L::encounterStars).set(18, 3); }, {}},
        {"every unit", [&] { ownEveryUnit(); }, onlyUnits},
        {"monsters 18 and 19 are not needed",
         [&] {
             ownEveryUnit();
             working(L::monsters).set(18, Value());
             working(L::monsters).set(19, Value());
         },
         onlyUnits},
        {"one monster of the list missing",
         [&] {
             ownEveryUnit();
             working(L::monsters).set(sysinfo.data->mobOrder.get(16), Value());
         },
         {}},
        {"boss 5 missing",
         [&] {
             ownEveryUnit();
             working(L::bosses).set(5, Value());
         },
         {}},
        {"every relic at its maximum", [&] { maxEveryRelic(); }, onlyRelics},
        {"one relic below its maximum",
         [&] {
             maxEveryRelic();
             working(L::relicLevels).set(14, encode(game::rule::relicMaxLevels[14] - 1));
         },
         {}},
    };
    setTarget(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy of the saved data, so conditions arranged for the
        // case before do not carry over.
        sysinfo.playerData = sysinfo.data->deepCopy(saved());
        c.arrange();
        submit();
        // Twenty frames also let the handler run out, so it cannot report into the next case.
        EXPECT_EQ(takeAchievements(20), c.expected);
    }
}

TEST_F(ResultScreenTest, TheConditionsAreThoseOfTheMomentOfTheCall) {
    setTarget(1);
    submit();
    // Everything is earned too late for the first call, whose handler must still report nothing.
    meetEveryCondition();
    EXPECT_TRUE(takeAchievements(20).empty());
    submit();
    EXPECT_EQ(takeAchievements(20).size(), 4u) << "the next call sees the change";
}

TEST_F(ResultScreenTest, CallsCloseTogetherRunSideBySide) {
    setTarget(1);
    working(L::storyStates).set(29, 1);
    working(L::encounterStars).set(3, 1);
    submit();
    const auto first = takeAchievements(3);
    store().data()["addnum"] = 40;
    submit();
    EXPECT_EQ(store().data().get("scorenum"), Value(40)) << "every call sends the score again";
    // Frames count from after the first three. The first call's slots 5 and 10 come at 5 - 3 = 2
    // and 10 - 3 = 7, the second call's at 5 and 10.
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "allstory"}, {5, "allstory"}, {7, "allencounter"}, {10, "allencounter"}};
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(takeAchievements(20), expected);
}

}  // namespace
