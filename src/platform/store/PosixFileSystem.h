/*
 * Declares the FileSystem that works on the real disk.
 */
#pragma once

#include "platform/store/FileSystem.h"

namespace platform {

// Keeps no state of its own: a Handle is the plain file descriptor, which the caller must pass to
// close, after a failed write or sync too, since nothing here closes it otherwise.
class PosixFileSystem : public FileSystem {
public:
    Handle openForWrite(const std::string& path) override;
    void write(Handle handle, const std::string& bytes) override;
    void sync(Handle handle) override;
    void close(Handle handle) override;
    void rename(const std::string& from, const std::string& to) override;
    void link(const std::string& from, const std::string& to) override;
    void syncDirectory(const std::string& path) override;
    void createDirectories(const std::string& path) override;
    bool exists(const std::string& path) override;
    void remove(const std::string& path) override;
    std::string readFile(const std::string& path, std::size_t limit = kNoLimit) override;
};

}  // namespace platform
