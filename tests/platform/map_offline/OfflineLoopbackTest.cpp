/*
 * Runs the offline-map download end to end over real HTTP on loopback. SetUp starts a local car
 * service on a system-chosen web port, points the package URL environment variable at it, and puts
 * the run loop on the real clock with a curl transport. The single test starts the Shanghai
 * download and polls the store's record until it ends. It then checks that the stored bytes and
 * the delegate's last report match the shipped city file. TearDown runs the base fixture's
 * teardown before the service is destroyed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "OfflineFixture.h"
#include "http/CurlTransport.h"
#include "http/HttpClient.h"
#include "map/OfflineStore.h"
#include "service/CarService.h"
#include "service/DemoData.h"

namespace offlinetest {
namespace {

// The whole way: the stand-in service sends the city file over real HTTP on loopback, the store
// verifies and keeps it.
class OfflineLoopbackTest : public OfflineFixture {
  protected:
    void SetUp() override {
        OfflineFixture::SetUp();
        service::CarService::Config config;
        // Port 0 leaves the choice of port to the service, so the URL below has to read the port
        // back with webPort() after start().
        config.apiPort = 0;
        config.webPort = 0;
        config.mapDataDirectory = folder_.path() / "map";
        config.mapPackageBytesPerSecond = 0;
        service_ = std::make_unique<service::CarService>(
            service::DemoData::load(ONDREL_SERVICE_DEMO_DATA), config);
        service_->start();
        // This is only built after start(), because only then is the real web port known; the
        // scoped variable is assumed to put back the previous value when `url_` is destroyed.
        url_ = std::make_unique<testsupport::ScopedEnvironmentVariable>(
            "ONDREL_MAP_PACKAGES_URL",
            "http://127.0.0.1:" + std::to_string(service_->webPort()) + "/map/packages/");
        loop.useRealClock();
        // The transport and the store reset come after the URL is set, so the store picks up the
        // loopback address once the fixture's handle is created.
        http::HttpClient::setDefaultTransport(std::make_shared<http::CurlTransport>());
        mapkit::OfflineStore::resetForTesting();
    }
    void TearDown() override {
        OfflineFixture::TearDown();
        service_.reset();
    }

    std::unique_ptr<service::CarService> service_;
    std::unique_ptr<testsupport::ScopedEnvironmentVariable> url_;
};

TEST_F(OfflineLoopbackTest, ACityPackageIsDownloadedFromTheStandInAndStored) {
    ASSERT_TRUE(offline().start(kShanghai));
    // Polls at most 400 turns of 0.05 s, about 20 s, and stops early once the record is Finished
    // or Failed.
    for (int turn = 0; turn < 400; ++turn) {
        auto record = offline().localRecord(kShanghai);
        if (record && (record->status == mapkit::OfflineRecord::Status::Finished ||
                       record->status == mapkit::OfflineRecord::Status::Failed)) {
            break;
        }
        loop.runOnce(0.05);
    }
    // Drains any reports still queued after the record reached its final status.
    loop.runUntilIdle();
    auto record = offline().localRecord(kShanghai);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->status, mapkit::OfflineRecord::Status::Finished);
    EXPECT_EQ(record->ratio, 100);
    // The stored package is named after the city id, 310000 for Shanghai.
    std::ifstream stored(storeFolder() / "310000.geojson", std::ios::binary);
    std::ostringstream bytes;
    bytes << stored.rdbuf();
    EXPECT_EQ(bytes.str(), shanghai_);
    ASSERT_FALSE(delegate_->reports.empty());
    EXPECT_EQ(delegate_->reports.back().ratio, 100);
}

}  // namespace
}  // namespace offlinetest
