#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "foundation/FileFaults.h"

namespace testsupport {

// A disk that takes the first `steps` changes to files and no more, as a kill right after them
// leaves it: every later step fails, and so changes nothing. While it lives it stands in the
// file gate; a new store made after it is gone reads what a restart would read.
class StoppingDisk {
  public:
    explicit StoppingDisk(int steps);
    ~StoppingDisk();
    StoppingDisk(const StoppingDisk&) = delete;
    StoppingDisk& operator=(const StoppingDisk&) = delete;

    // Whether a step was refused: false once a journey needs no more than `steps` steps.
    bool stopped() const { return asked_ > steps_; }

  private:
    int steps_;
    int asked_ = 0;
};

// A disk without room for the files that `full` picks: creating or writing them fails with
// "No space left on device". Everything else goes ahead.
class FullDisk {
  public:
    using Chooser = std::function<bool(const std::filesystem::path& file)>;
    explicit FullDisk(Chooser full = [](const std::filesystem::path&) { return true; });
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// The temporary files that interrupted writes leave in `folder` and under it: names ending in a
// dot and six letters or digits.
std::set<std::string> temporaryFilesUnder(const std::filesystem::path& folder);

}  // namespace testsupport
