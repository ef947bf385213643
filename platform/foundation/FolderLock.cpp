#include "foundation/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace foundation {

namespace {

// Opens the lock file without following a link planted in its place, and closed on exec, so that
// no program the application starts keeps the folder locked after the application ends.
int openLockFile(const std::filesystem::path& file) {
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int lockWithoutWaiting(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    fd_ = openLockFile(file);
    if (fd_ < 0) {
        failure_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int error = lockWithoutWaiting(fd_);
    if (error == 0) {
        state_ = State::Held;
        return;
    }
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
    } else {
        failure_ = "cannot lock " + file.string() + ": " + std::strerror(error);
    }
}

FolderLock::~FolderLock() {
    // Closing the only descriptor of the open file releases the lock.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace foundation
