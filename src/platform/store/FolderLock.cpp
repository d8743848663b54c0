/*
 * Turns an flock on a file in the data folder into an object: take opens and locks the file, and
 * the returned object owns the descriptor, whose closing gives the lock up.
 */
#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

std::unique_ptr<FolderLock> FolderLock::take(const std::string& folder, std::string& error) {
    std::error_code made;
    // A failure here is not reported by itself; the open below then fails and gives the reason.
    std::filesystem::create_directories(folder, made);
    const std::string path = folder + "/" + kFileName;
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot use the data folder " + folder + ": " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        const int why = errno;
        ::close(descriptor);
        error = why == EWOULDBLOCK ? "another copy of the game is running on the data folder " + folder
                                   : "cannot lock the data folder " + folder + ": " + std::strerror(why);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(descriptor));
}

// The lock file itself stays in the folder; its presence alone locks nothing.
FolderLock::~FolderLock() { ::close(descriptor_); }

}  // namespace platform
