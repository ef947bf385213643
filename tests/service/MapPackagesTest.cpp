/*
 * Starts the car service on free ports with a temporary folder of map files. It checks the web
 * catalogue and the package downloads, and the API test hooks that change an advertised version or
 * break one download. SetUp writes the folder before it creates and starts the service, then opens
 * one client for each port. answerOf turns an httplib result into a status and parsed JSON, and
 * versions builds on the catalogue. The folder also holds two files that are not cities, and the
 * catalogue must leave them out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "service/CarService.h"
#include "service/DemoData.h"
#include "service/LoopbackListener.h"
#include "support/TemporaryDirectory.h"

namespace {

struct Answer {
    int status = 0;
    nlohmann::json json;
};

// A failed request gives status 0 and null JSON. A body that is not JSON gives discarded JSON
// rather than an exception.
Answer answerOf(const httplib::Result& result) {
    if (!result) {
        return {};
    }
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
}

// The padding makes the file over 40,000 bytes, so a download broken half way is clearly shorter.
// Its ondrel block carries version 3.
const std::string kShanghai =
    R"({"type":"FeatureCollection","ondrel":{"format":1,"cityId":310000,"name":"上海市",)"
    R"("version":3},"features":[)" +
    std::string(40'000, ' ') + "]}";
// No version is given, and the catalogue lists this city as version 1.
const std::string kBeijing =
    R"({"type":"FeatureCollection","ondrel":{"format":1,"cityId":110000,"name":"北京市"},)"
    R"("features":[]})";
// Map data that is no city: not a package.
const std::string kLand = R"({"type":"FeatureCollection","features":[]})";

// The service with a folder of city files of its own, sending packages unthrottled.
class MapPackagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        write("cities/310000.geojson", kShanghai);
        write("cities/110000.geojson", kBeijing);
        write("land.geojson", kLand);
        write("notes.txt", "not map data");
        service::CarService::Config config;
        // With port 0 the real ports are read back through apiPort and webPort once the service
        // has started.
        config.apiPort = 0;
        config.webPort = 0;
        config.mapDataDirectory = folder.path();
        config.mapPackageBytesPerSecond = 0;
        service = std::make_unique<service::CarService>(
            service::DemoData::load(ONDREL_SERVICE_DEMO_DATA), config);
        service->start();
        // The hooks go to the API port; the catalogue and the packages come from the web port.
        api =
            std::make_unique<httplib::Client>(service::LoopbackListener::kHost, service->apiPort());
        web =
            std::make_unique<httplib::Client>(service::LoopbackListener::kHost, service->webPort());
    }

    void write(const std::string& name, const std::string& contents) {
        auto path = folder.path() / name;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode writes the bytes exactly, so file sizes match the catalogue's sizes and
        // Content-Length.
        std::ofstream(path, std::ios::binary) << contents;
    }

    Answer getWeb(const std::string& path) { return answerOf(web->Get("/" + path)); }
    Answer hook(const std::string& path, const httplib::Params& params) {
        return answerOf(api->Post("/" + path, params));
    }
    // Maps each city id, as text, to the version the catalogue advertises.
    nlohmann::json versions() {
        nlohmann::json byId;
        Answer catalogue = getWeb("map/packages/");
        for (const auto& package : catalogue.json["packages"]) {
            byId[std::to_string(package["id"].get<long long>())] = package["version"];
        }
        return byId;
    }

    testsupport::TemporaryDirectory folder;
    std::unique_ptr<service::CarService> service;
    std::unique_ptr<httplib::Client> api;
    std::unique_ptr<httplib::Client> web;
};

TEST_F(MapPackagesTest, TheCatalogueListsEveryCityFileWithItsVersionAndSize) {
    Answer answer = getWeb("map/packages/");
    ASSERT_EQ(answer.status, 200);
    // JSON arrays compare in order, so the catalogue must list the cities in ascending id.
    EXPECT_EQ(answer.json, nlohmann::json::parse(R"({"packages":[
        {"id":110000,"name":"北京市","version":1,"size":)" +
                                                 std::to_string(kBeijing.size()) + R"(},
        {"id":310000,"name":"上海市","version":3,"size":)" +
                                                 std::to_string(kShanghai.size()) + "}]}"));
}

TEST_F(MapPackagesTest, APackageIsTheCityFileWithItsLength) {
    auto result = web->Get("/map/packages/310000");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, kShanghai);
    EXPECT_EQ(result->get_header_value("Content-Length"), std::to_string(kShanghai.size()));

    // Both an unknown id and a non-numeric id are answered with 404.
    for (const char* missing : {"map/packages/999999", "map/packages/abc"}) {
        EXPECT_EQ(getWeb(missing).status, 404) << missing;
    }
}

TEST_F(MapPackagesTest, ANewerVersionIsAdvertisedUntilReset) {
    // Raises Beijing from its file's 1 to 2. Shanghai keeps the 3 from its file.
    EXPECT_EQ(hook("_map/version", {{"id", "110000"}, {"version", "2"}}).status, 200);
    EXPECT_EQ(versions(), nlohmann::json::parse(R"({"110000":2,"310000":3})"));
    EXPECT_NE(hook("_map/version", {{"id", "120000"}, {"version", "2"}}).json["Code"], 1)
        << "an unknown city is refused";

    // Reset brings every city back to the version in its file.
    hook("_map/reset", {});
    EXPECT_EQ(versions(), nlohmann::json::parse(R"({"110000":1,"310000":3})"));
}

TEST_F(MapPackagesTest, AFailingDownloadBreaksOffHalfWayOnceOnly) {
    hook("_map/fail", {{"id", "310000"}});
    auto broken = web->Get("/map/packages/310000");
    // The broken download may fail outright or arrive short. Either outcome passes.
    EXPECT_TRUE(!broken || broken->body.size() < kShanghai.size());

    // The next download of the same city arrives whole, so the failure applies to one download
    // only.
    auto whole = web->Get("/map/packages/310000");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->body, kShanghai);
}

}  // namespace
