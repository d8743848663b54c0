#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/store/PosixFileSystem.h"

namespace game::test {

// The real file system, but a write of a file waits at a gate while the test holds it.
// The gate opens by itself after a while, so that a write made on the test's own
// thread shows as a failed check instead of a frozen test.
class GatedFileSystem : public platform::PosixFileSystem {
public:
    static constexpr std::chrono::seconds kLongestHold{5};

    void write(Handle handle, const std::string& bytes) override {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait_for(lock, kLongestHold, [this] { return open_; });
        lock.unlock();
        PosixFileSystem::write(handle, bytes);
    }
    void hold() {
        std::lock_guard lock(mutex_);
        open_ = false;
        waiting_ = 0;
    }
    // False when no write came to the gate in time.
    bool waitForAWrite() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kLongestHold, [this] { return waiting_ > 0; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int waiting_ = 0;
    bool open_ = true;
};

}  // namespace game::test
