/*
 * Drives the writer's own thread with a write function that stops until the test opens it, so the
 * test decides what is still waiting when the next snapshot arrives. Snapshots go in through
 * submit(), finish() waits for them, and the record of completed writes shows which ones ran and
 * in what order. Destroying the writer waits as well.
 */
#include "platform/store/StoreWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

using core::Value;
using platform::StoreWriter;

namespace {

// A write that holds the writer's thread until the test lets it go, and keeps what it
// was given.
class HeldWrites {
public:
    StoreWriter::Write write() {
        return [this](const Value& snapshot, std::int64_t generation) {
            std::unique_lock lock(mutex_);
            ++started_;
            changed_.notify_all();
            // Waiting releases the mutex, so waitUntilStarted() and open() can take it meanwhile.
            // Once open, it stays open for later writes.
            changed_.wait(lock, [this] { return open_; });
            // Thrown before the record is made, so a failed write leaves no number in written.
            if (snapshot.get("fail").isTruthy()) throw std::runtime_error("the disk is full");
            written.push_back(snapshot.get("turn").asInt() * 100 + generation);
            return std::vector<std::string>{};
        };
    }
    void waitUntilStarted(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // The tests read this without the lock, so only after finish() or the writer's destruction.
    std::vector<std::int64_t> written;  // turn * 100 + generation, in the order written

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int started_ = 0;
    bool open_ = false;
};

Value turn(int n) { return Value::object({{"turn", n}}); }

}  // namespace

TEST(StoreWriter, WritesInOrderAndASnapshotStillWaitingGivesWayToANewerOne) {
    // Declared before the writer, whose thread uses it until the writer is gone.
    HeldWrites held;
    StoreWriter writer(held.write());
    writer.submit(turn(1), 1);
    held.waitUntilStarted(1);  // turn 1 is being written
    writer.submit(turn(2), 2);
    writer.submit(turn(3), 3);  // turn 2 never started: turn 3 holds all of it
    held.open();
    writer.finish();
    EXPECT_EQ(held.written, (std::vector<std::int64_t>{101, 303}));
    EXPECT_TRUE(writer.takeReports().empty());
}

TEST(StoreWriter, AFailedWriteIsKeptForTheCallerAndTheNextOneStillRuns) {
    HeldWrites held;
    held.open();
    StoreWriter writer(held.write());
    writer.submit(Value::object({{"turn", 1}, {"fail", true}}), 1);
    writer.finish();
    writer.submit(turn(2), 2);
    writer.finish();
    const std::vector<std::string> reports = writer.takeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("the disk is full"), std::string::npos) << reports[0];
    EXPECT_EQ(held.written, (std::vector<std::int64_t>{202}));
    EXPECT_TRUE(writer.takeReports().empty()) << "each report is given once";
}

TEST(StoreWriter, GoingAwayFinishesTheWritesHandedOver) {
    HeldWrites held;
    {
        StoreWriter writer(held.write());
        writer.submit(turn(1), 1);
        held.waitUntilStarted(1);
        writer.submit(turn(2), 2);
        // Must come before the closing brace, where the destructor waits for both writes.
        held.open();
    }
    EXPECT_EQ(held.written, (std::vector<std::int64_t>{101, 202}));
}
