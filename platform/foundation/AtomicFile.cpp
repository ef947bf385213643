#include "foundation/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/Log.h"

namespace foundation {

namespace {

// The temporary file while it is being written: closed on every path out, and removed unless it
// has been renamed into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& target)
        : path_(target.string() + ".XXXXXX"), fd_(mkstemp(path_.data())) {}
    ~TemporaryFile() {
        close();
        if (!renamed_) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    bool writeAll(std::string_view contents) {
        while (!contents.empty()) {
            ssize_t written = ::write(fd_, contents.data(), contents.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                errno = written == 0 ? EIO : errno;
                return false;
            }
            contents.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    // Sets the mode explicitly: mkstemp's 0600 is what we want, but it is not promised everywhere.
    bool flush() { return ::fchmod(fd_, S_IRUSR | S_IWUSR) == 0 && ::fsync(fd_) == 0 && close(); }

    bool renameTo(const std::filesystem::path& target) {
        renamed_ = std::rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

  private:
    bool close() {
        if (fd_ < 0) {
            return true;
        }
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

    std::string path_;
    int fd_;
    bool renamed_ = false;
};

bool fail(const std::filesystem::path& path, const char* step) {
    Log::write("AtomicFile: cannot " + std::string(step) + " " + path.string() + ": " +
               std::strerror(errno));
    return false;
}

}  // namespace

bool AtomicFile::write(const std::filesystem::path& path, std::string_view contents) {
    TemporaryFile temporary(path);
    if (!temporary.isOpen()) {
        return fail(path, "create a temporary file for");
    }
    if (!temporary.writeAll(contents) || !temporary.flush()) {
        return fail(path, "write");
    }
    if (!temporary.renameTo(path)) {
        return fail(path, "replace");
    }
    return true;
}

}  // namespace foundation
