#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "OfflineFixture.h"
#include "map/OfflineStore.h"
#include "support/DiskFaults.h"

namespace offlinetest {
namespace {

using Status = mapkit::OfflineRecord::Status;
using testsupport::FullDisk;
using testsupport::StoppingDisk;
using testsupport::temporaryFilesUnder;

const std::set<std::string> kNone;

bool isIndex(const std::filesystem::path& file) {
    return file.filename() == "index.json";
}

// What the packages' folder holds, checked through the store a restart makes.
class OfflineDurabilityTest : public OfflineFixture {
  protected:
    enum class Found { Installed, NotInstalled, Broken };

    // Installed: finished, and its package is the server's byte for byte. Not installed: not
    // finished, no package in use and none left in the folder. Anything else is broken.
    Found found(int cityId, const std::string& bytes) {
        auto record = offline().localRecord(cityId);
        auto installed = mapkit::OfflineStore::shared().installed(cityId);
        bool finished = record && record->status == Status::Finished && record->ratio == 100;
        bool fileLeft = std::filesystem::exists(packageFile(cityId));
        if (finished && installed && readFile(installed->file) == bytes) {
            return Found::Installed;
        }
        return !finished && !installed && !fileLeft ? Found::NotInstalled : Found::Broken;
    }

    std::filesystem::path packageFile(int cityId) const {
        return storeFolder() / (std::to_string(cityId) + ".geojson");
    }

    void download(int cityId, const std::string& bytes) {
        finish(startDownload(cityId, file(bytes)));
        ASSERT_EQ(found(cityId, bytes), Found::Installed);
    }

    // Starts the download and delivers its answer, whether or not the start is recorded.
    void tryDownload(int cityId, const std::string& bytes) {
        const std::string path = "map/packages/" + std::to_string(cityId);
        std::size_t sent = transport_->requestsTo(path).size();
        transport_->enqueue(path, file(bytes));
        offline().start(cityId);
        loop.runUntilIdle();
        if (transport_->requestsTo(path).size() > sent) {
            finish(lastRequestTo(path));
        }
    }

    void startEmpty() {
        restart();
        std::filesystem::remove_all(storeFolder());
        offline();  // reads its folder before a test's disk stops
    }

    void writeIndex(const nlohmann::json& records) {
        write(storeFolder() / "index.json", nlohmann::json{{"records", records}}.dump());
    }

    nlohmann::json finishedRecord(int cityId, const std::string& name, std::size_t size) {
        return {{"id", cityId}, {"name", name},    {"size", size},        {"version", 1},
                {"ratio", 100}, {"update", false}, {"status", "finished"}};
    }
};

TEST_F(OfflineDurabilityTest, AKillAtAnyStepOfADownloadLeavesThePackageInstalledOrNotAtAll) {
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("steps taken: " + std::to_string(steps));
        startEmpty();
        bool stopped = false;
        {
            StoppingDisk disk(steps);
            tryDownload(kShanghai, shanghai_);
            stopped = disk.stopped();
        }
        restart();
        Found after = found(kShanghai, shanghai_);
        EXPECT_NE(after, Found::Broken);
        EXPECT_EQ(temporaryFilesUnder(storeFolder()), kNone);
        if (after == Found::NotInstalled) {
            // Broken off: a tap downloads it again.
            download(kShanghai, shanghai_);
        }
        if (!stopped) {
            EXPECT_EQ(after, Found::Installed);
            break;
        }
    }
}

TEST_F(OfflineDurabilityTest, AKillAtAnyStepOfDeletingTwoPackagesLeavesEachInstalledOrGone) {
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("steps taken: " + std::to_string(steps));
        startEmpty();
        download(kShanghai, shanghai_);
        download(kGuangzhou, guangzhou_);
        bool stopped = false;
        {
            StoppingDisk disk(steps);
            offline().remove(kShanghai);
            offline().remove(kGuangzhou);
            stopped = disk.stopped();
        }
        restart();
        for (auto [cityId, bytes] : {std::pair{kShanghai, shanghai_}, {kGuangzhou, guangzhou_}}) {
            SCOPED_TRACE(cityId);
            Found after = found(cityId, bytes);
            EXPECT_NE(after, Found::Broken);
            if (after == Found::NotInstalled || !stopped) {
                EXPECT_FALSE(offline().localRecord(cityId)) << "deleted, not broken off";
            }
        }
        EXPECT_EQ(temporaryFilesUnder(storeFolder()), kNone);
        if (!stopped) {
            break;
        }
    }
}

