#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <filesystem>

#include "platform/store/PosixFileSystem.h"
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
    void syncDirectory(const std::string& path) override {
        step("folder sync");
        PosixFileSystem::syncDirectory(path);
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

TEST(StoreCrash, EveryFailedStepLeavesTheOldOrTheNewDataWhole) {
    TempFolder temp;
    const fs::path& folder = temp.path();
    const Value oldData = bigPlaydata(1);
    const Value newData = bigPlaydata(2);
    for (int failAt = 1; failAt <= 7; ++failAt) {
        SCOPED_TRACE("failing step " + std::to_string(failAt));
        fs::remove_all(folder);
        std::vector<std::string> reports;
        auto sink = [&](const std::string& m) { reports.push_back(m); };
        auto files = std::make_shared<FailingFileSystem>();
        {
            StoreRegistry stores(folder.string(), sink, files);
            auto& store = stores.open("Umbrafoldsysinfo");
            store.data()["playdata"] = oldData.deepCopy();
            ASSERT_TRUE(store.flush());
            ASSERT_TRUE(store.flush());  // a backup exists too
            store.data()["playdata"] = newData.deepCopy();
            files->steps = 0;
            files->failAt = failAt;
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(reports.size(), 1u);
            EXPECT_EQ(store.data()["playdata"], newData);  // kept in memory
            EXPECT_FALSE(fs::exists(folder / "Umbrafoldsysinfo.json.tmp")) << "no partial file waits";
        }
        {
            StoreRegistry stores(folder.string(), sink);
            Value seen = stores.open("Umbrafoldsysinfo").data()["playdata"];
            EXPECT_TRUE(seen == oldData || seen == newData);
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
