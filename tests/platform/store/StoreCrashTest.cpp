#include <gtest/gtest.h>

#include <memory>

#include "support/TempFolder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/ValueJson.h"
#include "platform/store/PosixFileSystem.h"
#include "platform/store/Store.h"
#include "platform/store/StoreRegistry.h"

namespace fs = std::filesystem;
using core::Value;
using platform::FileSystemError;
using platform::StoreRegistry;

namespace {

// The real file system, except that the n-th changing step fails; a failing write
// first writes half its bytes, as a full disk or a crash mid-write would.
class FailingFileSystem : public platform::PosixFileSystem {
public:
    int failAt = 0;  // 0: never
    int steps = 0;

    Handle openForWrite(const std::string& path) override {
        step("open");
        return PosixFileSystem::openForWrite(path);
    }
    void write(Handle handle, const std::string& bytes) override {
        if (due()) {
            PosixFileSystem::write(handle, bytes.substr(0, bytes.size() / 2));
            throw FileSystemError("injected write failure");
        }
        PosixFileSystem::write(handle, bytes);
    }
    void sync(Handle handle) override {
        step("sync");
        PosixFileSystem::sync(handle);
    }
    void close(Handle handle) override {
        step("close");
        PosixFileSystem::close(handle);
    }
    void rename(const std::string& from, const std::string& to) override {
        step("rename");
        PosixFileSystem::rename(from, to);
    }
    void link(const std::string& from, const std::string& to) override {
        step("link");
        PosixFileSystem::link(from, to);
    }
    void syncDirectory(const std::string& path) override {
        step("folder sync");
        PosixFileSystem::syncDirectory(path);
    }
    void createDirectories(const std::string& path) override {
        step("folder creation");
        PosixFileSystem::createDirectories(path);
    }
    void remove(const std::string& path) override {
        step("remove");
        PosixFileSystem::remove(path);
    }

private:
    bool due() { return ++steps == failAt; }
    void step(const char* what) {
        if (due()) throw FileSystemError(std::string("injected ") + what + " failure");
    }
};

Value bigPlaydata(int marker) {
    Value playdata = Value::array();
    for (int i = 0; i < 12; ++i) {
        Value sub = Value::array();
        for (int j = 0; j < 40; ++j) sub.push(marker * 1000 + j);
        playdata.push(sub);
    }
    return playdata;
}

}  // namespace

// A store whose file and backup hold the old data, its memory the new data, ready to
// flush on the given file system.
struct PendingFlush {
    PendingFlush(const fs::path& folder, std::shared_ptr<FailingFileSystem> files, const Value& oldData,
                 const Value& newData, std::vector<std::string>& reports)
        : stores(folder.string(), [&reports](const std::string& m) { reports.push_back(m); }, std::move(files)),
          store(stores.open("Umbrafoldsysinfo")) {
        store.data()["playdata"] = oldData.deepCopy();
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.flush());  // a backup exists too
        store.data()["playdata"] = newData.deepCopy();
    }
    StoreRegistry stores;
    platform::Store& store;
};

// Two large player records, the old and the new, the folder that saves them and what
// its store reports.
class StoreCrash : public ::testing::Test {
protected:
    // The folder emptied, then holding the old data with its backup while the new data
    // waits in memory; from here on `files` counts the steps and fails the `failAt`-th.
    std::unique_ptr<PendingFlush> pendingFlush(const std::shared_ptr<FailingFileSystem>& files, int failAt) {
        fs::remove_all(folder);
        reports.clear();
        auto pending = std::make_unique<PendingFlush>(folder, files, oldData, newData, reports);
        files->steps = 0;
        files->failAt = failAt;
        return pending;
    }
    // The steps a write of the new data makes, counted on one that succeeds.
    int stepsOf(const std::function<void(platform::Store&)>& write) {
        auto counter = std::make_shared<FailingFileSystem>();
        const auto pending = pendingFlush(counter, 0);
        write(pending->store);
        EXPECT_TRUE(reports.empty()) << "the counted write succeeds";
        return counter->steps;
    }
    void flushInBackground(platform::Store& store) {
        store.flushInBackground("gamedata", newData.deepCopy());
        store.close();
    }

