/*
 * Carries out the file steps with POSIX calls and the standard library, turning failures into
 * FileSystemError. Store strings them together for a save: open, write, sync and close a temporary
 * file, link the old file as backup, rename, then sync the folder. The calls that take a handle do
 * not know its path, so their messages say just "file".
 */
#include "platform/store/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw FileSystemError(what + " " + path + ": " + std::strerror(errno));
}
}  // namespace

FileSystem::Handle PosixFileSystem::openForWrite(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot open", path);
    return fd;
}

void PosixFileSystem::write(Handle handle, const std::string& bytes) {
    std::size_t done = 0;
    // One call may take fewer bytes than asked: if 4 of 10 are written, the next round starts at
    // offset 4 with 6 left. An empty string makes no call.
    while (done < bytes.size()) {
        ssize_t n = ::write(handle, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            fail("cannot write", "file");
        }
        done += static_cast<std::size_t>(n);
    }
}

void PosixFileSystem::sync(Handle handle) {
    // Waits until the system has passed the file's data to the device; a save syncs before the
    // rename, so the new name does not point at data still in memory.
    if (::fsync(handle) != 0) fail("cannot sync", "file");
}

void PosixFileSystem::close(Handle handle) {
    if (::close(handle) != 0) fail("cannot close", "file");
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
    // Replaces an existing `to` in one step, so a reader finds either the old file or the new one.
    if (std::rename(from.c_str(), to.c_str()) != 0) fail("cannot rename", from + " to " + to);
}

void PosixFileSystem::link(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) fail("cannot link", from + " to " + to);
}

// A rename changes the folder, not the file, so the folder needs an fsync of its own for the new
// name to outlast a power loss.
void PosixFileSystem::syncDirectory(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("cannot open folder", path);
    int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) fail("cannot sync folder", path);
}

void PosixFileSystem::createDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw FileSystemError("cannot create folder " + path + ": " + error.message());
}

bool PosixFileSystem::exists(const std::string& path) {
    std::error_code error;
    // A path that cannot be examined counts as not there; nothing is thrown.
    return std::filesystem::exists(path, error);
}

void PosixFileSystem::remove(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) throw FileSystemError("cannot remove " + path + ": " + error.message());
}

std::string PosixFileSystem::readFile(const std::string& path, std::size_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // On an error the size is a huge value, so `error` is tested first and the open below reports
    // the problem. A file of exactly `limit` bytes is accepted.
    if (!error && size > limit) {
        throw FileSystemError(path + " is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
                              " it may have");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read", path);
    std::ostringstream contents;
    contents << in.rdbuf();
    // Tests the file's stream and not `contents`, which an empty file puts in a failed state
    // though reading it is fine and gives an empty string.
    if (in.bad()) fail("cannot read", path);
    return contents.str();
}

}  // namespace platform
