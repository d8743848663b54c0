/*
 * Boots the whole game on a headless host and checks what GameRoot does from its creation on:
 * choosing the player data, passing its boot stages, keeping the backup store up to date,
 * restarting and handling the back key. Tests seed the stores before start, then run frames to one
 * of two points: runToStart stops when the root has just been made, with the player data already
 * chosen, and runToReady goes on until the scene runs. Entry 3 of list 1 of the player data serves
 * as a mark that tells copies apart: 2 in markedPlayerData, -1 in a new game.
 */
#include "boot/GameRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "audio/MusicPlayer.h"
#include "boot/BootFixture.h"
#include "tables/ErrorReporter.h"
#include "boot/PlayerDataBackup.h"
#include "data/BigInt.h"
#include "data/PlayerDataCheck.h"
#include "platform/app/KeyCodes.h"
#include "platform/store/PosixFileSystem.h"
#include "platform/display/TextField.h"
#include "shop/Shop.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

using core::Value;
using Stage = GameRoot::BootStage;

// ---- Restoring the player data at start-up -------------------------------------------

struct RestoreCase {
    const char* label;
    const char* mainPlaydata;    // JSON; "" for none, "marked" for a full one
    const char* backupPlaydata;  // the same
    // Restored means that the backup's copy replaces the main store's and the saved gamedata is
    // dropped; Kept, that the main store's copy stays and gamedata with it; NewGame, that neither
    // copy is usable.
    enum { Restored, Kept, NewGame } outcome;
    // GoogleTest finds PrintTo by argument-dependent lookup and so prints a failing case by its
    // label instead of its raw bytes.
    friend void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.label; }
};

class PlayerDataAtStart : public BootFixture, public ::testing::WithParamInterface<RestoreCase> {
protected:
    Value playdataFor(const char* text) {
        if (std::string(text) == "marked") return markedPlayerData();
        return core::ValueJson::read(text);
    }
};

TEST_P(PlayerDataAtStart, RestoresFromTheBackupOnlyWhatTheMainStoreLost) {
    const RestoreCase& c = GetParam();
    // An empty text begins with its terminating null, so the dereferenced pointer is false and the
    // store gets no playdata at all, which is a different case from an empty list.
    const Value backup = *c.backupPlaydata ? playdataFor(c.backupPlaydata) : Value();
    if (*c.mainPlaydata) seed(kMain, "playdata", playdataFor(c.mainPlaydata));
    if (backup.isDefined()) seed(kBackup, "playdata", backup);
    seedJson(kMain, "gamedata", "{\"saved\": 1}");
    // Copied before the start, as the boot may replace or change the value in the store.
    const Value mine = key("playdata").deepCopy();
    start();
    runToStart();

    const Value now = key("playdata");
    switch (c.outcome) {
        case RestoreCase::Restored:
            EXPECT_EQ(onDisk(kMain, "playdata").get(1).get(3), Value(2)) << "flushed";
            EXPECT_FALSE(key("gamedata").isDefined());
            EXPECT_FALSE(onDisk(kMain, "gamedata").isDefined());
            EXPECT_FALSE(now.sameRef(store(kBackup).data().get("playdata")));
            break;
        case RestoreCase::Kept:
            EXPECT_EQ(now.get(1).get(3), Value(2));
            EXPECT_TRUE(key("gamedata").isDefined());
            break;
        case RestoreCase::NewGame:
            EXPECT_EQ(now.get(1).get(3), Value(-1));
            EXPECT_EQ(now.get(1).get(0), Value(0));
            break;
    }
    // The working copy is the saved one, never shared with it.
    EXPECT_EQ(root()->sysinfo.playerData, now);
    EXPECT_FALSE(root()->sysinfo.playerData.sameRef(now));
    EXPECT_EQ(root()->sysinfo.data->mobs.length(), 20u) << "derived";
    if (c.outcome == RestoreCase::Restored) {
        // A copy: changing the main store's leaves the backup's as it was.
        now[1].set(3, 3);
        EXPECT_EQ(store(kBackup).data().get("playdata").get(1).get(3), Value(2));
    }
    // A main store's player data that was there but unusable is kept, not lost.
    if (mine.isDefined() && std::string(c.mainPlaydata) != "marked") {
        EXPECT_EQ(key(PlayerDataBackup::kAsideKey), mine);
    } else {
        EXPECT_FALSE(key(PlayerDataBackup::kAsideKey).isDefined());
    }
}

