/*
 * Replaces a file's contents as a whole. The new text goes to a temporary file beside the target,
 * is synced to disk and is then renamed over the target, so the target holds either its old or its
 * new contents. TemporaryFile owns the temporary file's name and descriptor and cleans up on every
 * way out of write(). Each system step first asks FileFaults whether it may run, and fails as a
 * real error would when refused. The leftover functions find temporary files that an interrupted
 * write left behind, by their six-character suffix, and remove them.
 */
#include "foundation/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/FileFaults.h"
#include "foundation/Log.h"

namespace foundation {

namespace {

using Step = FileFaults::Step;

// mkstemp replaces these six characters with letters and digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// The temporary file while it is being written: closed on every path out, and removed unless it
// has been renamed into place.
class TemporaryFile {
  public:
    // path_ is declared before fd_, so it is built before create() reads it; reordering the
    // members would hand mkstemp an empty name.
    explicit TemporaryFile(const std::filesystem::path& target)
        : path_(target.string() + std::string(kTemporarySuffix)), fd_(create()) {}
    // Runs on every return from write(). The descriptor is closed, and the temporary file is
    // unlinked unless the rename has moved it, so a failed write leaves no temporary file behind.
    ~TemporaryFile() {
        close();
        if (!renamed_ && FileFaults::allows(Step::Remove, path_)) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    bool writeAll(std::string_view contents) {
        if (!FileFaults::allows(Step::Write, path_)) {
            return false;
        }
        while (!contents.empty()) {
            // A write may store only part of the data; the loop resumes after the bytes written,
            // and a call interrupted by a signal is retried.
            ssize_t written = ::write(fd_, contents.data(), contents.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                // A write of zero bytes sets no errno, so EIO is set for fail() to report.
                errno = written == 0 ? EIO : errno;
                return false;
            }
            contents.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    // Sets the mode explicitly: mkstemp's 0600 is what we want, but it is not promised everywhere.
    bool flush() {
        // Ordered so that the data is on disk and the descriptor closed before the rename. A
        // failed close also counts as a failed write.
        return FileFaults::allows(Step::Sync, path_) && ::fchmod(fd_, S_IRUSR | S_IWUSR) == 0 &&
               ::fsync(fd_) == 0 && close();
    }

    bool renameTo(const std::filesystem::path& target) {
        // rename replaces an existing target in one step. renamed_ stays false when the step is
        // refused or fails, so the destructor still removes the temporary file.
        renamed_ = FileFaults::allows(Step::Rename, target) &&
                   std::rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

  private:
    int create() {
        if (!FileFaults::allows(Step::Create, path_)) {
            return -1;
        }
        // mkstemp edits path_ in place, so path_ holds the real name for the later unlink and
        // rename. Its -1 on failure is what isOpen reports.
        return mkstemp(path_.data());
    }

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

// Logs the step with errno's text and always answers false, so callers can return it directly.
bool fail(const std::filesystem::path& path, const char* step) {
    Log::write("AtomicFile: cannot " + std::string(step) + " " + path.string() + ": " +
               std::strerror(errno));
    return false;
}

// The file whose write left `name` behind, or nothing when `name` is no temporary file.
std::optional<std::string> targetOfTemporary(const std::string& name) {
    // For "notes.txt.a1B2c3", the dot sits seven characters from the end and the six after it are
    // letters or digits, giving "notes.txt". A name no longer than the suffix has no target.
    if (name.size() <= kTemporarySuffix.size()) {
        return std::nullopt;
    }
    std::size_t dot = name.size() - kTemporarySuffix.size();
    auto isLetterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    if (name[dot] != '.' || !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1,
                                         name.end(), isLetterOrDigit)) {
        return std::nullopt;
    }
    return name.substr(0, dot);
}

void removeLeftovers(const std::filesystem::path& folder, const std::string* onlyOf) {
    std::error_code error;
    // An empty folder, as for a bare file name, means the current directory. An error opening or
    // reading the folder ends the listing, and only what was found before it is removed.
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    std::vector<std::filesystem::path> leftovers;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        auto target = targetOfTemporary(entries->path().filename().string());
        std::error_code kindError;
        if (target && (!onlyOf || *target == *onlyOf) && entries->is_regular_file(kindError)) {
            leftovers.push_back(entries->path());
        }
    }
    // Removals wait until the listing ends, so the directory is not changed while it is being
    // iterated.
    for (const auto& leftover : leftovers) {
        AtomicFile::remove(leftover);
    }
}

}  // namespace

// On any failure the target is left as it was, and the temporary file is removed when `temporary`
// goes out of scope.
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

bool AtomicFile::remove(const std::filesystem::path& path) {
    if (!FileFaults::allows(Step::Remove, path) ||
        (::unlink(path.c_str()) != 0 && errno != ENOENT)) {
        return fail(path, "remove");
    }
    return true;
}

void AtomicFile::removeLeftoversOf(const std::filesystem::path& file) {
    // Only leftovers of this exact name are removed: "a.json.X1y2Z3" for "a.json", but not for
    // "b.json".
    std::string name = file.filename().string();
    removeLeftovers(file.parent_path(), &name);
}

void AtomicFile::removeLeftoversIn(const std::filesystem::path& folder) {
    removeLeftovers(folder, nullptr);
}

}  // namespace foundation
