#pragma once

#include <filesystem>
#include <string_view>

namespace foundation {

// Replaces a file's contents all at once: the bytes go to a temporary file in the same folder,
// reach the disk, and are renamed over the old file, so a crash leaves either the old or the new
// contents, never a mix. The file is readable by its owner only (mode 0600), since what the
// application stores this way includes a remembered password.
class AtomicFile {
  public:
    AtomicFile() = delete;

    // Answers whether the new contents are in place; a failure is logged and leaves the old file.
    static bool write(const std::filesystem::path& path, std::string_view contents);
};

}  // namespace foundation
