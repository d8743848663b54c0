/*
 * Runs a whole game frame by frame and checks how the platform services answer the requests it
 * leaves as keys in its main store. A test writes a request such as mgshow at 0, lets frames pass,
 * then reads the answering keys, the second currency and, where saving matters, the copy on disk.
 * Adverts, scores, achievements and the leaderboard all follow this pattern. Where a state is
 * seeded, that is done before boot and with the same number that boot is given.
 */
#include "services/PlatformServices.h"

#include <gtest/gtest.h>

#include "basedata/BaseDataBoss.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "support/RunningGame.h"

namespace game::test {
namespace {

using core::Value;

class PlatformServicesTest : public RunningGame {
protected:
    PlatformServices& services() { return document->services(); }
    void set(const char* name, const Value& value) { store().data().set(name, value); }
    bool is(const char* name, const Value& value) { return key(name).strictEquals(value); }
    // The balance is read through the codec and not taken raw from the player data, so two
    // readings can be subtracted to give the amount gained between them.
    double secondCurrency() { return sysinfo().codec->ButtontoUse(sysinfo().playerData.get(0).get(6)); }
    platform::Store& records() { return host().app().stores().open(PlatformServices::kRecordsStore); }
};

TEST_F(PlatformServicesTest, TheWebBuildStartsNoServiceAndTouchesNoKey) {
    seed(kMain, "state", Value(2));
    boot(2);
    set("mgshow", Value(0));
    // Runs past the readiness delay, so a service that had been started would have had time to
    // change mgshow.
    frames(PlatformServices::kReadinessFrames + 5);
    EXPECT_TRUE(is("mgshow", Value(0)));
    EXPECT_FALSE(key("OOo").isDefined());
    EXPECT_FALSE(services().showingAdvert());
}

TEST_F(PlatformServicesTest, InterstitialsAreReadyAfterTheirTestAndServeARequestForOneFrameAfterIt) {
    boot(0);
    EXPECT_TRUE(is("ready", Value(1)));
    // One frame beyond the delay, ready drops from 1 to 0: here 0 means that an advert is loaded
    // and 1 that none is.
    frames(PlatformServices::kReadinessFrames + 1);
    EXPECT_TRUE(is("ready", Value(0))) << "the readiness test finds an advert loaded";
    set("mgshow", Value(0));
    // Must be read before the next frame, because the request and its gift are both settled within
    // that frame.
    const double gems = secondCurrency();
    frames(1);
    EXPECT_TRUE(is("mgshow", Value(1)));
    EXPECT_TRUE(is("ready", Value(1)));
    // The interstitial's outcome (2) is taken by the game in the same frame: a small
    // gift, and the outcome marked handled (1).
    EXPECT_TRUE(is("OOo", Value(1)));
    EXPECT_GE(secondCurrency() - gems, 1);
    EXPECT_TRUE(services().showingAdvert());

    // The advert covers the game: a tap goes to it, not to the title below.
    const int logoTouches = sysinfo().data->basedataboss->count;
    // The count is compared with its value just before the tap, so touches made earlier do not
    // matter.
    tap("logo");
    EXPECT_EQ(sysinfo().data->basedataboss->count, logoTouches);
    frames(PlatformServices::kAdvertFrames);
    EXPECT_FALSE(services().showingAdvert());
    EXPECT_TRUE(is("OOo", Value(1))) << "an interstitial pays nothing more";
    // Measured from the balance before the request, so the limit covers the gift already given and
    // whatever is added while the advert runs.
    EXPECT_LE(secondCurrency() - gems, 2);
}

TEST_F(PlatformServicesTest, ARewardedVideoPaysOnlyOnceItHasRunToItsEnd) {
    seed(kMain, "state", Value(1));
    boot(1);
    EXPECT_TRUE(onDisk(kMain, "OOo").strictEquals(Value(1))) << "set up with a flush";
    EXPECT_TRUE(is("ready", Value(0))) << "the first readiness test runs on the first frame";
    set("mgshow", Value(0));
    frames(1);
    EXPECT_TRUE(services().showingAdvert());
    EXPECT_TRUE(onDisk(kMain, "OOo").strictEquals(Value(1)));
    const double gems = secondCurrency();
    // With the frame that served the request, kAdvertFrames - 1 frames have now run, one short of
    // the full length. The two frames run below carry the advert over its end.
    frames(PlatformServices::kAdvertFrames - 2);
    EXPECT_TRUE(is("OOo", Value(1))) << "no reward before the end";
    EXPECT_EQ(secondCurrency(), gems);
    frames(2);
    EXPECT_FALSE(services().showingAdvert());
    // The reward (0) is taken by the game at once: the full gift, saved, and the
    // outcome marked handled (1).
    EXPECT_GE(secondCurrency() - gems, 3);
    EXPECT_TRUE(onDisk(kMain, "OOo").strictEquals(Value(1)));
    EXPECT_TRUE(is("ready", Value(1)));
}

TEST_F(PlatformServicesTest, ScoresAndAchievementsAreKeptLocallyAndTheLeaderboardShowsThem) {
    seed(kMain, "state", Value(1));
    boot(1);
    frames(1);
    EXPECT_TRUE(is("scoreupdata", Value(false))) << "the start-up's own request is taken at once";
    // One score sent in, and the best that the records must hold afterwards.
    struct Request {
        int score;
        int best;
    };
    // The scores 7, 3 and 12 must leave 7, 7 and 12: the 3 does not lower the record, yet its
    // request flag is cleared like the others.
    for (const Request r : {Request{7, 7}, Request{3, 7}, Request{12, 12}}) {
        set("scorenum", Value(r.score));
        set("scoreid", Value("ufdKilled"));
        set("scoreupdata", Value(true));
        frames(1);
        EXPECT_TRUE(is("scoreupdata", Value(false)));
        EXPECT_TRUE(records().data().get("ufdKilled").strictEquals(Value(r.best))) << r.score;
    }
    set("achieid", Value("allstory"));
    set("achieupdata", Value(true));
    frames(1);
    EXPECT_TRUE(is("achieupdata", Value(false)));
    EXPECT_TRUE(records().data().get("allstory").strictEquals(Value(true)));
    set("achieid", Value("madeup"));
    set("achieupdata", Value(true));
    frames(1);
    EXPECT_FALSE(records().data().get("madeup").isDefined()) << "only the game's four achievements are kept";

    set("showleader", Value(true));
    frames(1);
    EXPECT_TRUE(onDisk(kMain, "showleader").strictEquals(Value(false)));
    EXPECT_TRUE(services().showingLeaderboard());
    touchAt(270, 480);
    EXPECT_FALSE(services().showingLeaderboard());
}

}  // namespace
}  // namespace game::test
