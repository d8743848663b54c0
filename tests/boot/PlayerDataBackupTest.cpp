#include "boot/PlayerDataBackup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tables/ErrorReporter.h"
#include "core/ValueJson.h"
#include "data/DataFixture.h"
#include "data/PlayerDataCheck.h"
#include "platform/store/StoreRegistry.h"
#include "support/ErrorReporterGuard.h"
#include "support/GatedFileSystem.h"
#include "support/ReadText.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using core::Value;

constexpr const char* kBackupStore = "Umbrafoldsysinfo2";

// The copies of the player data a start can find, told apart by the stars of story
// floor 3: the main store's file, its backup file one flush older, the backup store.
enum Copy { MainFile = 1, OlderFile = 2, BackupStore = 3, NewGame = -1 };

// How a copy is damaged before the start: a file that does not parse, player data of
// no usable shape, every entry of the wrong form, every number out of its range, or
// one stray value that a mend puts right.
enum class Harm { None, Unreadable, UnusablePlayerData, EveryEntryWrong, EveryValueOutOfRange, StrayValue };

struct NewestCase {
    const char* label;
    Harm main, older, backup;
    std::int64_t backupGeneration;  // the main file is generation 5, its backup file 4
    int expected;                   // the copy the game goes on with
};

class PlayerDataBackupTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        sysinfo.data->loadBaseData(sysinfo);
        check = std::make_unique<PlayerDataCheck>(*sysinfo.data, codec);
        errors->logFile = (folder / "errors.log").string();
        reporting = std::make_unique<ErrorReporterGuard>(errors);
    }

    Value copyMarked(int stars) const {
        Value playdata = sysinfo.data->newPlayerData();
        playdata[1].set(3, stars);
        return playdata;
    }

    // Every entry of every list (a unit's skill levels, an encoded number) given by `change`.
    template <typename Change>
    static Value everyEntry(Value playdata, Change change) {
        for (const Value& list : playdata.items()) {
            for (Value& entry : list.items()) {
                if (entry.isDefined()) entry = change(entry);
            }
        }
        return playdata;
    }

    // The copy marked `copy`, harmed; `unusable` stands for player data of no usable shape.
    Value harmed(Harm harm, int copy, const Value& unusable) const {
        switch (harm) {
            case Harm::UnusablePlayerData: return unusable;
            case Harm::EveryEntryWrong: return everyEntry(copyMarked(copy), [](const Value&) { return Value("x"); });
            case Harm::EveryValueOutOfRange: return everyEntry(copyMarked(copy), [this](const Value& entry) {
                return outOfRange(entry);
            });
            case Harm::StrayValue: {
                Value playdata = copyMarked(copy);
                playdata[6].set(0, encode(-4));
                return playdata;
            }
            default: return copyMarked(copy);
        }
    }

    // A billion where a number was, encoded where it was encoded.
    Value outOfRange(const Value& entry) const {
        if (codec.isEncoded(entry)) return encode(1e9);
        if (entry.isNumber()) return Value(1e9);
        if (!entry.isArray()) return entry;
        Value levels = Value::array();
        for (const Value& level : entry.items()) levels.push(outOfRange(level));
        return levels;
    }

    // Writes the three copies as a session of the game would leave them.
    void leaveCopies(const NewestCase& c) {
        {
            auto session = openStores();
            platform::Store& main = session->open(kMainStore);
            main.data().set("gamedata", 1);
            main.data().set("playdata", harmed(c.older, OlderFile, Value(7)));
            main.flushAs(4);
            damagedMain = harmed(c.main, MainFile, Value("[]"));
            main.data().set("playdata", damagedMain);
            main.flushAs(5);
            platform::Store& backup = session->open(kBackupStore);
            damagedBackup = harmed(c.backup, BackupStore, Value::array());
            backup.data().set("playdata", damagedBackup);
            backup.flushAs(c.backupGeneration);
        }
        if (c.main == Harm::Unreadable) garble(folder / "Umbrafoldsysinfo.json");
        if (c.older == Harm::Unreadable) garble(folder / "Umbrafoldsysinfo.json.bak");
        if (c.backup == Harm::Unreadable) garble(folder / "Umbrafoldsysinfo2.json");
    }

    static void garble(const fs::path& file) { std::ofstream(file, std::ios::binary) << "{\"playdata\": [\x01\xff"; }

    // The next start: fresh stores, the choice, then the game's first mirror.
    void startAgain() {
        stores = openStores();
        main = &stores->open(kMainStore);
        copy = &stores->open(kBackupStore);
        backup = std::make_unique<PlayerDataBackup>(*main, *copy, *check);
        backup->restoreNewest();
    }

    // Once the backup store's write behind the game has landed.
    Value backupOnDisk() {
        if (copy) copy->close();
        auto next = openStores();
        return next->open(kBackupStore).data().get("playdata").deepCopy();
    }

    static int marker(const Value& playdata) {
        return playdata.isPresent() ? static_cast<int>(playdata.get(1).get(3).toNumber()) : NewGame;
    }

    std::unique_ptr<PlayerDataCheck> check;
    Value damagedMain, damagedBackup;  // as the last leaveCopies wrote them
    std::shared_ptr<ErrorReporter> errors = std::make_shared<ErrorReporter>();
    std::unique_ptr<ErrorReporterGuard> reporting;  // the game's one way into its log
    platform::Store* main = nullptr;
    platform::Store* copy = nullptr;
    std::unique_ptr<PlayerDataBackup> backup;
};