// Test names may hold only letters, digits and underscores, so the cases are named by index and
// the labels are left to PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDataAtStart,
    ::testing::Values(RestoreCase{"main none, backup full", "", "marked", RestoreCase::Restored},
                      RestoreCase{"main without a first entry", "[]", "marked", RestoreCase::Restored},
                      RestoreCase{"main with a null first entry", "[null, [1]]", "marked", RestoreCase::Restored},
                      RestoreCase{"main full, backup anything", "marked", "[[1]]", RestoreCase::Kept},
                      RestoreCase{"backup without a first entry", "", "[]", RestoreCase::NewGame},
                      RestoreCase{"neither store", "", "", RestoreCase::NewGame}),
    [](const auto& info) { return std::to_string(info.index); });

class GameRootBoot : public BootFixture {};

TEST_F(GameRootBoot, AnUnusablePlayerDataWithoutBackupIsKeptAsideAndANewGameStarts) {
    // A number, a list whose second entry is no list, and an object in place of a list: three
    // shapes that cannot be used, and with no backup a new game has to follow.
    for (const char* bad : {"5", "[[1], 2]", "{\"0\": []}"}) {
        seedJson(kMain, "playdata", bad);
        start();
        runToReady();
        EXPECT_EQ(key(PlayerDataBackup::kAsideKey), core::ValueJson::read(bad)) << bad;
        EXPECT_EQ(onDisk(kMain, PlayerDataBackup::kAsideKey), core::ValueJson::read(bad)) << bad;
        EXPECT_EQ(key("playdata").get(1).get(0), Value(0)) << bad;
        EXPECT_TRUE(PlayerDataCheck(*root()->sysinfo.data, *root()->sysinfo.codec).isSound(key("playdata"))) << bad;
        EXPECT_NE(errorLog().find("is damaged; it is kept as"), std::string::npos) << bad;
        // The next round must find no saves, above all no aside copy from this one, so the folder
        // goes once the game has stopped.
        stop();
        std::filesystem::remove_all(folder);
    }
}

