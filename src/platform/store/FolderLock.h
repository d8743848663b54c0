#pragma once

#include <memory>
#include <string>

namespace platform {

// Holds the data folder for one copy of the game: two copies on one folder would
// write the same temporary files and overwrite each other's saves. An advisory lock
// on a file in the folder, which the system frees when the process ends in any way,
// a crash or kill -9 included, so a stale lock never keeps the game from starting.
class FolderLock {
public:
    static constexpr const char* kFileName = "umbrafold.lock";

    // The lock of the folder (made when missing), or null with `error` saying why.
    static std::unique_ptr<FolderLock> take(const std::string& folder, std::string& error);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace platform
