#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

class FileSystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file steps a store uses, one call a step, so that a test can fail any one of
// them. Every step throws FileSystemError when it fails.
class FileSystem {
public:
    using Handle = int;
    virtual ~FileSystem() = default;

    virtual Handle openForWrite(const std::string& path) = 0;  // creates or truncates
    virtual void write(Handle handle, const std::string& bytes) = 0;
    virtual void sync(Handle handle) = 0;
    virtual void close(Handle handle) = 0;
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // A second name for the file `from`; `to` must not exist.
    virtual void link(const std::string& from, const std::string& to) = 0;
    virtual void syncDirectory(const std::string& path) = 0;
    virtual void createDirectories(const std::string& path) = 0;
    virtual bool exists(const std::string& path) = 0;
    virtual void remove(const std::string& path) = 0;  // a missing file is no failure
    // The whole file; a file longer than `limit` bytes is refused unread.
    virtual std::string readFile(const std::string& path, std::size_t limit = kNoLimit) = 0;

    static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);
};

}  // namespace platform
