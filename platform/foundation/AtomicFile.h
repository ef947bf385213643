#pragma once

#include <filesystem>
#include <string_view>

namespace foundation {

// Changes to stored files that a kill at any moment leaves whole. A write replaces a file's
// contents all at once: the bytes go to a temporary file in the same folder, reach the disk, and
// are renamed over the old file, so a crash leaves either the old or the new contents, never a
// mix. The file is readable by its owner only (mode 0600), since what the application stores
// this way includes a remembered password.
class AtomicFile {
  public:
    AtomicFile() = delete;

    // Answers whether the new contents are in place; a failure is logged and leaves the old file.
    static bool write(const std::filesystem::path& path, std::string_view contents);

    // Removes the file; true when it is gone, also when there was none. A failure is logged.
    static bool remove(const std::filesystem::path& path);

    // A write broken off by a kill leaves its temporary file behind, which may hold a password;
    // the owner of the files removes them when it starts. These remove the temporary files of
    // writes to `file`, or of writes to any file of `folder`, which the caller must own whole.
    static void removeLeftoversOf(const std::filesystem::path& file);
    static void removeLeftoversIn(const std::filesystem::path& folder);
};

}  // namespace foundation
