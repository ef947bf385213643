#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace service {

// The offline map packages that the web port offers: every city file (`*.geojson` whose
// "ondrel" member names a cityId) found under the map data folder, each served whole as a package
// with the version its file states:
//
//   GET map/packages/        {"packages":[{"id":310000,"name":"上海市","version":1,"size":N}, ...]}
//   GET map/packages/<id>    the file, with its Content-Length, sent in chunks at the configured
//                            rate so that a person sees a download's percentage rise
//
// Tests advertise a newer version or make the next download of a city break off half-way. Thread
// safe: the web server's threads serve while the API port's test hooks change the state.
class MapPackages {
  public:
    // Bytes sent per chunk of a package.
    static constexpr std::size_t kChunkBytes = 16 * 1024;

    // Reads the folder's city files (an empty or missing folder offers nothing). A rate of 0
    // sends packages as fast as the connection takes them.
    MapPackages(const std::filesystem::path& folder, long bytesPerSecond);
    MapPackages(const MapPackages&) = delete;
    MapPackages& operator=(const MapPackages&) = delete;

    // Answers a web request for `path` ("map/packages/..."); false when the path is not one of
    // the packages' paths.
    bool answer(const std::string& path, httplib::Response& response);

    nlohmann::json catalogue() const;
    // Offers `version` for the city from now on; false for a city that is not offered.
    bool advertiseVersion(long long cityId, int version);
    // The next download of the city sends half of the file and breaks the connection.
    bool failNextDownload(long long cityId);
    // Back to the versions of the files, with no download set to fail.
    void reset();

    static constexpr const char* kPathPrefix = "map/packages/";

  private:
    struct Package {
        std::string name;
        int fileVersion = 1;
        int version = 1;
        std::filesystem::path file;
        std::size_t size = 0;
    };

    void load(const std::filesystem::path& file);
    void sendPackage(long long cityId, httplib::Response& response);
    static void sendError(httplib::Response& response, int status, const std::string& message);

    long bytesPerSecond_;
    mutable std::mutex mutex_;
    std::map<long long, Package> packages_;
    std::set<long long> failing_;
};

}  // namespace service
