#pragma once

#include <filesystem>
#include <functional>

namespace foundation {

// The gate that every change the application makes to its stored files passes: creating,
// writing, syncing, renaming and removing a file each ask it first. Nothing stands in the gate
// unless a test puts an injector there, which can fail a step as a full disk would, or fail every
// step from some point on, which leaves the disk as a kill at that point would.
class FileFaults {
  public:
    enum class Step { Create, Write, Sync, Rename, Remove };
    // Answers the errno that the step fails with, or 0 to let it go ahead.
    using Injector = std::function<int(Step step, const std::filesystem::path& path)>;

    FileFaults() = delete;

    // Whether the step on the file may go ahead; when it may not, errno holds the reason.
    static bool allows(Step step, const std::filesystem::path& path);

    // Main thread only, while no file is being changed; an empty injector lets everything through.
    static void setInjectorForTesting(Injector injector);
};

}  // namespace foundation