TEST_F(PlayerDataBackupTest, TheNewestWholeCopyWinsWithEachCopyDamagedInTurn) {
    using H = Harm;
    const NewestCase cases[] = {
        {"all whole, the backup store one flush behind", H::None, H::None, H::None, 4, MainFile},
        // Equal counts: the backup store copied that generation later, changes not yet flushed included.
        {"all whole, the backup store as new as the main file", H::None, H::None, H::None, 5, BackupStore},
        {"main unreadable, the backup store newer than its backup file", H::Unreadable, H::None, H::None, 5, BackupStore},
        {"main unreadable, the backup store older", H::Unreadable, H::None, H::None, 3, OlderFile},
        {"main's player data unusable, its backup file newest", H::UnusablePlayerData, H::None, H::None, 3, OlderFile},
        {"main's player data unusable, the backup store newest", H::UnusablePlayerData, H::None, H::None, 5, BackupStore},
        {"backup file unreadable", H::None, H::Unreadable, H::None, 4, MainFile},
        {"backup file's player data unusable", H::None, H::UnusablePlayerData, H::None, 4, MainFile},
        {"backup store unreadable", H::None, H::None, H::Unreadable, 9, MainFile},
        {"backup store's player data unusable though newer", H::None, H::None, H::UnusablePlayerData, 9, MainFile},
        {"main and its backup file unusable", H::UnusablePlayerData, H::Unreadable, H::None, 2, BackupStore},
        {"nothing usable", H::UnusablePlayerData, H::UnusablePlayerData, H::UnusablePlayerData, 9, NewGame},
        // A sound copy beats a mended one, however new; a copy that needs many mends is no copy.
        {"main and its backup file wrong in every entry", H::EveryEntryWrong, H::EveryEntryWrong, H::None, 3,
         BackupStore},
        {"main and its backup file out of range in every value", H::EveryValueOutOfRange, H::EveryValueOutOfRange,
         H::None, 2, BackupStore},
        {"a stray value in main and its backup file, the backup store older", H::StrayValue, H::StrayValue, H::None, 2,
         BackupStore},
        {"a stray value in main, nothing else sound", H::StrayValue, H::Unreadable, H::UnusablePlayerData, 9, MainFile},
        {"the backup store out of range in every value though newer", H::None, H::None, H::EveryValueOutOfRange, 9,
         MainFile},
        {"a stray value in the backup store though newer", H::None, H::None, H::StrayValue, 9, MainFile},
        {"the backup file wrong in every entry", H::None, H::EveryEntryWrong, H::None, 4, MainFile},
    };
    for (const NewestCase& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(folder);
        leaveCopies(c);
        startAgain();
        EXPECT_EQ(marker(main->data().get("playdata")), c.expected);
        // Unless the main store itself fell back to its backup file, a copy from elsewhere was taken.
        const bool fellBack = c.main == Harm::Unreadable && c.expected == OlderFile;
        if (c.expected != MainFile && !fellBack) {
            EXPECT_FALSE(main->data().get("gamedata").isDefined()) << "a restore drops the saved battle";
            EXPECT_NE(readText(folder / "errors.log").find(c.expected == NewGame ? "kept as" : "restored from"),
                      std::string::npos);
        }
        if (c.expected != NewGame && c.expected != MainFile) {
            EXPECT_EQ(main->data().get("playdata"), copyMarked(c.expected)) << "restored as it was saved";
        }
        // A damaged copy is kept aside where it was.
        const bool mainHarmed = c.main != Harm::None && c.main != Harm::Unreadable;
        if (mainHarmed) {
            EXPECT_EQ(main->data().get(PlayerDataBackup::kAsideKey), damagedMain);
        }
        if (c.backup != Harm::None && c.backup != Harm::Unreadable) {
            EXPECT_EQ(copy->data().get(PlayerDataBackup::kAsideKey), damagedBackup);
        }
        // The backup store follows the copy the game goes on with, and only a usable one.
        backup->mirror();
        const Value mirrored = backupOnDisk();
        if (c.expected == NewGame) {
            EXPECT_EQ(mirrored, Value::array()) << "left as it was";
        } else {
            EXPECT_EQ(marker(mirrored), c.expected);
            EXPECT_GE(main->generation(), copy->generation()) << "the main store counts on from a restored copy";
        }
    }
}

