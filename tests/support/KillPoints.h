#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/Value.h"
#include "platform/store/PosixFileSystem.h"
#include "platform/store/StoreRegistry.h"
#include "support/ReadText.h"

namespace game::test {

// The real file system, which notes what a kill would leave on the disk at each step
// that changes it: one store's files (main, backup, temporary) as they stand just
// before the step. A kill can only fall between two steps, or after the last one
// (`note` takes that state), so these are every disk a restart can find.
class KillPoints : public platform::PosixFileSystem {
public:
    using Disk = std::map<std::string, std::string>;  // file name to its bytes

    KillPoints(std::filesystem::path folder, std::string store) : folder_(std::move(folder)), store_(std::move(store)) {}

    // The disks noted since the last call, and last the present one.
    std::vector<Disk> take() {
        note();
        std::lock_guard lock(mutex_);
        std::vector<Disk> noted;
        noted.swap(disks_);
        return noted;
    }
    // What a restart on `disk` reads of the store, laid out in `scratch` (emptied first).
    core::Value restart(const Disk& disk, const std::filesystem::path& scratch) const {
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        for (const auto& [name, bytes] : disk) std::ofstream(scratch / name, std::ios::binary) << bytes;
        platform::StoreRegistry stores(scratch.string(), [](const std::string&) {});
        return stores.open(store_).data().deepCopy();
    }

    Handle openForWrite(const std::string& path) override {
        note();
        return PosixFileSystem::openForWrite(path);
    }
    void write(Handle handle, const std::string& bytes) override {
        note();
        PosixFileSystem::write(handle, bytes);
    }
    void sync(Handle handle) override {
        note();
        PosixFileSystem::sync(handle);
    }
    void close(Handle handle) override {
        note();
        PosixFileSystem::close(handle);
    }
    void rename(const std::string& from, const std::string& to) override {
        note();
        PosixFileSystem::rename(from, to);
    }
    void link(const std::string& from, const std::string& to) override {
        note();
        PosixFileSystem::link(from, to);
    }
    void syncDirectory(const std::string& path) override {
        note();
        PosixFileSystem::syncDirectory(path);
    }
    void remove(const std::string& path) override {
        note();
        PosixFileSystem::remove(path);
    }

private:
    // The store's thread writes too.
    void note() {
        Disk disk = present();
        std::lock_guard lock(mutex_);
        disks_.push_back(std::move(disk));
    }
    Disk present() const {
        Disk disk;
        for (const char* ending : {".json", ".json.bak", ".json.tmp"}) {
            const std::filesystem::path file = folder_ / (store_ + ending);
            if (std::filesystem::exists(file)) disk[file.filename().string()] = readText(file);
        }
        return disk;
    }

    std::filesystem::path folder_;
    std::string store_;
    std::mutex mutex_;
    std::vector<Disk> disks_;
};

}  // namespace game::test
