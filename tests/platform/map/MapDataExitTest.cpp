#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "map/MapData.h"

namespace {

using mapkit::MapData;
namespace fs = std::filesystem;

std::size_t threadCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

// Made before anything of the map data, so the exit destroys it after them: by then every thread
// that a load started must have ended, or it would go on reading statics that are being freed.
class ThreadsLeftAtExit {
  public:
    ThreadsLeftAtExit() : before_(threadCount()) {}
    ~ThreadsLeftAtExit() {
        if (threadCount() > before_) {
            std::fputs("a map load was still running as the statics went\n", stderr);
            std::fflush(stderr);
            _exit(3);
        }
    }

  private:
    std::size_t before_;
};

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A data folder whose first city file is a pipe that this process writes: a load has begun and
// is under way once it opens the pipe. The shipped cities follow, a few times over, so that much
// of the load is still ahead at that moment.
class HeldMapFolder {
  public:
    HeldMapFolder()
        : folder_(fs::temp_directory_path() / ("ondrel-map-exit-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "cities");
        if (::mkfifo(pipe().c_str(), 0600) != 0) {
            throw std::runtime_error("no pipe for the map data");
        }
        for (int copy = 0; copy < 4; ++copy) {
            for (const auto& city :
                 fs::directory_iterator(fs::path(ONDREL_MAP_SHIPPED_DIR) / "cities")) {
                fs::copy_file(
                    city.path(),
                    folder_ / "cities" / (std::to_string(copy) + city.path().filename().string()));
            }
        }
    }
    ~HeldMapFolder() { fs::remove_all(folder_); }

    const fs::path& path() const { return folder_; }

    // Waits until the load opens the pipe, then gives it a whole city.
    void feedTheLoad() const {
        const std::string city =
            contentOf(fs::path(ONDREL_MAP_FIXTURE_DIR) / "cities" / "990000.geojson");
        const int fd = ::open(pipe().c_str(), O_WRONLY);  // blocks until the load reads
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, city.data(), city.size()), static_cast<ssize_t>(city.size()));
        ::close(fd);
    }

  private:
    fs::path pipe() const { return folder_ / "cities" / "000000.geojson"; }

    fs::path folder_;
};

struct ExitMoment {
    const char* name;
    std::function<void(const HeldMapFolder&)> reach;
};

// Each moment in a process of its own, which then exits as the application does, tearing its
// statics down: it ends with status 0, no thread of the load left behind and no sanitizer report.
TEST(MapDataExitTest, AnExitAtAnyMomentOfALoadStopsAndJoinsTheLoadFirst) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ExitMoment moments[] = {
        {"just after the load was asked for", [](const HeldMapFolder&) { MapData::preload(); }},
        {"while the load reads the cities",
         [](const HeldMapFolder& folder) {
             MapData::preload();
             folder.feedTheLoad();
         }},
        {"after a reset that stopped a load, with the next load under way",
         [](const HeldMapFolder& folder) {
             MapData::preload();
             folder.feedTheLoad();
             MapData::reset();
             MapData::setDirectory(ONDREL_MAP_SHIPPED_DIR);
             MapData::preload();
         }},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        EXPECT_EXIT(
            {
                static ThreadsLeftAtExit threadsLeft;
                static HeldMapFolder folder;
                MapData::setDirectory(folder.path());
                moment.reach(folder);
                std::exit(0);
            },
            ::testing::ExitedWithCode(0),
            ::testing::Not(::testing::AnyOf(::testing::HasSubstr("Sanitizer"),
                                            ::testing::HasSubstr("runtime error"),
                                            ::testing::HasSubstr("still running"))));
    }
}

}  // namespace
