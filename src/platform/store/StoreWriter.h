#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Value.h"

namespace platform {

// Writes one store's snapshots on a thread of its own, so that the game's thread
// neither writes out nor waits on the disk: one write at a time, in the order they
// were handed over. A snapshot still waiting when a newer one comes is dropped, since
// the newer holds all of it. What a write reports is kept for the game's thread, and
// so are the written snapshots: they share texts and containers with the game's
// values, whose counts are not atomic, so they are released on the game's thread.
class StoreWriter {
public:
    // Writes a snapshot as the given generation and says what went wrong (nothing:
    // it reached the disk). Runs on the writer's thread.
    using Write = std::function<std::vector<std::string>(const core::Value& snapshot, std::int64_t generation)>;

    explicit StoreWriter(Write write);
    // Finishes every write handed over first.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // `snapshot` must share no container with anything the game can still change.
    void submit(core::Value snapshot, std::int64_t generation);
    // Returns once every write handed over has finished.
    void finish();
    // Whether a write handed over has yet to finish; never waits for one.
    bool writing();
    // The reports of the writes finished so far, oldest first; the snapshots they
    // wrote are released here, on the caller's thread.
    std::vector<std::string> takeReports();

private:
    struct Job {
        core::Value snapshot;
        std::int64_t generation = 0;
    };

    void run();

    Write write_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::vector<std::string> reports_;
    std::vector<core::Value> written_;
    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace platform
