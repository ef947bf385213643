/*
 * Loads the city files found under a folder into a map keyed by city id, then answers web paths
 * under the package prefix with a JSON catalogue or with one file streamed in chunks. One mutex
 * guards both the package map and the set of failing ids, because test hooks change them while
 * server threads read them. Reading a file and streaming it happen outside the lock. A failure
 * mark is used up by the next download of its city, and reset restores the file versions and drops
 * every mark.
 */
#include "service/MapPackages.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <thread>

#include "service/RequestParams.h"

namespace service {

namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

MapPackages::MapPackages(const std::filesystem::path& folder, long bytesPerSecond)
    : bytesPerSecond_(std::max(0L, bytesPerSecond)) {
    std::error_code error;
    // Every filesystem call here takes the error_code. A missing path, a file instead of a folder
    // or a failed check leaves the map empty instead of throwing.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        return;
    }
    // increment(error) ends the walk at the first error instead of throwing. Files loaded before
    // that point stay loaded.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".geojson") {
            load(it->path());
        }
    }
}

// A file is a package when it is a city file: its "ondrel" member names the city. Other files
// (the land around the cities) are data of the map, not packages.
void MapPackages::load(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes) {
        return;
    }
    // With exceptions off, malformed JSON parses to a discarded value, which is not an object, so
    // the file is skipped below.
    auto document = nlohmann::json::parse(*bytes, nullptr, false);
    if (!document.is_object() || !document.contains("ondrel") || !document["ondrel"].is_object()) {
        return;
    }
    const auto& header = document["ondrel"];
    auto cityId = header.value("cityId", nlohmann::json());
    auto name = header.value("name", nlohmann::json());
    if (!cityId.is_number_integer() || !name.is_string()) {
        return;
    }
    // A missing version defaults to 1, and a version that is present but not an integer also
    // becomes 1 on the next line.
    auto version = header.value("version", nlohmann::json(1));
    Package package;
    package.name = name.get<std::string>();
    package.fileVersion = version.is_number_integer() ? version.get<int>() : 1;
    package.version = package.fileVersion;
    package.file = file;
    package.size = bytes->size();
    // A second file with the same cityId replaces the first. The directory walk's order is
    // unspecified, so which file wins is not fixed.
    packages_[cityId.get<long long>()] = std::move(package);
}

bool MapPackages::answer(const std::string& path, httplib::Response& response) {
    if (!path.starts_with(kPathPrefix)) {
        return false;
    }
    // Examples: "map/packages/" leaves an empty rest and gets the catalogue, "map/packages/310000"
    // leaves "310000", and "map/packages/abc" gets a 404 below.
    std::string rest = path.substr(std::string_view(kPathPrefix).size());
    if (rest.empty()) {
        response.status = kOk;
        response.set_content(catalogue().dump(), "application/json; charset=utf-8");
        return true;
    }
    auto cityId = RequestParams::parseInteger(rest);
    if (!cityId) {
        sendError(response, kNotFound, "no such package");
        return true;
    }
    sendPackage(*cityId, response);
    return true;
}

nlohmann::json MapPackages::catalogue() const {
    std::lock_guard lock(mutex_);
    auto list = nlohmann::json::array();
    for (const auto& [id, package] : packages_) {
        list.push_back({{"id", id},
                        {"name", package.name},
                        {"version", package.version},
                        {"size", package.size}});
    }
    return {{"packages", std::move(list)}};
}

void MapPackages::sendPackage(long long cityId, httplib::Response& response) {
    std::filesystem::path file;
    bool fails = false;
    {
        std::lock_guard lock(mutex_);
        auto found = packages_.find(cityId);
        if (found == packages_.end()) {
            sendError(response, kNotFound, "no such package");
            return;
        }
        file = found->second.file;
        // The lookup and the erase happen under one lock, so the mark is used up exactly once. Of
        // two downloads at once, only one breaks off.
        fails = failing_.erase(cityId) > 0;
    }
    // The file is read again on every download. The catalogue's size, by contrast, is the one
    // measured when the file was loaded.
    auto bytes = readFile(file);
    if (!bytes) {
        sendError(response, kServerError, "the package cannot be read");
        return;
    }
    // Shared ownership keeps the bytes alive inside the provider lambda, which httplib calls after
    // this function has returned.
    auto content = std::make_shared<const std::string>(std::move(*bytes));
    // For a 100,000-byte file set to fail, stopAt is 50,000, while the length promised to the
    // client stays 100,000.
    std::size_t stopAt = fails ? content->size() / 2 : content->size();
    // Example: at 65,536 bytes per second, each 16,384-byte chunk waits 16384 * 1,000,000 / 65536
    // = 250,000 µs. A rate of 0 means no pause at all.
    auto pause = bytesPerSecond_ > 0
                     ? std::chrono::microseconds(kChunkBytes * 1'000'000 / bytesPerSecond_)
                     : std::chrono::microseconds(0);
    response.status = kOk;
    response.set_content_provider(
        content->size(), "application/geo+json",
        [content, stopAt, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset >= stopAt) {
                // Breaking the connection before the promised length is how a download fails
                // half-way.
                return false;
            }
            // The last chunk before stopAt is shorter: with stopAt 50,000 and offset 49,152,
            // length is 848.
            std::size_t length = std::min(kChunkBytes, stopAt - offset);
            if (pause.count() > 0) {
                std::this_thread::sleep_for(pause);
            }
            return sink.write(content->data() + offset, length);
        });
}

bool MapPackages::advertiseVersion(long long cityId, int version) {
    std::lock_guard lock(mutex_);
    auto found = packages_.find(cityId);
    if (found == packages_.end()) {
        return false;
    }
    found->second.version = version;
    return true;
}

bool MapPackages::failNextDownload(long long cityId) {
    std::lock_guard lock(mutex_);
    if (!packages_.contains(cityId)) {
        return false;
    }
    failing_.insert(cityId);
    return true;
}

void MapPackages::reset() {
    std::lock_guard lock(mutex_);
    for (auto& [id, package] : packages_) {
        package.version = package.fileVersion;
    }
    failing_.clear();
}

void MapPackages::sendError(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_content(nlohmann::json{{"message", message}}.dump(),
                         "application/json; charset=utf-8");
}

}  // namespace service
