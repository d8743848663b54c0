/*
 * Exercises the named store against real files in a temporary folder. The usual path is to change
 * data() in place, flush, and then open the same name through a fresh registry, so that the second
 * look comes from the disk and not from memory. Each name has a main file and a .bak beside it
 * that holds the write before, and messages from the registries gather in one list that many tests
 * expect to stay empty. The background tests add a file system with a gate: hold it, hand a write
 * over, wait until that write has begun, change the values, open the gate, then close the store
 * before reading the file.
 */
#include "platform/store/StoreRegistry.h"

#include <gtest/gtest.h>

#include "support/GatedFileSystem.h"
#include "support/ReadText.h"

#include "support/TempFolder.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/GameError.h"
#include "core/ValueJson.h"
#include "platform/store/PosixFileSystem.h"

namespace fs = std::filesystem;
using core::Value;
using platform::Store;
using platform::StoreRegistry;
using game::test::GatedFileSystem;

namespace {

class StoreTest : public ::testing::Test {
protected:

    // A fresh registry stands for the next start of the game.
    std::unique_ptr<StoreRegistry> restart() {
        // The callback keeps a pointer to the fixture, so a registry must not outlive the test.
        // Reports of successive registries pile up in the same list unless a test clears it.
        return std::make_unique<StoreRegistry>(folder.string(), [this](const std::string& m) { reports.push_back(m); });
    }
    void writeRaw(const fs::path& file, const std::string& bytes) {
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the caller goes on. A stream makes no folders and its failure would pass
        // unnoticed, so the folder has to exist already.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Declared before folder, whose initial value is built from it: members are initialised in the
    // order of their declaration.
    TempFolder temp;
    fs::path folder = temp / "saves";  // not there yet: the store makes it
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(StoreTest, OneObjectPerNameSeesWritesBeforeAnyFlush) {
    auto stores = restart();
    Store& a = stores->open("Umbrafoldsysinfo");
    Store& b = stores->open("Umbrafoldsysinfo");
    EXPECT_EQ(&a, &b);
    a.data()["complete"] = true;
    EXPECT_TRUE(b.data()["complete"].isTruthy());
    // A name that merely begins with another one still gets an object of its own.
    EXPECT_NE(&stores->open("Umbrafoldsysinfo2"), &a);
}

TEST_F(StoreTest, MissingFolderIsCreatedAndWritesSurviveARestart) {
    {
        // The inner scope destroys this registry before the next one opens the files.
        auto stores = restart();
        Store& s = stores->open("Umbrafoldsysinfo");
        s.data()["t"] = 1.5;
        s.data()["fwidth"] = 540;
        // array(3) is a length, not a list: three elements without a value. They must come back as
        // undefined with the length still 3, not as nulls and not as a shorter array.
        s.data()["playdata"] = Value::array({Value::array({0, 1}), Value::array(3)});
        s.data()["gamedata"] = Value::array({1});
        s.flush();
        s.close();
        // Usable after close: a nested change in place and an absent write reach the next flush.
        s.data()["playdata"][0][1] = 99;
        // Assigning an undefined value drops the key from what is saved, which is why has() is
        // false after the restart although the first flush wrote the key.
        s.data()["gamedata"] = Value();
        EXPECT_EQ(s.data()["playdata"][0][1].asInt(), 99);
        s.flush();
        s.close();
    }
    auto stores = restart();
    Value data = stores->open("Umbrafoldsysinfo").data();
    // The kind of a number survives as well as its amount: 1.5 returns as a real and 540 as an
    // integer.
    EXPECT_TRUE(data["t"].isReal());
    EXPECT_TRUE(data["fwidth"].isInt());
    EXPECT_EQ(data["playdata"][0][1].asInt(), 99);
    EXPECT_TRUE(data["playdata"][1][2].isUndefined());
    EXPECT_EQ(data["playdata"][1].length(), 3u);
    EXPECT_FALSE(data.has("gamedata"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(StoreTest, NamesThatCouldSteerThePathAreRefused) {
    auto stores = restart();
    // A name becomes part of a file name (main gives main.json), so separators of both kinds,
    // dots, blanks, the empty name and bytes outside ASCII are all refused with an exception.
    for (const char* name : {"", "../x", "a/b", "a\\b", ".", "..", "x.json", "a b", "\xe4\xb8\xad"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(stores->open(name), core::GameError);
    }
}

TEST_F(StoreTest, NonFiniteNumbersAreSavedAsNullAndReported) {
    auto stores = restart();
    Store& s = stores->open("main");
    s.data()["x"] = std::nan("");
    // JSON has no way to write NaN. The flush still succeeds, with null in the number's place, and
    // the single report is what tells of the loss.
    EXPECT_TRUE(s.flush());
    ASSERT_EQ(reports.size(), 1u);
    // The unnamed registry lives until the end of the full expression, so the reference that
    // open() returns is still valid when it is read.
    EXPECT_TRUE(restart()->open("main").data()["x"].isNull());
}

TEST_F(StoreTest, CorruptFileFallsBackToTheBackupAndIsKeptAside) {
    // The last three are well-formed JSON and are still not accepted as a store's data, so parsing
    // without an error is not enough.
    const char* corrupt[] = {"", "{\"playdata\": [1, 2", "\x89PNG garbage", "[1,2,3]", "\"text\"", "{\"$len\":2}"};
    for (const char* bytes : corrupt) {
        SCOPED_TRACE(bytes);
        // Each case starts without the folder; files set aside by the case before would otherwise
        // be counted below.
        fs::remove_all(folder);
        {
            auto stores = restart();
            Store& s = stores->open("main");
            s.data()["v"] = 1;
            s.flush();
            s.data()["v"] = 2;
            s.flush();  // main holds 2, the backup 1
        }
        writeRaw(folder / "main.json", bytes);
        // Only what the coming open reports may count for this case.
        reports.clear();
        auto stores = restart();
        Store& s = stores->open("main");
        // The main file held 2 and is unusable, so the value is the backup's 1: one flush is lost,
        // not everything.
        EXPECT_EQ(s.data()["v"], Value(1));
        EXPECT_FALSE(reports.empty());
        EXPECT_TRUE(fs::exists(folder / "main.json.bak"));
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The name goes on after this prefix, so the files are matched by their beginning.
            if (entry.path().filename().string().starts_with("main.json.corrupt-")) {
                ++aside;
                EXPECT_EQ(readText(entry.path()), bytes);
            }
        }
        EXPECT_EQ(aside, 1);
        // The next flush writes a new main file and leaves the backup alone.
        s.data()["v"] = 3;
        EXPECT_TRUE(s.flush());
        EXPECT_EQ(restart()->open("main").data()["v"], Value(3));
        // The backup is read directly, since opening the store would show the main file's 3. It
        // still holds 1, because the unusable main file must not take the place of the last good
        // copy.
        EXPECT_EQ(core::ValueJson::readStamped(readText(folder / "main.json.bak"), Store::kGenerationName).value["v"], Value(1));
    }
}

TEST_F(StoreTest, BothFilesCorruptStartsEmptyAndKeepsBoth) {
    fs::create_directories(folder);
    writeRaw(folder / "main.json", "{");
    writeRaw(folder / "main.json.bak", "}");
    auto stores = restart();
    Store& s = stores->open("main");
    EXPECT_TRUE(s.data().members().empty());
    int aside = 0;
    // The comparison adds 0 or 1 for each entry. The expected 2 is one for the main file and one
    // for the backup.
    for (const auto& entry : fs::directory_iterator(folder)) aside += entry.path().string().find(".corrupt-") != std::string::npos;
    EXPECT_EQ(aside, 2);
}

TEST_F(StoreTest, EachFlushCountsAGenerationThatNoKeyShows) {
    {
        auto stores = restart();
        Store& s = stores->open("main");
        EXPECT_EQ(s.generation(), 0);
        // The game may use the very name under which the store keeps its count; the two must not
        // overwrite each other.
        s.data()["$generation"] = "a key of the game's own";
        // Nothing changes between these flushes, yet each one counts: from 0 to 3.
        for (int i = 0; i < 3; ++i) s.flush();
        EXPECT_EQ(s.generation(), 3);
    }
    EXPECT_NE(readText(folder / "main.json").find("\"$generation\":3"), std::string::npos);
    auto stores = restart();
    Store& s = stores->open("main");
    EXPECT_EQ(s.generation(), 3);
    // One member only: the game's own key. The store's count is not among the data.
    EXPECT_EQ(s.data().members().size(), 1u);
    EXPECT_EQ(s.data()["$generation"], Value("a key of the game's own"));
    std::string problem;
    // The main file is generation 3, so the copy before it is 2.
    EXPECT_EQ(s.previousCopy(problem).generation, 2);
    EXPECT_TRUE(problem.empty());
    // Raising sets the count and the flush then adds its one: 10 becomes 11.
    s.raiseGeneration(10);
    s.flush();
    EXPECT_EQ(restart()->open("main").generation(), 11);
    // A file of an older version of the game has no count: generation 0.
    writeRaw(folder / "old.json", "{\"v\":1}");
    EXPECT_EQ(restart()->open("old").generation(), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(StoreTest, AnUnusableFileIsReportedWithItsBytesShownSafely) {
    fs::create_directories(folder);
    // An escape character, a byte that is not valid UTF-8 and a line break must appear in the
    // report as visible text. The 5000 letters after them show that only the beginning is quoted.
    writeRaw(folder / "main.json", std::string("{\"k\":\x1b[31m\xff\n") + std::string(5000, 'x'));
    restart()->open("main");
    ASSERT_FALSE(reports.empty());
    const std::string& report = reports.front();
    EXPECT_NE(report.find("the file begins: {\"k\":\\x1b[31m\\xff\\nxxx"), std::string::npos) << report;
    EXPECT_LT(report.size(), 1000u);
    // The first report shows the bytes, the last one tells the outcome, so front() and back() are
    // not interchangeable here.
    EXPECT_NE(reports.back().find("settings at their defaults"), std::string::npos);
}

TEST_F(StoreTest, AFileLongerThanAnyStoreIsRefusedUnread) {
    fs::create_directories(folder);
    {
        std::ofstream big(folder / "main.json", std::ios::binary);
        big << "{\"k\":\"";
        // The text around the letters makes the file 8 bytes longer than the limit. It is valid
        // JSON, so its length is the only ground for refusing it.
        big << std::string(Store::kMaxFileBytes, 'x') << "\"}";
    }
    EXPECT_TRUE(restart()->open("main").data().members().empty());
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.front().find("more than the"), std::string::npos) << reports.front();
}

namespace {

// Reads the file itself and not the store's memory, so a test can see what has reached the disk. A
// key that is not there gives an undefined value.
Value savedKey(const fs::path& file, const char* key) {
    return core::ValueJson::readStamped(readText(file), Store::kGenerationName).value.get(key);
}

}  // namespace

TEST_F(StoreTest, AWriteInTheBackgroundLeavesTheCallerFreeWhileTheDiskWorks) {
    auto files = std::make_shared<GatedFileSystem>();
    StoreRegistry stores(folder.string(), [this](const std::string& m) { reports.push_back(m); }, files);
    Store& s = stores.open("main");
    s.data()["playdata"] = Value::array({1});
    // This flush comes before the gate closes, so that main.json already exists when it is read
    // below while the next write is held.
    ASSERT_TRUE(s.flush());
    files->hold();

    s.flushInBackground("gamedata", Value::array({7}));
    ASSERT_TRUE(files->waitForAWrite());  // held on the store's thread, and the caller goes on
    s.flushInBackground("gamedata", Value::array({8}));  // waits its turn behind it
    EXPECT_EQ(s.data()["gamedata"], Value::array({8}));
    s.data()["playdata"][0] = 2;  // changed in place at once: the write took its own copy
    EXPECT_FALSE(savedKey(folder / "main.json", "gamedata").isDefined()) << "not on the disk yet";
    files->open();
    // close() waits for the writes handed over, so the gate has to be open by now or the test
    // would never end.
    s.close();
    EXPECT_EQ(savedKey(folder / "main.json", "gamedata"), Value::array({8}));
    EXPECT_EQ(savedKey(folder / "main.json", "playdata"), Value::array({1})) << "as it stood at the hand-over";
    EXPECT_TRUE(reports.empty());
}

// Each write copies only what changed since the one before, and the game's values
// change in place at once: neither reaches a write already handed over.
TEST_F(StoreTest, AWriteInTheBackgroundTakesItsOwnCopyOfWhatChanged) {
    auto files = std::make_shared<GatedFileSystem>();
    StoreRegistry stores(folder.string(), [this](const std::string& m) { reports.push_back(m); }, files);
    Store& s = stores.open("main");
    s.data()["playdata"] = Value::array({Value::array({1}), Value::array({2})});
    const Value battle = Value::array({Value::array({1, 2}), Value::array({3, 4})});
    files->hold();

    s.flushInBackground("gamedata", battle);
    ASSERT_TRUE(files->waitForAWrite());
    // The handle is const but its elements are not: this changes the very array that was handed
    // over, while the first write is held. The 30 and the 20 belong to the second write; the two
    // 10s come after it and must reach neither file nor store.
    battle[1][0] = 30;
    s.data()["playdata"][1][0] = 20;
    s.flushInBackground("gamedata", battle);  // the next turn's, before the first lands
    battle[0][0] = 10;
    s.data()["playdata"][0][0] = 10;
    files->open();
    s.close();

    const Value written = Value::array({Value::array({1, 2}), Value::array({30, 4})});
    EXPECT_EQ(savedKey(folder / "main.json", "gamedata"), written);
    EXPECT_EQ(savedKey(folder / "main.json", "playdata"), Value::array({Value::array({1}), Value::array({20})}));
    EXPECT_EQ(s.data()["gamedata"], written) << "the store keeps the battle as it saved it";
    EXPECT_TRUE(reports.empty());
}

// A copy of another store's data written behind the game takes that store's count, and
// the store tells while the write is still on its way to the disk.
TEST_F(StoreTest, AWriteInTheBackgroundTakesTheGivenGenerationAndShowsWhileItIsOnItsWay) {
    auto files = std::make_shared<GatedFileSystem>();
    StoreRegistry stores(folder.string(), [this](const std::string& m) { reports.push_back(m); }, files);
    Store& s = stores.open("copy");
    s.data()["playdata"] = 1;
    // flushAs writes the given count instead of adding one, and the caller waits for it, so
    // writing() is false straight afterwards.
    ASSERT_TRUE(s.flushAs(5));
    EXPECT_FALSE(s.writing());
    files->hold();

    s.flushInBackgroundAs("playdata", Value(2), 5);  // newer data of the same generation
    ASSERT_TRUE(files->waitForAWrite());
    EXPECT_TRUE(s.writing());
    EXPECT_EQ(s.generation(), 5);
    files->open();
    s.close();
    EXPECT_FALSE(s.writing());
    s.flushInBackgroundAs("playdata", Value(3), 9);
    s.close();

    auto next = restart();
    Store& again = next->open("copy");
    EXPECT_EQ(again.generation(), 9);
    EXPECT_EQ(again.data()["playdata"], Value(3));
    std::string problem;
    const Store::Copy before = again.previousCopy(problem);
    // The file went through value 1 at generation 5, 2 at 5 and 3 at 9, so the backup holds the
    // second of these.
    EXPECT_EQ(before.generation, 5);
    EXPECT_EQ(before.data["playdata"], Value(2));
    EXPECT_TRUE(reports.empty());
}

// Turn after turn the copy is made in the one the store already holds: the file is the
// one a plain flush of the same data writes, and whoever took the saved battle from the
// store keeps it as it was.
TEST_F(StoreTest, WritesInTheBackgroundTurnAfterTurnSaveWhatAFlushSavesAndLeaveTakenCopies) {
    auto stores = restart();
    Store& s = stores->open("main");
    const Value battle = Value::array({Value::array({1, Value::array({"c1", "c2"}), Value()}), Value::array({2})});
    // An array can carry a named key beside its elements, and the copy has to take both.
    battle[0]["name"] = "a text long enough for a node";
    // Compares data alone: the plain flush below raises the count, so the complete files would
    // differ.
    const auto fileWithoutStamp = [this] {
        return core::ValueJson::write(core::ValueJson::readStamped(readText(folder / "main.json"), Store::kGenerationName).value).text;
    };
    s.data()["gamedata"] = Value::array();
    for (int turn = 1; turn <= 6; ++turn) {
        battle[0][0] = turn;
        if (turn == 3) battle[0][1][1] = "c3";
        if (turn == 5) battle.push(Value::object({{"k", turn}}));
        // Taken on some turns only: on the others the copy is made in place.
        const Value taken = turn % 4 == 2 ? s.data()["gamedata"] : Value::array();
        // Kept as text, because a second handle would change together with the first and hide the
        // difference.
        const std::string takenBefore = core::ValueJson::write(taken).text;
        s.flushInBackground("gamedata", battle);
        s.close();
        EXPECT_EQ(core::ValueJson::write(taken).text, takenBefore) << "turn " << turn;
        EXPECT_EQ(s.data()["gamedata"], battle) << "turn " << turn;
        const std::string written = fileWithoutStamp();
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(written, fileWithoutStamp()) << "turn " << turn;
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(StoreTest, WritesInTheBackgroundKeepTheirOrderWithFlushesAndRestarts) {
    {
        auto stores = restart();
        Store& s = stores->open("main");
        s.data()["playdata"] = 1;
        ASSERT_TRUE(s.flush());  // generation 1
        s.flushInBackground("gamedata", Value::array({1}));  // 2
        s.data()["playdata"] = 2;
        // The flush has to let generation 2 land first. Otherwise the backup checked below would
        // be generation 1 and have no gamedata.
        ASSERT_TRUE(s.flush());  // 3, after the write behind it
        std::string problem;
        const Store::Copy before = s.previousCopy(problem);
        EXPECT_EQ(before.generation, 2);
        EXPECT_EQ(before.data["gamedata"], Value::array({1}));
        EXPECT_EQ(before.data["playdata"], Value(1));
        for (int turn = 2; turn <= 4; ++turn) s.flushInBackground("gamedata", Value::array({turn}));
        // The count rises at the hand-over, not at the landing: 4, 5 and 6 for the three turns.
        EXPECT_EQ(s.generation(), 6);
    }  // the program ends with writes still to land
    auto stores = restart();
    Store& s = stores->open("main");
    EXPECT_EQ(s.generation(), 6);
    EXPECT_EQ(s.data()["gamedata"], Value::array({4}));
    EXPECT_EQ(s.data()["playdata"], Value(2));
    EXPECT_TRUE(reports.empty());
}
