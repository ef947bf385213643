#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "map/MapAtlas.h"

namespace mapkit {

// One load of a map data folder (see MapData for its layout) on a thread of its own. The thread
// looks for a request to stop between one step and the next (a file read, a city's engine
// built), and whoever ends the load joins it: destroying the load stops it and waits for the
// thread. So the thread never outlives what it reads, the process's statics at exit among them,
// and a stop costs at most one step.
class MapLoad {
  public:
    struct Result {
        std::shared_ptr<const MapAtlas> atlas;
        std::vector<std::string> errors;  // also logged, one line each
    };

    // Starts loading `folder` at once; the atlas gets `generation`.
    MapLoad(std::filesystem::path folder, std::uint64_t generation);
    // Stops the load when it is still running, and waits for its thread to end.
    ~MapLoad();
    MapLoad(const MapLoad&) = delete;
    MapLoad& operator=(const MapLoad&) = delete;

    // Ready once the load has ended. A load stopped before its end gives an atlas without cities
    // and the error "stopped".
    const std::shared_future<Result>& result() const { return result_; }

  private:
    std::shared_future<Result> result_;
    std::jthread thread_;  // last, so that it ends before the rest goes
};

}  // namespace mapkit
