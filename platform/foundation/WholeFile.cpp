#include "foundation/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace foundation {

namespace {

// An open file descriptor, closed on every path out.
class ReadOnlyFile {
  public:
    explicit ReadOnlyFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // The size the file says it has, as a hint for the buffer; 0 when it does not say.
    std::size_t sizeHint() const {
        struct stat info {};
        return ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)
                   ? static_cast<std::size_t>(info.st_size)
                   : 0;
    }

    // Appends what is left of the file to `contents`; false on a read error (a folder gives one).
    bool readAll(std::string& contents) const {
        std::array<char, 64 * 1024> buffer{};
        while (true) {
            ssize_t got = ::read(fd_, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return false;
            }
            if (got == 0) {
                return true;
            }
            contents.append(buffer.data(), static_cast<std::size_t>(got));
        }
    }

  private:
    int fd_;
};

}  // namespace

std::optional<std::string> WholeFile::read(const std::filesystem::path& path) {
    ReadOnlyFile file(path);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    std::string contents;
    contents.reserve(file.sizeHint());
    if (!file.readAll(contents)) {
        return std::nullopt;
    }
    return contents;
}

}  // namespace foundation
