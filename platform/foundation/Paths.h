#pragma once

#include <filesystem>

namespace foundation {

// Where the application keeps its files on this machine. Both folders are created on demand;
// when that fails the path is still answered and the failure is logged, so that the caller's own
// write reports the problem where it happens.
class Paths {
  public:
    Paths() = delete;

    // $ONDREL_HOME when set, else $XDG_DATA_HOME/ondrel, else ~/.local/share/ondrel. Read anew on
    // every call, so tests can point it at a temporary folder.
    static std::filesystem::path dataDirectory();
    // The "documents folder" of the application: "Documents" inside the data directory.
    static std::filesystem::path documentsDirectory();
};

}  // namespace foundation
