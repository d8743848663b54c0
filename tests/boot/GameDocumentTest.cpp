/*
 * Checks what the first frames of a start read from and write to the main store, from the discard
 * of old saves to the defaults and the keys set on every start. The discard rule is called
 * directly; the other tests put settings and seeded keys in place before start, because the
 * document acts on them while its frames run. There key reads the store in memory, while onDisk
 * shows that a value was also flushed.
 */
#include "boot/GameDocument.h"

#include <gtest/gtest.h>

#include <tuple>

#include "audio/MusicPlayer.h"
#include "boot/BootFixture.h"
#include "support/FirstStartDefaults.h"

namespace game::test {
namespace {

using core::Value;

struct DiscardCase {
    const char* label;
    Value bigv;
    bool discarded;
};

TEST(DiscardTest, SavesOlderThanR29AndTheR100TestBuildAreDiscarded) {
    // The rule takes out one r, reads the rest as a number and discards what is below 29, with
    // r100 singled out. So "2r8" becomes 28 and is dropped, while "rr20" leaves r20, which is no
    // number and does not count as old.
    const DiscardCase cases[] = {
        {"absent", Value(), false},
        {"null", Value::null(), false},
        {"r100, the test build's saves", "r100", true},
        {"r28", "r28", true},
        {"r29", "r29", false},
        {"r115, the version of this game", "r115", false},
        {"28 without an r", "28", true},
        {"the empty text reads as 0", "", true},
        {"rr20: the remainder r20 is no number", "rr20", false},
        {"white space around the number", " r 28 ", true},
        {"only the first r goes", "2r8", true},
        {"a fraction below 29", "r28.5", true},
        {"an upper-case R is no r", "R28", false},
        {"the comparison is numeric, not of texts", "r100000", false},
    };
    for (const DiscardCase& c : cases) {
        EXPECT_EQ(GameDocument::isDiscarded(c.bigv), c.discarded) << c.label;
    }
}

using LanguageCase = std::pair<const char*, const char*>;  // device language, text language

class FirstStartLanguage : public BootFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FirstStartLanguage, PicksTheTextLanguageFromTheDevice) {
    // The device language has to be set before start, which finds no chn in the fresh store and
    // picks one.
    settings.language = GetParam().first;
    start();
    runToStart();
    EXPECT_EQ(key("chn"), Value(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstStartLanguage,
                         ::testing::Values(std::pair{"zh-TW", "chn"}, std::pair{"zh-CN", "chn"},
                                           std::pair{"en", "eng"}, std::pair{"fr-FR", "eng"},
                                           std::pair{"ja", "eng"}));

class GameDocumentStart : public BootFixture {};

TEST_F(GameDocumentStart, NothingIsWrittenBeforeThe45thFrame) {
    start();
    // One frame short of the start there is neither a key nor a root, though the device is already
    // kept awake; the single frame after that brings both.
    frames(GameDocument::kFramesBeforeStart - 1);
    EXPECT_FALSE(key("fwidth").isDefined());
    EXPECT_FALSE(root());
    EXPECT_TRUE(host().device().keptAwake());
    frames(1);
    EXPECT_EQ(key("fwidth"), Value(540));
    EXPECT_TRUE(root());
}

TEST_F(GameDocumentStart, AFirstStartWritesEveryDefaultAndTheKeysOfEveryStart) {
    start();
    runToStart();
    for (const auto& [name, value] : FirstStartDefaults::entries()) {
        EXPECT_EQ(onDisk(kMain, name.c_str()), value) << name;
    }
    for (const char* flag : GameDocument::kHintFlags) EXPECT_EQ(onDisk(kMain, flag), Value(true)) << flag;
    // A first start must leave rel absent, since a 0 there asks for a restart.
    EXPECT_FALSE(key("rel").isDefined());
}

TEST_F(GameDocumentStart, TheScaleIsTheExactQuotientAndStaysAReal) {
    settings.width = 720;
    start();
    runToStart();
    // 720 / 360 is the whole number 2 and must still be stored as a real; 750 / 360 is 2.0833...
    // and is not rounded. The second start overwrites the t that the first one saved.
    EXPECT_TRUE(key("t").isReal());
    EXPECT_EQ(key("t").asReal(), 2.0);
    stop();
    settings.width = 750;
    start();
    runToStart();
    EXPECT_DOUBLE_EQ(key("t").asReal(), 750.0 / 360.0);
}

TEST_F(GameDocumentStart, APresentValueIsNeverChangedButTheKeysOfEveryStartAre) {
    settings.language = "zh-CN";
    // An overwritten value would show here: chn is eng although the device's zh-CN would pick chn,
    // and addnum is 42 where the default is 0.
    const std::pair<const char*, Value> kept[] = {
        {"chn", "eng"},         {"othersoundoff", true}, {"actioneffectoff", true}, {"addr", true},
        {"version", 3},         {"andoff", true},        {"versiontestnum", 9},     {"addnum", 42},
        {"firstteach0", false}, {"songskill", false},
    };
    for (const auto& [name, value] : kept) seed(kMain, name, value);
    seed(kMain, "soundoff", Value::null());  // null counts as missing
    const std::pair<const char*, Value> everyStart[] = {
        {"state", 0}, {"lose", false},   {"complete", false},  {"bgm", 0},
        {"ready", 1}, {"loadgct", false}, {"battlestop", false},
    };
    // 7 is none of the expected values, so a key that was not reset would be caught.
    for (const auto& [name, value] : everyStart) seed(kMain, name, Value(7));
    start();
    runToStart();
    for (const auto& [name, value] : kept) EXPECT_EQ(key(name), value) << name;
    EXPECT_EQ(key("soundoff"), Value(false));
    // firstteach0 is present, so the other hint flags are not filled in.
    EXPECT_FALSE(key("firstteach5").isDefined());
    for (const auto& [name, value] : everyStart) EXPECT_EQ(key(name), value) << name;
}

TEST_F(GameDocumentStart, ASettingOfTheWrongFormIsBackAtItsDefaultAndReported) {
    // Each row holds the name, the bad value seeded and the default expected. Form and range both
    // count: 1 is not taken for a boolean, and -40 is a number but no valid addnum.
    const std::tuple<const char*, Value, Value> cases[] = {
        {"chn", "klingon", "eng"},   {"soundoff", "yes", false},
        {"othersoundoff", 1, false}, {"andoff", Value::array(), false}, {"version", "x", 0},
        {"addnum", -40, 0},          {"versiontestnum", Value::object(), 5},
    };
    for (const auto& [name, bad, fallback] : cases) seed(kMain, name, bad);
    seed(kMain, "actioneffectoff", true);  // of the right form: kept
    start();
    runToStart();
    for (const auto& [name, bad, fallback] : cases) {
        EXPECT_EQ(key(name), fallback) << name;
        EXPECT_NE(errorLog().find(std::string("the setting ") + name + " held "), std::string::npos) << name;
    }
    EXPECT_EQ(key("actioneffectoff"), Value(true));
}

TEST_F(GameDocumentStart, ADiscardDropsTheSavesAndResetsTheHintsAlone) {
    // r28 reads as 28, below 29, so the discard applies. A hint flag seeded as false would survive
    // an ordinary start; here the flags go back to true, while chn and addnum stay.
    seed(kMain, "bigv", "r28");
    seed(kMain, "playdata", markedPlayerData());
    seedJson(kMain, "gamedata", "[1, 2]");
    seed(kMain, "chn", "chn");
    seed(kMain, "addnum", 12);
    seed(kMain, "firstteach0", false);
    seed(kMain, "songskill", false);
    start();
    runToStart();
    EXPECT_FALSE(key("gamedata").isDefined());
    for (const char* flag : GameDocument::kHintFlags) EXPECT_EQ(key(flag), Value(true)) << flag;
    EXPECT_EQ(key("chn"), Value("chn"));
    EXPECT_EQ(key("addnum"), Value(12));
    EXPECT_EQ(key("lose"), Value(false));
    // No backup: the root made a new game, and wrote this game's save version.
    EXPECT_EQ(key("playdata").get(1).get(3), Value(-1));
    EXPECT_EQ(key("bigv"), Value("r115"));
}

TEST_F(GameDocumentStart, FocusChangesReachTheMusicAndTheStoreOnlyOnceTheSceneRuns) {
    start();
    // Ten frames are short of the start, so the loss of focus is neither passed to the music nor
    // written as lose.
    frames(10);
    host().app().setActive(false);
    EXPECT_TRUE(document->music().sound);
    EXPECT_FALSE(key("lose").isDefined());
    host().app().setActive(true);
    runToStart();

    host().app().setActive(false);
    EXPECT_FALSE(document->music().sound);
    for (bool changed : document->music().focusChanged) EXPECT_TRUE(changed);
    EXPECT_EQ(onDisk(kMain, "lose"), Value(true));

    // The flags are still set from the loss of focus; without clearing them the check after the
    // return would prove nothing.
    document->music().focusChanged.fill(false);
    host().app().setActive(true);
    EXPECT_TRUE(document->music().sound);
    for (bool changed : document->music().focusChanged) EXPECT_TRUE(changed);
    EXPECT_EQ(onDisk(kMain, "lose"), Value(false));
}

TEST_F(GameDocumentStart, TheWebBuildKeepsItsOwnMainStore) {
    start(2);
    runToStart();
    // state is written on every start, so finding it in one store and not in the other shows which
    // one was used.
    EXPECT_EQ(store("UmbrafoldsysinfoWeb").data().get("state"), Value(2));
    EXPECT_FALSE(store(kMain).data().get("state").isDefined());
    EXPECT_EQ(&root()->store(), &store("UmbrafoldsysinfoWeb"));
}

}  // namespace
}  // namespace game::test
