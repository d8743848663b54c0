/*
 * Passes snapshots from the submitting thread to one writing thread through a single waiting slot
 * guarded by a mutex. The writing thread empties the slot, writes with the lock released, then
 * leaves the reports and the used snapshot for takeReports to collect. One condition wakes the
 * writer for a job or a stop, the other tells finish that a write has ended.
 */
#include "platform/store/StoreWriter.h"

#include <exception>

namespace platform {

StoreWriter::StoreWriter(Write write) : write_(std::move(write)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreWriter::submit(core::Value snapshot, std::int64_t generation) {
    {
        std::lock_guard lock(mutex_);
        // With snapshot 1 being written and 2 waiting, submitting 3 moves 2 unwritten to the list
        // takeReports empties, and 3 is written next.
        if (waiting_) written_.push_back(std::move(waiting_->snapshot));
        waiting_ = Job{std::move(snapshot), generation};
    }
    wake_.notify_one();
}

void StoreWriter::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !busy_; });
}

bool StoreWriter::writing() {
    std::lock_guard lock(mutex_);
    return waiting_ || busy_;
}

std::vector<std::string> StoreWriter::takeReports() {
    std::vector<std::string> reports;
    std::vector<core::Value> written;
    {
        std::lock_guard lock(mutex_);
        reports.swap(reports_);
        written.swap(written_);
    }
    return reports;  // `written` goes here, outside the lock
}

// Stopping waits for the last snapshot handed over: a store that goes away writes
// everything it was given.
void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        // An empty slot here means stopping; a job still waiting at that moment is written before
        // the loop comes back.
        if (!waiting_) return;
        Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        std::vector<std::string> reports;
        try {
            reports = write_(job.snapshot, job.generation);
        } catch (const std::exception& e) {
            reports.push_back(std::string("a background write failed: ") + e.what());
        } catch (...) {
            reports.push_back("a background write failed");
        }
        lock.lock();
        for (std::string& report : reports) reports_.push_back(std::move(report));
        written_.push_back(std::move(job.snapshot));
        // Cleared after the results are stored, under the same lock, so takeReports called after
        // finish misses none of them.
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace platform