    // What a crash right after a failed step would leave for the next start: no store
    // file (between the two renames) or a whole one, never a torn one that only the
    // backup could make up for.
    void expectStoreFileAbsentOrWhole() const {
        const fs::path file = folder / "Umbrafoldsysinfo.json";
        if (!fs::exists(file)) return;
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(core::ValueJson::readStamped(text, platform::Store::kGenerationName))
            << text.size() << " bytes";
    }

    TempFolder temp;
    const fs::path& folder = temp.path();
    const Value oldData = bigPlaydata(1);
    const Value newData = bigPlaydata(2);
    std::vector<std::string> reports;
};

TEST_F(StoreCrash, EveryFailedStepLeavesTheOldOrTheNewDataWhole) {
    const int flushSteps = stepsOf([](platform::Store& store) { EXPECT_TRUE(store.flush()); });
    ASSERT_GE(flushSteps, 8) << "open, write, sync, close, the backup's removal and link, the rename, the folder sync";

    for (int failAt = 1; failAt <= flushSteps + 1; ++failAt) {
        SCOPED_TRACE("failing step " + std::to_string(failAt) + " of " + std::to_string(flushSteps));
        auto files = std::make_shared<FailingFileSystem>();
        {
            const auto pending = pendingFlush(files, failAt);
            const bool lastStepPassed = failAt > flushSteps;
            EXPECT_EQ(pending->store.flush(), lastStepPassed) << "a fault past the last step is no fault";
            EXPECT_EQ(reports.size(), lastStepPassed ? 0u : 1u);
            EXPECT_EQ(pending->store.data()["playdata"], newData);  // kept in memory
            EXPECT_FALSE(fs::exists(folder / "Umbrafoldsysinfo.json.tmp")) << "no partial file waits";
            expectStoreFileAbsentOrWhole();
        }
        auto sink = [&](const std::string& m) { reports.push_back(m); };
        {
            StoreRegistry stores(folder.string(), sink);
            reports.clear();
            Value seen = stores.open("Umbrafoldsysinfo").data()["playdata"];
            EXPECT_TRUE(seen == oldData || seen == newData);
            EXPECT_TRUE(reports.empty()) << "the store's own file stays in place: " << reports.front();
        }
        // The data waits for the next flush, which succeeds.
        StoreRegistry stores(folder.string(), sink, files);
        auto& store = stores.open("Umbrafoldsysinfo");
        files->failAt = 0;
        store.data()["playdata"] = newData.deepCopy();
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(StoreRegistry(folder.string(), sink).open("Umbrafoldsysinfo").data()["playdata"], newData);
    }
}

TEST_F(StoreCrash, AFailedStepOfAWriteInTheBackgroundIsReportedAndLeavesTheOldDataWhole) {
    const int writeSteps = stepsOf([this](platform::Store& store) { flushInBackground(store); });
    ASSERT_GE(writeSteps, 8) << "open, write, sync, close, the backup's removal and link, the rename, the folder sync";
    for (int failAt = 1; failAt <= writeSteps + 1; ++failAt) {
        SCOPED_TRACE("failing step " + std::to_string(failAt) + " of " + std::to_string(writeSteps));
        auto files = std::make_shared<FailingFileSystem>();
        const auto pending = pendingFlush(files, failAt);
        flushInBackground(pending->store);
        const bool failed = failAt <= writeSteps;
        EXPECT_EQ(files->steps >= failAt, failed) << "a fault past the last step is no fault";
        ASSERT_EQ(reports.size(), failed ? 1u : 0u) << "reported on the game's side, once";
        if (failed) {
            EXPECT_NE(reports[0].find("flush failed"), std::string::npos) << reports[0];
        }
        EXPECT_FALSE(fs::exists(folder / "Umbrafoldsysinfo.json.tmp")) << "no partial file waits";
        expectStoreFileAbsentOrWhole();
        StoreRegistry after(folder.string(), [&](const std::string& m) { reports.push_back(m); });
        const Value seen = after.open("Umbrafoldsysinfo").data();
        EXPECT_TRUE(seen["gamedata"] == newData || (failed && !seen.has("gamedata")));
        // The data waits in memory for the next flush, which succeeds.
        files->failAt = 0;
        EXPECT_TRUE(pending->store.flush());
    }
}

