#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace foundation {

// Reading a file's contents all at once: map data, offline packages and their index, stored
// defaults, flow files, pictures.
class WholeFile {
  public:
    WholeFile() = delete;

    // The file's bytes as they are (no line-ending translation); nothing when it cannot be opened
    // or read to the end: missing, not readable, a folder. An empty file gives an empty text.
    static std::optional<std::string> read(const std::filesystem::path& path);
};

}  // namespace foundation
