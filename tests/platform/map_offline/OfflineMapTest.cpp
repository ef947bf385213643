/*
 * Tests the offline-map manager against a scripted HTTP transport on a virtual run loop.
 * OfflineMapTest adds helpers that deliver progress or a queued catalogue answer and then run the
 * loop until idle, so delegate reports land before each check. The tests cover which cities are
 * offered and which can be started, whole-per-cent progress reports, failures that keep their per
 * cent across a reload, bad packages that are never stored, one-at-a-time queuing, removal, update
 * marks from the catalogue, which file the map reads, and folder import. Most tests drive a
 * download with startDownload and finish, then inspect localRecord, the files in the store folder
 * and the index JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "OfflineFixture.h"
#include "map/MapData.h"
#include "map/OfflinePackageChoice.h"
#include "map/OfflineStore.h"

namespace offlinetest {
namespace {

using mapkit::OfflineRecord;
using ::testing::ElementsAre;
using Report = RecordingDelegate::Report;
using Status = OfflineRecord::Status;

// Report type that the progress tests expect.
constexpr int kChanged = mapkit::OfflineReport::Changed;

class OfflineMapTest : public OfflineFixture {
  protected:
    // Runs the loop right after the progress is delivered, because reports reach the delegate only
    // from the loop and never inside the transport call.
    void progress(http::RequestId id, std::int64_t received, std::int64_t expected) {
        transport_->deliverProgress(id, received, expected);
        loop.runUntilIdle();
    }
    // Delivers the answer of the catalogue request last sent.
    void answerCatalogueRequest() {
        // Answers whichever catalogue request came most recently, so it only works after a handle
        // or a finished download has sent one.
        transport_->deliver(lastRequestTo("map/packages/"));
        loop.runUntilIdle();
    }
};

// Two entries are expected: Shanghai as a city, and Guangdong as a province holding only
// Guangzhou. The province's size equals Guangzhou's file size, because Guangzhou is its only child
// with a shipped file.
TEST_F(OfflineMapTest, OffersShippedCitiesByProvinceAndStartsOnlyThem) {
    auto offered = offline().offeredCities();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].cityName, "上海市");
    EXPECT_EQ(offered[0].size, static_cast<int>(shanghai_.size()));
    EXPECT_EQ(offered[0].cityType, mapkit::OfflineCity::kCity);
    EXPECT_EQ(offered[1].cityName, "广东省");
    EXPECT_EQ(offered[1].cityType, mapkit::OfflineCity::kProvince);
    ASSERT_EQ(offered[1].children.size(), 1u) << "深圳市 has no shipped file";
    EXPECT_EQ(offered[1].children[0].cityName, "广州市");
    EXPECT_EQ(offered[1].size, static_cast<int>(guangzhou_.size()));

    // A province id, a city with no shipped file and an unknown id are all refused, and none of
    // them leaves a record.
    for (int notACity : {kGuangdong, kShenzhen, 123456}) {
        EXPECT_FALSE(offline().start(notACity)) << notACity;
    }
    EXPECT_TRUE(offline().localRecords().empty());
}

// The expected reports trace this sequence: two at 0 before any bytes arrive; 100 of 1000 gives
// 10; 103 of 1000 is still 10, so nothing is reported; half the offered size with an unknown
// length gives 50; all bytes give only 99 until the package is verified; finish gives 100.
TEST_F(OfflineMapTest, ADownloadReportsEachWholePerCentThenStoresThePackageAndIndex) {
    auto id = startDownload(kShanghai, file(shanghai_));
    auto size = static_cast<std::int64_t>(shanghai_.size());
    progress(id, 100, 1000);
    progress(id, 103, 1000);           // the same per cent: no report
    progress(id, (size + 1) / 2, -1);  // no length told: the offered size stands in
    progress(id, size, size);          // all bytes, not yet verified
    EXPECT_EQ(offline().localRecord(kShanghai)->status, Status::Downloading);
    finish(id);

    EXPECT_THAT(delegate_->reports,
                ElementsAre(Report{kChanged, kShanghai, 0}, Report{kChanged, kShanghai, 0},
                            Report{kChanged, kShanghai, 10}, Report{kChanged, kShanghai, 50},
                            Report{kChanged, kShanghai, 99}, Report{kChanged, kShanghai, 100}));
    // After finishing, the record holds the name and version read from the package, and the index
    // on disk records the same status and ratio.
    auto record = offline().localRecord(kShanghai);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->status, Status::Finished);
    EXPECT_EQ(record->cityName, "上海市");
    EXPECT_EQ(record->version, 1);
    EXPECT_FALSE(record->update);
    EXPECT_EQ(readFile(storeFolder() / "310000.geojson"), shanghai_);
    auto index = indexOf(storeFolder());
    ASSERT_TRUE(index.contains("records")) << index;
    EXPECT_EQ(index["records"][0]["status"], "finished");
    EXPECT_EQ(index["records"][0]["ratio"], 100);

    // The shared store also lists the package as installed, with the same version.
    auto installed = mapkit::OfflineStore::shared().installed(kShanghai);
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->version, 1);
}

TEST_F(OfflineMapTest, AFailedDownloadKeepsItsPerCentAndCanStartAgain) {
    auto id = startDownload(
        kShanghai, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::ConnectionLost)));
    auto size = static_cast<std::int64_t>(shanghai_.size());
    // Rounds up to reach at least 37 % of the size. For a size of 1000 that is 370 bytes, which
    // the whole-per-cent ratio reports as 37.
    progress(id, (size * 37 + 99) / 100, size);
    finish(id);
    auto failed = offline().localRecord(kShanghai);
    EXPECT_EQ(failed->status, Status::Failed);
    EXPECT_EQ(failed->ratio, 37);
    EXPECT_EQ(delegate_->reports.back(), (Report{kChanged, kShanghai, 37}));
    EXPECT_FALSE(std::filesystem::exists(storeFolder() / "310000.geojson"));

    // Read again by a new process: still failed at 37 %.
    offline_.reset();
    mapkit::OfflineStore::resetForTesting();
    EXPECT_EQ(offline().localRecord(kShanghai)->ratio, 37);

    delegate_->reports.clear();
    id = startDownload(kShanghai, file(shanghai_));
    // The first report of a restarted download carries the ratio kept from the failed attempt, not
    // 0.
    EXPECT_EQ(delegate_->reports.front(), (Report{kChanged, kShanghai, 37}));
    finish(id);
    EXPECT_EQ(offline().localRecord(kShanghai)->status, Status::Finished);
    EXPECT_EQ(offline().localRecord(kShanghai)->ratio, 100);
}

// One bad answer for the Shanghai package: the HTTP status and body the transport returns, plus a
// name that becomes the test's suffix.
struct BadPackageCase {
    std::string name;
    int status;
    std::string body;
};

class OfflineBadPackageTest : public OfflineMapTest,
                              public ::testing::WithParamInterface<BadPackageCase> {};

// Every case must leave no file in the store folder, no installed entry and a Failed record.
TEST_P(OfflineBadPackageTest, IsNeverStoredAndFailsTheDownload) {
    auto id = startDownload(kShanghai,
                            http::ScriptedAnswer::respond(GetParam().status, "", GetParam().body));
    finish(id);
    EXPECT_EQ(offline().localRecord(kShanghai)->status, Status::Failed);
    EXPECT_FALSE(std::filesystem::exists(storeFolder() / "310000.geojson"));
    EXPECT_FALSE(mapkit::OfflineStore::shared().installed(kShanghai));
}

// The cases are a 404 carrying an otherwise valid body; a 200 with an HTML body; a valid file cut
// after 40 bytes; Guangzhou's file served for Shanghai; and a collection with no city header.
INSTANTIATE_TEST_SUITE_P(
    Answers, OfflineBadPackageTest,
    ::testing::Values(BadPackageCase{"NotFound", 404, cityFile(310000, "上海市", 1)},
                      BadPackageCase{"ErrorPage", 200, "<html>error</html>"},
                      BadPackageCase{"BrokenOff", 200, cityFile(310000, "上海市", 1).substr(0, 40)},
                      BadPackageCase{"AnotherCity", 200, cityFile(440100, "广州市", 1)},
                      BadPackageCase{"NoCityHeader", 200,
                                     R"({"type":"FeatureCollection","features":[]})"}),
    [](const auto& info) { return info.param.name; });

TEST_F(OfflineMapTest, DownloadsRunOneAtATimeInStartOrder) {
    // Guangzhou's answer is queued in advance, so its request can complete as soon as it is sent.
    transport_->enqueue("map/packages/440100", file(guangzhou_));
    auto first = startDownload(kShanghai, file(shanghai_));
    EXPECT_TRUE(offline().start(kGuangzhou));
    loop.runUntilIdle();
    // lastRequestTo returns 0 while no request to that path has been made.
    EXPECT_EQ(lastRequestTo("map/packages/440100"), 0u) << "waits for the first";
    EXPECT_EQ(offline().localRecord(kGuangzhou)->status, Status::Waiting);
    // Starting a download that is already running returns true and sends no second request.
    EXPECT_TRUE(offline().start(kShanghai)) << "already under way: nothing changes";
    EXPECT_EQ(transport_->requestsTo("map/packages/310000").size(), 1u);

    // Finishing the first download is what lets the waiting Guangzhou request go out.
    finish(first);
    auto second = lastRequestTo("map/packages/440100");
    ASSERT_NE(second, 0u);
    finish(second);
    EXPECT_EQ(offline().localRecords().size(), 2u);
    // Records keep start order, so Guangzhou is the second one.
    EXPECT_EQ(offline().localRecords()[1].status, Status::Finished);
}

TEST_F(OfflineMapTest, RemoveDeletesThePackageOrStopsItsDownload) {
    // Removing a finished package deletes its file and its record, including the record in the
    // index.
    finish(startDownload(kShanghai, file(shanghai_)));
    EXPECT_TRUE(offline().remove(kShanghai));
    EXPECT_FALSE(std::filesystem::exists(storeFolder() / "310000.geojson"));
    EXPECT_TRUE(offline().localRecords().empty());
    EXPECT_TRUE(indexOf(storeFolder())["records"].empty());
    EXPECT_FALSE(offline().remove(kShanghai)) << "nothing left to remove";

    auto id = startDownload(kGuangzhou, file(guangzhou_));
    // Removing during a download closes the transport request, and no report arrives for it
    // afterwards.
    EXPECT_TRUE(offline().remove(kGuangzhou));
    EXPECT_FALSE(transport_->isOpen(id)) << "the download is stopped";
    delegate_->reports.clear();
    loop.runUntilIdle();
    EXPECT_TRUE(delegate_->reports.empty());
    EXPECT_FALSE(offline().localRecord(kGuangzhou));
}

TEST_F(OfflineMapTest, ANewerVersionOnTheServiceMarksThePackageForUpdate) {
    // The first handle asks for the catalogue; the service has version 1.
    answerCatalogue({{kShanghai, 1}});
    offline();
    answerCatalogueRequest();
    // A second answer is queued for the request sent after the Shanghai download finishes.
    answerCatalogue({{kShanghai, 1}});
    finish(startDownload(kShanghai, file(shanghai_)));
    answerCatalogueRequest();
    EXPECT_FALSE(offline().localRecord(kShanghai)->update);

    // Each finished download asks again; now the service has version 2.
    answerCatalogue({{kShanghai, 2}});
    // Finishing Guangzhou sends a new catalogue request, which now sees version 2 for Shanghai
    // while version 1 is stored. The delegate gets a NewVersion report carrying 100.
    finish(startDownload(kGuangzhou, file(guangzhou_)));
    answerCatalogueRequest();
    EXPECT_EQ(delegate_->reports.back(),
              (Report{mapkit::OfflineReport::NewVersion, kShanghai, 100}));
    EXPECT_TRUE(offline().localRecord(kShanghai)->update);
    EXPECT_FALSE(offline().localRecord(kGuangzhou)->update);
    EXPECT_EQ(indexOf(storeFolder())["records"][0]["update"], true);

    // Starting it again downloads the newer version, which clears the mark.
    finish(startDownload(kShanghai, file(cityFile(kShanghai, "上海市", 2))));
    EXPECT_EQ(offline().localRecord(kShanghai)->version, 2);
    EXPECT_FALSE(offline().localRecord(kShanghai)->update);
}

TEST_F(OfflineMapTest, TheMapReadsTheNewerOfTheShippedFileAndTheStoredPackage) {
    // The shipped copy sits under the test folder's map/cities directory, and the store folder
    // keeps packages under the same file name.
    auto shipped = folder_.path() / "map" / "cities" / "310000.geojson";
    // Reads the version of the city the map currently loads, so each check below sees which file
    // is in use.
    auto version = [] { return mapkit::MapData::current()->cityWithId(kShanghai)->version; };
    EXPECT_EQ(version(), 1);

    // A package of the same version changes nothing: the shipped file stays.
    finish(startDownload(kShanghai, file(shanghai_)));
    // When the versions are equal, newerFiles keeps the shipped path.
    EXPECT_EQ(mapkit::OfflinePackageChoice::newerFiles({shipped}).front(), shipped);

    offline().remove(kShanghai);
    finish(startDownload(kShanghai, file(cityFile(kShanghai, "上海市", 2))));
    EXPECT_EQ(version(), 2) << "the newer package is read at once";
    EXPECT_EQ(mapkit::OfflinePackageChoice::newerFiles({shipped}).front(),
              storeFolder() / "310000.geojson")
        << "and at the next start";

    offline().remove(kShanghai);
    EXPECT_EQ(version(), 1) << "the shipped file serves again";
}

TEST_F(OfflineMapTest, AScanImportsValidPackagesAndReportsHowMany) {
    // Of the four files, only the two valid ones for offered cities are imported. The broken JSON
    // and the file for an unknown city id are skipped.
    write(importFolder() / "gz.geojson", guangzhou_);
    write(importFolder() / "sh.geojson", shanghai_);
    write(importFolder() / "broken.geojson", "{\"type\":");
    write(importFolder() / "elsewhere.geojson", cityFile(990000, "测试市", 1));
    EXPECT_TRUE(offline().scan(false));
    loop.runUntilIdle();
    EXPECT_EQ(delegate_->reports.back().type, mapkit::OfflineReport::Imported);
    // The Imported report carries the number of packages taken in, here 2.
    EXPECT_EQ(delegate_->reports.back().state, 2);
    EXPECT_EQ(offline().localRecord(kGuangzhou)->status, Status::Finished);
    EXPECT_EQ(readFile(storeFolder() / "310000.geojson"), shanghai_);
    EXPECT_FALSE(std::filesystem::exists(importFolder() / "gz.geojson")) << "moved";
    EXPECT_TRUE(std::filesystem::exists(importFolder() / "broken.geojson")) << "left";

    // A scan with true deletes the invalid files it finds. With nothing valid left, it reports
    // NothingToImport with city 0 and state -1.
    EXPECT_TRUE(offline().scan(true));
    loop.runUntilIdle();
    EXPECT_EQ(delegate_->reports.back(), (Report{mapkit::OfflineReport::NothingToImport, 0, -1}));
    EXPECT_TRUE(std::filesystem::is_empty(importFolder())) << "invalid files deleted";
}

TEST_F(OfflineMapTest, ReportsReachOnlyTheDelegateOfTheMomentAndNeverInsideTheCall) {
    // Starting reports nothing inside the call. Clearing the delegate before the loop runs drops
    // the queued report as well.
    offline().start(kShanghai);
    EXPECT_TRUE(delegate_->reports.empty());
    offline().setDelegate({});
    loop.runUntilIdle();
    EXPECT_TRUE(delegate_->reports.empty());
}

}  // namespace
}  // namespace offlinetest