// Damaged player data in the main store, a good copy in the backup store: whatever
// the damage, the backup store never takes it, and its sound copy wins over the newer
// damaged one, mended or not, which is kept aside.
TEST_F(GameRootBoot, TheBackupStoresGoodCopySurvivesEveryKindOfDamage) {
    // TakeButton encodes a number the way the player data stores it, so the rows that use it are
    // wrong in range only, while the others are wrong in form.
    const BigInt codec;
    struct Row {
        const char* label;
        std::function<void(Value&)> damage;
    };
    const Row rows[] = {
        {"relic level below 0", [&](Value& p) { p[6].set(1, codec.TakeButton(-5)); }},
        {"skill level of 10^18", [&](Value& p) { p[4][0].set(0, codec.TakeButton(1e18)); }},
        {"story state a text", [](Value& p) { p[1].set(2, "won"); }},
        {"negative item count", [&](Value& p) { p[8].set(0, codec.TakeButton(-1)); }},
        {"currency an object", [](Value& p) { p[0].set(0, Value::object()); }},
        {"monsters a number", [](Value& p) { p.set(5, 12); }},
        {"relics a text", [](Value& p) { p.set(6, "none"); }},
        {"no list at all", [](Value& p) { p = Value("playdata"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Value damaged = markedPlayerData();
        damaged[1].set(3, 1);  // the main store's copy is newer than the backup's
        row.damage(damaged);
        seed(kMain, "playdata", damaged);
        seed(kBackup, "playdata", markedPlayerData());
        start();
        runToStart();  // the player data is chosen, checked and mirrored as the root is made
        // The check is built on the running root's data and codec, so all its uses come before
        // stop.
        const PlayerDataCheck check(*root()->sysinfo.data, *root()->sysinfo.codec);
        store(kBackup).close();  // the copy is written behind the game
        const Value backup = onDisk(kBackup, "playdata");
        EXPECT_TRUE(check.isSound(backup));
        EXPECT_TRUE(check.isSound(key("playdata")));
        EXPECT_EQ(key("playdata").get(1).get(3), Value(2)) << "restored";
        EXPECT_EQ(backup.get(1).get(3), Value(2)) << "left as it was";
        EXPECT_EQ(key(PlayerDataBackup::kAsideKey), damaged);
        EXPECT_NE(errorLog().find("saved player data in the main store: playdata"), std::string::npos);
        EXPECT_NE(errorLog().find("restored from the backup store"), std::string::npos);
        stop();
        std::filesystem::remove_all(folder);
    }
}

TEST_F(GameRootBoot, TheBackupFollowsTheSavedPlayerData) {
    start();
    runToReady();
    store(kBackup).close();  // the copy is written behind the game
    EXPECT_EQ(onDisk(kBackup, "playdata"), key("playdata"));
    // A battle settled: the result writes the saved copy and flushes.
    key("playdata")[1].set(0, 3);
    // flush puts the change into the main store's file, the frame after it lets the running game
    // pass the change on to the backup store, and close waits until that copy is written.
    store().flush();
    frames(1);
    store(kBackup).close();
    EXPECT_EQ(onDisk(kBackup, "playdata").get(1).get(0), Value(3));
    // An end-turn save in the background counts as a flush too, once it has landed.
    key("playdata")[1].set(0, 2);
    store().flushInBackground("gamedata", Value(1));
    // Closing the main store first makes the background write land; the backup store does not run
    // ahead of the main store's file.
    store().close();
    frames(1);
    store(kBackup).close();
    EXPECT_EQ(onDisk(kBackup, "playdata").get(1).get(0), Value(2));
}

// The disk under the main store's file refuses it; the backup store's still takes writes.
class MainFileRefused : public platform::PosixFileSystem {
public:
    bool refused = false;
    Handle openForWrite(const std::string& path) override {
        // Goes by the backup store's name followed by a dot and refuses every other path opened
        // for writing. The exception does not reach the game's caller: flush reports the refusal
        // by returning false.
        if (refused && path.find(std::string(GameRoot::kBackupStore) + ".") == std::string::npos) {
            throw platform::FileSystemError("the main store's file is refused");
        }
        return PosixFileSystem::openForWrite(path);
    }
};

TEST_F(GameRootBoot, WhileTheMainStoreCannotSaveTheBackupTakesEachChange) {
    const auto disk = std::make_shared<MainFileRefused>();
    // Handed over before start, with refused still false, so that the boot can save and only later
    // writes fail.
    media.files = disk;
    start();
    runToReady();
    disk->refused = true;
    key("playdata")[1].set(0, 3);
    EXPECT_FALSE(store().flush());
    frames(1);
    store(kBackup).close();
    EXPECT_EQ(onDisk(kBackup, "playdata").get(1).get(0), Value(3));
    // Changed again in memory, with no flush: the backup store is the one copy that saves it.
    key("playdata")[1].set(0, 2);
    frames(1);
    store(kBackup).close();
    EXPECT_EQ(onDisk(kBackup, "playdata").get(1).get(0), Value(2));
}

// ---- The boot stages ----------------------------------------------------------------

struct Moment {
    Stage stage;
    std::string log;
    Value complete;
    bool operator==(const Moment&) const = default;
};

TEST_F(GameRootBoot, RunsItsStagesInOrderAndHandsCompleteToTheDocument) {
    start();
    runToStart();
    std::vector<Moment> seen;
    // Adds a moment only if it differs from the last one, so frames in which nothing changes leave
    // no trace in the list.
    auto look = [&] {
        Moment now{root()->bootStage(), root()->sysinfo.debugLog->text(), key("complete")};
        if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
    };
    // Looks before each frame and once more after the loop, since the frame that starts the music
    // also clears complete and ends the loop. kBootFrameLimit keeps a boot that hangs from looping
    // forever.
    for (int i = 0; i < kBootFrameLimit && !document->musicStarted; ++i) {
        look();
        frames(1);
    }
    look();
    const std::vector<Moment> expected = {
        {Stage::Constructed, "LOG:", false},
        {Stage::BuildingScene, "LOG:get source complete\n", false},
        {Stage::FinishingLoading, "LOG:get source complete\n", false},
        {Stage::Running, "", true},
        {Stage::Running, "", false},  // the document saw it, started the music and cleared it
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(onDisk(kMain, "complete"), Value(false));
    ASSERT_TRUE(root()->img.has(SystemCore::kLoadingPicture)) << "the loading picture outlives the boot";
    EXPECT_TRUE(root()->img.at(SystemCore::kLoadingPicture).visible()) << "kept as the loading left it in English";
}

// The player waits for frames, not for a fade: the scene is built on the frame after
// the start, the title is ready two frames later, and the loading screen fades out
// over the title from there.
TEST_F(GameRootBoot, IsReadyThreeFramesAfterTheStartWithTheLoadingScreenFadingOverTheTitle) {
    start();
    runToStart();
    int waited = 0;
    while (waited < kBootFrameLimit && !(root() && root()->bootStage() == Stage::Running)) {
        frames(1);
        ++waited;
    }
    EXPECT_EQ(waited, 3);
    const auto& loading = root()->sparr.at(SystemCore::kLoadingLayer);
    EXPECT_TRUE(loading.visible()) << "the fade has just begun";
    // Counts frames at 60 a second: a fade of one second would be looked at after 30 frames,
    // partly faded, and again 60 frames later, when one and a half fades have passed and the layer
    // must be hidden.
    frames(static_cast<int>(SystemCore::kFadeSeconds * 60) / 2);
    EXPECT_TRUE(loading.visible());
    EXPECT_LT(loading.alpha(), 1);
    frames(static_cast<int>(SystemCore::kFadeSeconds * 60));
    EXPECT_FALSE(loading.visible());
}

TEST_F(GameRootBoot, InChineseTheLoadingPictureIsHiddenAtTheEnd) {
    // The seeded chn takes the place of the device's choice; with eng the same picture stays
    // visible after the boot.
    seed(kMain, "chn", "chn");
    start();
    runToReady();
    EXPECT_FALSE(root()->img.at(SystemCore::kLoadingPicture).visible());
}

TEST_F(GameRootBoot, TheRegistryHoldsTheScreenItsStoresAndTheFixedNumbers) {
    start();
    runToStart();
    const Sysinfo& s = root()->sysinfo;
    EXPECT_EQ(s.scale, 1.5);
    EXPECT_EQ(s.screenWidth, 540);
    EXPECT_EQ(s.screenHeight, 960);
    // Addresses are compared, as these parts must work on the very stores of the game and not on
    // others with the same content.
    EXPECT_EQ(s.system->store, &store());
    EXPECT_EQ(s.images->backupStore, &store(kBackup));
    EXPECT_EQ(s.version, "r115");
    EXPECT_EQ(s.codec->ButtontoUse(s.priceMode), 0);
    EXPECT_GT(s.shop->prices.length(), 0u);
    // "bgstage" lies above "stage".
    ASSERT_EQ(root()->numChildren(), 2);
    EXPECT_EQ(root()->childAt(0), root()->sparr.get("stage"));
    EXPECT_EQ(root()->childAt(1), root()->sparr.get("bgstage"));
}

// ---- Restart and music --------------------------------------------------------------

int musicStarts(platform::HeadlessHost& host) {
    int count = 0;
    // The comparison yields a bool, which adds 1 for a call of the Music kind and 0 for the rest.
    for (const auto& call : host.sound().calls()) count += call.kind == platform::SilentSoundSystem::Call::Kind::Music;
    return count;
}

TEST_F(GameRootBoot, ARestartMakesANewRegistryWhileTheMusicStartsOnce) {
    start();
    runToReady();
    frames(1);
    ASSERT_TRUE(document->musicStarted);
    const int started = musicStarts(host());
    EXPECT_EQ(started, 1) << "bgm is 0: the first track plays";
    GameRoot* first = root();
    // Weak pointers do not keep the old registry alive, so expired proves that the restart let go
    // of it. first is not used after the restart, as the root it points to has been replaced.
    std::weak_ptr<SystemCore> oldSystem = first->sysinfo.system;
    std::weak_ptr<DataManager> oldData = first->sysinfo.data;
    std::weak_ptr<Shop> oldShop = first->sysinfo.shop;
    std::weak_ptr<ErrorReporter> oldErrors = first->sysinfo.errors;
    const auto title = first->sysinfo.textures->getTexture("button001");

    // A 0 in rel asks for the restart; the next frame sets it to 1, so the request is not met
    // twice.
    store().data().set("rel", 0);
    frames(1);
    EXPECT_EQ(key("rel"), Value(1));
    ASSERT_TRUE(root());
    EXPECT_TRUE(oldSystem.expired() && oldData.expired() && oldShop.expired() && oldErrors.expired());
    EXPECT_EQ(root()->bootStage(), Stage::Constructed);
    EXPECT_GT(root()->sysinfo.shop->prices.length(), 0u);
    EXPECT_EQ(root()->sysinfo.textures->getTexture("button001"), title) << "pictures are painted once a run";

    runToReady();
    frames(5);
    EXPECT_EQ(key("complete"), Value(true)) << "written again, and nobody clears it";
    EXPECT_EQ(musicStarts(host()), started);
    EXPECT_EQ(key("rel"), Value(1)) << "one restart only";
}

TEST_F(GameRootBoot, AnAbsentRelAsksForNoRestart) {
    start();
    runToReady();
    GameRoot* first = root();
    // An absent rel is not the same as 0, so after 30 frames the root must still be the same
    // object.
    frames(30);
    EXPECT_EQ(root(), first);
}

// ---- The back key -------------------------------------------------------------------

TEST_F(GameRootBoot, OnTheFirstPhoneTheBackKeyIsHeldFromTheReadyStageOn) {
    start(0);
    runToStart();
    // key returns true when the game takes the key and false when the platform's default is to
    // follow.
    EXPECT_FALSE(host().app().key(platform::KeyCodes::Back)) << "before the ready stage";
    runToReady();
    EXPECT_TRUE(host().app().key(platform::KeyCodes::Back));
    EXPECT_FALSE(host().app().key(platform::KeyCodes::Enter)) << "other keys pass";
}

TEST_F(GameRootBoot, OnTheOtherTargetsTheBackKeyKeepsItsDefault) {
    for (int target : {1, 2}) {
        start(target);
        runToReady();
        EXPECT_FALSE(host().app().key(platform::KeyCodes::Back)) << target;
        stop();
    }
}

}  // namespace
}  // namespace game::test
