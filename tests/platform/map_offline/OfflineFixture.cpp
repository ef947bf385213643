/*
 * Provides the helpers and fixture shared by the offline map tests. The fixture points the
 * application's home, map data, import folder and packages URL at a temporary directory through
 * environment variables set in the constructor, so they are in place before SetUp. SetUp writes
 * the shipped catalogue and city files, installs the scripted transport and resets the shared
 * store and map data. The OfflineMap is created only when offline() is first called, so a test can
 * prepare the folder before the store reads it. restart() drops the OfflineMap, the store and the
 * map data so that all three read their folders anew.
 */
#include "OfflineFixture.h"

#include <fstream>
#include <sstream>

#include "http/HttpClient.h"
#include "map/MapData.h"
#include "map/OfflineStore.h"

namespace offlinetest {

// The padding is spaces inside the features array. It changes only the size, and the JSON still
// parses: with padding 1000 against 200, Shanghai's file is 800 bytes longer than Guangzhou's
// would be with the same name and version.
std::string cityFile(int cityId, const std::string& name, int version, std::size_t padding) {
    return R"({"type":"FeatureCollection","ondrel":{"format":1,"cityId":)" +
           std::to_string(cityId) + R"(,"name":")" + name + R"(","version":)" +
           std::to_string(version) + R"(,"center":[121.47,31.23]},"features":[)" +
           std::string(padding, ' ') +
           R"({"type":"Feature","properties":{"layer":"district","name":"中心区"},)"
           R"("geometry":{"type":"Polygon","coordinates":[[[121.4,31.2],[121.5,31.2],)"
           R"([121.5,31.3],[121.4,31.3],[121.4,31.2]]]}}]})";
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

nlohmann::json indexOf(const std::filesystem::path& folder) {
    return nlohmann::json::parse(readFile(folder / "index.json"), nullptr, false);
}

void RecordingDelegate::onOfflineMapState(mapkit::OfflineMap& manager, int type, int state) {
    // The report's state is looked up as a city id to take that record's ratio at the moment of
    // the report.
    auto record = manager.localRecord(state);
    reports.push_back({type, state, record ? record->ratio : -1});
}

OfflineFixture::OfflineFixture() {
    // Each variable is held in environment_ for the fixture's lifetime.
    auto set = [this](const char* name, const std::filesystem::path& value) {
        environment_.push_back(
            std::make_unique<testsupport::ScopedEnvironmentVariable>(name, value.string()));
    };
    set("ONDREL_HOME", folder_.path() / "home");
    set("ONDREL_MAP_DATA", folder_.path() / "map");
    set("ONDREL_MAP_IMPORT", folder_.path() / "import");
    set("ONDREL_MAP_PACKAGES_URL", kPackagesUrl);
}

void OfflineFixture::SetUp() {
    // The map data and run loop are reset first, and the clock made virtual, so no state carries
    // over from an earlier test.
    mapkit::MapData::reset();
    loop.reset();
    loop.useVirtualClock();
    // The catalogue lists Shanghai on its own and Guangdong with two children, 440100 and 440300.
    // Only 440100 gets a city file.
    write(folder_.path() / "map" / "offline.json",
          R"([{"id":310000},{"id":440000,"name":"广东省","children":[440100,440300]}])");
    write(folder_.path() / "map" / "cities" / "310000.geojson", shanghai_);
    write(folder_.path() / "map" / "cities" / "440100.geojson", guangzhou_);
    std::filesystem::create_directories(importFolder());
    http::HttpClient::setDefaultTransport(transport_);
    mapkit::OfflineStore::resetForTesting();
}

void OfflineFixture::TearDown() {
    // The OfflineMap is released before the store is reset and the transport removed.
    offline_.reset();
    mapkit::OfflineStore::resetForTesting();
    http::HttpClient::setDefaultTransport(nullptr);
    mapkit::MapData::reset();
    loop.reset();
}

mapkit::OfflineMap& OfflineFixture::offline() {
    if (!offline_) {
        offline_ = mapkit::OfflineMap::create(delegate_);
    }
    return *offline_;
}

void OfflineFixture::restart() {
    offline_.reset();
    mapkit::OfflineStore::resetForTesting();
    mapkit::MapData::reset();
}

http::RequestId OfflineFixture::startDownload(int cityId, http::ScriptedAnswer answer) {
    // The answer is queued before start() so that it is ready when the request goes out. The id
    // returned is the last request sent to that path.
    transport_->enqueue("map/packages/" + std::to_string(cityId), std::move(answer));
    EXPECT_TRUE(offline().start(cityId));
    loop.runUntilIdle();
    return lastRequestTo("map/packages/" + std::to_string(cityId));
}

void OfflineFixture::finish(http::RequestId id) {
    // The scripted answer is delivered, and the loop runs until every callback it causes has been
    // handled.
    transport_->deliver(id);
    loop.runUntilIdle();
}

http::ScriptedAnswer OfflineFixture::file(const std::string& bytes) {
    return http::ScriptedAnswer::respond(200, "application/geo+json", bytes);
}

void OfflineFixture::write(const std::filesystem::path& path, const std::string& contents) {
    // Parent folders are created first. The temporary stream writes and closes by the end of the
    // statement.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::filesystem::path OfflineFixture::storeFolder() const {
    return folder_.path() / "home" / "map" / "offline";
}

std::filesystem::path OfflineFixture::importFolder() const {
    return folder_.path() / "import";
}

void OfflineFixture::answerCatalogue(const std::vector<std::pair<int, int>>& versions) {
    std::string list;
    for (const auto& [id, version] : versions) {
        // For example, {(310000, 2), (440100, 1)} gives
        // {"packages":[{"id":310000,"version":2},{"id":440100,"version":1}]}.
        list += (list.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) +
                R"(,"version":)" + std::to_string(version) + "}";
    }
    transport_->enqueue("map/packages/",
                        http::ScriptedAnswer::json(R"({"packages":[)" + list + "]}"));
}

http::RequestId OfflineFixture::lastRequestTo(const std::string& path) const {
    auto sent = transport_->requestsTo(path);
    // Returns 0 when no request has gone to the path.
    return sent.empty() ? 0 : sent.back().id;
}

}  // namespace offlinetest