// The game killed at any moment while battles are written in the background: the
// folder always holds a whole store, the previous one or a newer one, never a torn
// or empty file.
TEST_F(StoreCrash, KilledWhileWritingInTheBackgroundLeavesAWholeStore) {
    const fs::path storeFolder = temp.path() / "data";
    const fs::path ready = temp.path() / "ready";
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(storeFolder);
        fs::remove(ready);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only ever left by the kill; nothing of the test runs on in the child.
            try {
                StoreRegistry stores(storeFolder.string(), [](const std::string&) {});
                platform::Store& store = stores.open("Umbrafoldsysinfo");
                store.data()["playdata"] = bigPlaydata(1);
                store.flush();
                std::ofstream(ready) << "flushed";
                for (int turn = 2;; ++turn) store.flushInBackground("gamedata", bigPlaydata(turn));
            } catch (...) {
            }
            ::_exit(1);
        }
        while (!fs::exists(ready)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        reports.clear();
        StoreRegistry stores(storeFolder.string(), [&](const std::string& m) { reports.push_back(m); });
        const Value seen = stores.open("Umbrafoldsysinfo").data();
        // Killed at any step, the store's own file is whole: the backup is never needed.
        EXPECT_TRUE(reports.empty()) << reports.front();
        EXPECT_EQ(seen["playdata"], bigPlaydata(1));
        const Value battle = seen["gamedata"];
        EXPECT_TRUE(!battle.isDefined() || battle == bigPlaydata(static_cast<int>(battle[0][0].asInt() / 1000)))
            << "a battle written whole";
    }
}

// An operation that flushes in several steps leaves one write, made when its last hold
// ends: no step of it reaches the disk alone, and each write is heard by the listener.
TEST_F(StoreCrash, FlushesUnderAHoldMakeOneWriteWhenTheLastHoldEnds) {
    auto files = std::make_shared<FailingFileSystem>();
    const auto pending = pendingFlush(files, 0);
    platform::Store& store = pending->store;
    std::vector<bool> heard;
    store.setWriteListener([&heard](bool written) { heard.push_back(written); });
    const std::int64_t generation = store.generation();
    {
        const platform::Store::Hold outer(store);
        EXPECT_TRUE(store.flush());
        {
            const platform::Store::Hold inner(store);
            store.data()["gamedata"] = Value(7);
            store.flushInBackground("gamedata", Value(8));
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(files->steps, 0) << "nothing written while a hold lives";
        EXPECT_TRUE(heard.empty());
    }
    EXPECT_EQ(store.generation(), generation + 1) << "one write";
    EXPECT_TRUE(heard == std::vector<bool>{true});
    const Value seen = StoreRegistry(folder.string(), [](const std::string&) {}).open("Umbrafoldsysinfo").data();
    EXPECT_EQ(seen["playdata"], newData);
    EXPECT_EQ(seen["gamedata"], Value(8));

    {
        const platform::Store::Hold unused(store);
    }
    EXPECT_EQ(store.generation(), generation + 1) << "a hold with no flush writes nothing";
}

TEST_F(StoreCrash, TheWriteListenerHearsEachFailedWriteAlsoInTheBackground) {
    auto files = std::make_shared<FailingFileSystem>();
    const auto pending = pendingFlush(files, 1);
    platform::Store& store = pending->store;
    std::vector<bool> heard;
    store.setWriteListener([&heard](bool written) { heard.push_back(written); });
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.flush());
    files->steps = 0;
    files->failAt = 1;
    store.flushInBackground("gamedata", newData.deepCopy());
    store.close();
    EXPECT_TRUE((heard == std::vector<bool>{false, true, false}));
    store.setWriteListener(nullptr);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(heard.size(), 3u) << "no listener, nothing heard";
}
