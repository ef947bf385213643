#pragma once

#include <filesystem>
#include <string>

namespace foundation {

// One process's claim on a folder, so that two running copies of the application never clear or
// write each other's files: an exclusive lock (flock) on a file in the folder, taken without
// waiting and held while the object lives. The system drops it when the process ends, however it
// ends, so a copy that was killed never blocks the next start. The file stays in the folder after
// release: removing it would let a process that had just opened it lock a file that the next one
// no longer finds.
class FolderLock {
  public:
    enum class State {
        Held,           // this object holds the folder
        HeldElsewhere,  // another process (or another object) holds it
        Unavailable,    // the lock file cannot be opened or locked; failure() says why
    };

    // The file in the folder that carries the lock.
    static constexpr const char* kFileName = "Running.lock";

    // Tries once to take the lock on `folder`, which must exist.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is unavailable, as the system said it; empty otherwise.
    const std::string& failure() const { return failure_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string failure_;
};

}  // namespace foundation