TEST_F(PlayerDataBackupTest, AMendedCopyIsSavedReportedAndOnlyThenMirrored) {
    stores = openStores();
    Value damaged = copyMarked(2);
    damaged[6].set(0, encode(-4));
    stores->open(kMainStore).data().set("playdata", damaged);
    stores->open(kMainStore).flushAs(2);
    stores->open(kBackupStore).data().set("playdata", Value::array());  // no sound copy anywhere
    stores->open(kBackupStore).flushAs(1);
    startAgain();
    EXPECT_EQ(decode(main->data().get("playdata").get(6).get(0)), 0);
    EXPECT_EQ(decode(savedOnDisk().get(6).get(0)), 0) << "flushed";
    EXPECT_NE(readText(folder / "errors.log").find("playdata[6][0]: -4 is outside 0 to"), std::string::npos);
    backup->mirror();
    // A copy that still needs mending never reaches the backup store.
    main->data().get("playdata").get(6).set(1, encode(-1));
    backup->mirror();
    EXPECT_EQ(decode(backupOnDisk().get(6).get(1)), 0);
}

TEST_F(PlayerDataBackupTest, ADamagedCopyIsReportedInTwentyLinesAndACount) {
    stores = openStores();
    const Value damaged = harmed(Harm::EveryEntryWrong, MainFile, Value());
    const std::size_t found = check->check(damaged).problems.size();
    ASSERT_GT(found, 100u) << "one line a wrong entry";
    stores->open(kMainStore).data().set("playdata", damaged);
    stores->open(kMainStore).flushAs(2);
    stores->open(kBackupStore).data().set("playdata", copyMarked(BackupStore));
    stores->open(kBackupStore).flushAs(1);
    startAgain();
    const std::string log = readText(folder / "errors.log");
    std::size_t lines = 0;
    std::size_t problems = 0;
    for (std::size_t at = log.find("saved player data in the main store: "); at != std::string::npos;
         at = log.find("saved player data in the main store: ", at + 1)) {
        ++lines;
        const std::size_t counted = log.find(" more problems not listed", at);
        if (counted != std::string::npos && log.find('\n', at) > counted) {
            const std::size_t number = log.rfind(": ", counted) + 2;
            problems = std::stoul(log.substr(number, counted - number));
        }
    }
    EXPECT_EQ(lines, PlayerDataBackup::kReportLines + 1);
    EXPECT_EQ(problems, found - PlayerDataBackup::kReportLines) << "the rest counted";
    EXPECT_EQ(marker(main->data().get("playdata")), BackupStore);
}

TEST_F(PlayerDataBackupTest, ADiscardedSaveIsNotBroughtBackFromTheBackupFile) {
    {
        auto session = openStores();
        platform::Store& s = session->open(kMainStore);
        s.data().set("playdata", copyMarked(MainFile));
        s.flush();
        s.data().set("playdata", Value());
        s.flush();
    }
    startAgain();
    EXPECT_FALSE(main->data().get("playdata").isDefined());
}

// The copy is written behind the game and never runs ahead of the main store's file:
// while the main store's write is on its way, the backup store waits for it, then
// takes that write's generation.
TEST_F(PlayerDataBackupTest, TheCopyWaitsForTheMainStoresWriteToLand) {
    const auto files = std::make_shared<GatedFileSystem>();
    platform::StoreRegistry gated(folder.string(), [](const std::string&) {}, files);
    platform::Store& mainStore = gated.open(kMainStore);
    platform::Store& backupStore = gated.open(kBackupStore);
    mainStore.data().set("playdata", copyMarked(1));
    ASSERT_TRUE(mainStore.flush());
    PlayerDataBackup follower(mainStore, backupStore, *check);
    follower.follow(false);
    backupStore.close();
    ASSERT_EQ(marker(backupOnDisk()), 1);

    files->hold();
    mainStore.data().get("playdata").get(1).set(3, 2);  // a kill's reward, saved with its battle
    mainStore.flushInBackground("gamedata", Value(1));
    ASSERT_TRUE(files->waitForAWrite());
    follower.follow(false);
    EXPECT_FALSE(backupStore.writing()) << "no copy is written ahead of the main file";
    files->open();
    mainStore.close();
    follower.follow(false);
    backupStore.close();
    EXPECT_EQ(marker(backupOnDisk()), 2);
    EXPECT_EQ(openStores()->open(kBackupStore).generation(), mainStore.generation());
}

TEST_F(PlayerDataBackupTest, AnUnchangedCopyIsNotWrittenAgain) {
    stores = openStores();
    stores->open(kMainStore).data().set("playdata", copyMarked(1));
    stores->open(kBackupStore).data().set("playdata", copyMarked(1));
    startAgain();
    backup->mirror();
    EXPECT_FALSE(fs::exists(copy->path()));
}

}  // namespace
}  // namespace game::test