TEST_F(OfflineDurabilityTest, ARecordOfAMissingOrResizedPackageIsNotFinishedAndCanBeHadAgain) {
    struct Case {
        const char* name;
        std::optional<std::string> package;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"shorter", shanghai_.substr(0, 100)},
        {"longer", shanghai_ + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        std::filesystem::remove_all(storeFolder());
        writeIndex({finishedRecord(kShanghai, "上海市", shanghai_.size()),
                    finishedRecord(kGuangzhou, "广州市", guangzhou_.size())});
        if (c.package) {
            write(packageFile(kShanghai), *c.package);
        }
        write(packageFile(kGuangzhou), guangzhou_);
        write(packageFile(kShenzhen), guangzhou_);  // claimed by no record

        auto record = offline().localRecord(kShanghai);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->status, Status::Failed);
        EXPECT_EQ(record->ratio, 0);
        EXPECT_EQ(found(kShanghai, shanghai_), Found::NotInstalled);
        EXPECT_EQ(indexOf(storeFolder())["records"][0]["status"], "failed");
        EXPECT_EQ(found(kGuangzhou, guangzhou_), Found::Installed) << "a whole package stays";
        EXPECT_FALSE(std::filesystem::exists(packageFile(kShenzhen)));

        download(kShanghai, shanghai_);
    }
}

TEST_F(OfflineDurabilityTest, WhenTheIndexCannotBeSavedNothingShowsAsDownloaded) {
    offline();
    {
        FullDisk disk(isIndex);
        EXPECT_FALSE(offline().start(kShanghai));
        EXPECT_FALSE(offline().localRecord(kShanghai));
    }
    auto id = startDownload(kShanghai, file(shanghai_));
    {
        FullDisk disk(isIndex);
        finish(id);
    }
    auto record = offline().localRecord(kShanghai);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->status, Status::Failed);
    EXPECT_EQ(found(kShanghai, shanghai_), Found::NotInstalled);
    for (const auto& report : delegate_->reports) {
        EXPECT_NE(report.ratio, 100) << "never shown as complete";
    }
    EXPECT_EQ(temporaryFilesUnder(storeFolder()), kNone);

    // With room again, after a restart, the download can be had.
    restart();
    EXPECT_EQ(found(kShanghai, shanghai_), Found::NotInstalled);
    download(kShanghai, shanghai_);
}

TEST_F(OfflineDurabilityTest, ADeletionThatCannotBeSavedKeepsTheRecordAndItsPackage) {
    download(kShanghai, shanghai_);
    auto id = startDownload(kGuangzhou, file(guangzhou_));
    {
        FullDisk disk(isIndex);
        EXPECT_FALSE(offline().remove(kShanghai));
        EXPECT_FALSE(offline().remove(kGuangzhou));
    }
    EXPECT_EQ(found(kShanghai, shanghai_), Found::Installed);
    EXPECT_FALSE(transport_->isOpen(id)) << "the download asked to stop stays stopped";
    EXPECT_EQ(offline().localRecord(kGuangzhou)->status, Status::Failed);

    restart();
    EXPECT_EQ(found(kShanghai, shanghai_), Found::Installed);
    EXPECT_EQ(offline().localRecord(kGuangzhou)->status, Status::Failed);
}

TEST_F(OfflineDurabilityTest, TemporaryFilesOfAnEarlierRunAreRemovedAtStart) {
    download(kShanghai, shanghai_);
    restart();
    write(storeFolder() / "index.json.Ab3xZ9", "{");
    write(storeFolder() / "310000.geojson.q1W2e3", shanghai_.substr(0, 100));
    write(storeFolder() / "440100.geojson.Zz9Zz9", guangzhou_);
    EXPECT_EQ(found(kShanghai, shanghai_), Found::Installed);
    EXPECT_EQ(temporaryFilesUnder(storeFolder()), kNone);
}

}  // namespace
}  // namespace offlinetest
