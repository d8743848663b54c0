#include "boot/PlayerDataBackup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tables/ErrorReporter.h"
#include "core/ValueJson.h"
#include "data/DataFixture.h"
#include "data/PlayerDataCheck.h"
#include "support/ReadText.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using core::Value;

constexpr const char* kBackupStore = "Umbrafoldsysinfo2";

// The copies of the player data a start can find, told apart by the stars of story
// floor 3: the main store's file, its backup file one flush older, the backup store.
enum Copy { MainFile = 1, OlderFile = 2, BackupStore = 3, NewGame = -1 };

// How a copy is damaged before the start.
enum class Harm { None, Unreadable, UnusablePlayerData };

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
        errors.logFile = (folder / "errors.log").string();
    }

    Value copyMarked(int stars) const {
        Value playdata = sysinfo.data->newPlayerData();
        playdata[1].set(3, stars);
        return playdata;
    }

    // Writes the three copies as a session of the game would leave them.
    void leaveCopies(const NewestCase& c) {
        {
            auto session = openStores();
            platform::Store& main = session->open(kMainStore);
            main.data().set("gamedata", 1);
            main.data().set("playdata", c.older == Harm::UnusablePlayerData ? Value(7) : copyMarked(OlderFile));
            main.flushAs(4);
            main.data().set("playdata", c.main == Harm::UnusablePlayerData ? Value("[]") : copyMarked(MainFile));
            main.flushAs(5);
            platform::Store& backup = session->open(kBackupStore);
            backup.data().set("playdata", c.backup == Harm::UnusablePlayerData ? Value::array() : copyMarked(BackupStore));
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
        backup->restoreNewest(errors);
    }

    Value backupOnDisk() {
        auto next = openStores();
        return next->open(kBackupStore).data().get("playdata").deepCopy();
    }

    static int marker(const Value& playdata) {
        return playdata.isPresent() ? static_cast<int>(playdata.get(1).get(3).toNumber()) : NewGame;
    }

    std::unique_ptr<PlayerDataCheck> check;
    ErrorReporter errors;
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
        if (c.main == Harm::UnusablePlayerData) {
            EXPECT_EQ(main->data().get(PlayerDataBackup::kAsideKey), Value("[]"));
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
    stores->open(kBackupStore).data().set("playdata", copyMarked(2));
    stores->open(kBackupStore).flushAs(1);
    startAgain();
    EXPECT_EQ(decode(main->data().get("playdata").get(6).get(0)), 0);
    EXPECT_EQ(decode(savedOnDisk().get(6).get(0)), 0) << "flushed";
    EXPECT_NE(readText(folder / "errors.log").find("playdata[6][0]: -4 is outside 0 to"), std::string::npos);
    // A copy that still needs mending never reaches the backup store.
    main->data().get("playdata").get(6).set(1, encode(-1));
    backup->mirror();
    EXPECT_EQ(decode(backupOnDisk().get(6).get(1)), 0);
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
