/*
 * Tests the offline package store against a process killed partway through, or a disk that is
 * full, using the fixture's restart to read the folder back as a new run would. A StoppingDisk
 * built with a step count makes the disk stop partway through. Each kill test raises that count
 * from zero until an operation runs to the end without the disk stopping, and checks after every
 * restart. found() and versionInUse() judge the outcome together from the record, the store's
 * installed file, the map and the folder's files. FullDisk refuses the files chosen by isIndex or
 * isPackage, and the tests then check what failed, what is reported and what is kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "OfflineFixture.h"
#include "map/MapData.h"
#include "map/OfflinePackageChoice.h"
#include "map/OfflineStore.h"
#include "support/DiskFaults.h"

namespace offlinetest {
namespace {

using Status = mapkit::OfflineRecord::Status;
using testsupport::FullDisk;
using testsupport::StoppingDisk;
using testsupport::temporaryFilesUnder;

// An empty set, compared with temporaryFilesUnder to require that no temporary file is left
// behind.
const std::set<std::string> kNone;

bool isIndex(const std::filesystem::path& file) {
    return file.filename() == "index.json";
}

bool isPackage(const std::filesystem::path& file) {
    return file.extension() == ".geojson";
}

// Every file of the folder, by name, temporary ones included; none when there is no folder.
std::set<std::string> filesIn(const std::filesystem::path& folder) {
    // The error_code form never throws. A missing folder sets `error` at construction, so the loop
    // body never runs, and an error while stepping ends the loop early.
    std::set<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
         entries.increment(error)) {
        names.insert(entries->path().filename().string());
    }
    return names;
}

// A package of 上海市 on the device, as an earlier build left it (the index names no file, the
// package has the one name packages had then) or as an update of this one did.
struct KeptPackage {
    const char* name;
    const char* file;
    bool namedInIndex;
};
// The two layouts differ in file name and in whether the index record carries a "file" field.
const KeptPackage kKeptByEarlierBuild{"kept by an earlier build", "310000.geojson", false};
const KeptPackage kKeptByUpdate{"kept by an update", "310000.4.geojson", true};

// What the packages' folder holds, checked through the store a restart makes.
class OfflineDurabilityTest : public OfflineFixture {
  protected:
    enum class Found { Installed, NotInstalled, Broken };

    // Installed: finished, and its package is the server's byte for byte. Not installed: not
    // finished, no package in use and none left in the folder. Anything else is broken.
    Found found(int cityId, const std::string& bytes) {
        auto record = offline().localRecord(cityId);
        auto installed = mapkit::OfflineStore::shared().installed(cityId);
        // Only status Finished together with ratio 100 counts as finished.
        bool finished = record && record->status == Status::Finished && record->ratio == 100;
        // Any name beginning with the id and a dot counts, temporary files included. For example,
        // "310000.geojson.q1W2e3" is a file left over for 310000.
        bool fileLeft = std::ranges::any_of(filesIn(storeFolder()), [&](const std::string& name) {
            return name.starts_with(std::to_string(cityId) + ".");
        });
        // A finished record whose installed file has other bytes is Broken. So is an unfinished
        // record that still leaves a file in the folder.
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
        // The request count is taken before starting. If a kill stops the start before its request
        // goes out, the count does not grow and no answer is delivered.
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
        // A record as the index stores it: finished at 100, version 1, with no update pending.
        return {{"id", cityId}, {"name", name},    {"size", size},        {"version", 1},
                {"ratio", 100}, {"update", false}, {"status", "finished"}};
    }

    // Starts from version 2 of 上海市 on the device, newer than the shipped version 1, with
    // version 3 offered.
    void keep(const KeptPackage& kept) {
        restart();
        std::filesystem::remove_all(storeFolder());
        // The size recorded is older_'s, matching the bytes written below.
        auto record = finishedRecord(kShanghai, "上海市", older_.size());
        record["version"] = 2;
        record["update"] = true;
        // Only the layout an update leaves names its file in the record. The earlier build's
        // layout leaves the store to find 310000.geojson by itself.
        if (kept.namedInIndex) {
            record["file"] = kept.file;
        }
        writeIndex(nlohmann::json::array({record}));
        write(storeFolder() / kept.file, older_);
        offline();  // reads its folder before a test's disk stops
        ASSERT_EQ(versionInUse(), 2);
    }

    // The version of 上海市's package on the device, once its record, its stored file and the
    // city that the map reads all agree on one; 0 when they do not.
    int versionInUse() {
        auto record = offline().localRecord(kShanghai);
        auto installed = mapkit::OfflineStore::shared().installed(kShanghai);
        auto atlas = mapkit::MapData::current();
        const auto* city = atlas->cityWithId(kShanghai);
        if (!record || !installed || !city) {
            return 0;
        }
        // The record's version chooses the expected bytes: version 3 means newer_, and anything
        // else is compared with older_.
        const std::string& bytes = record->version == 3 ? newer_ : older_;
        // Three sources must agree before a version counts as in use: the installed file's bytes,
        // the installed version, and the version of the city the map reads.
        bool agree = readFile(installed->file) == bytes && installed->version == record->version &&
                     city->version == record->version;
        return agree ? record->version : 0;
    }

    // The index and the one package that it names: nothing else.
    static std::set<std::string> onlyTheIndexAnd(const std::string& package) {
        return {"index.json", package};
    }

    std::string installedName() {
        auto installed = mapkit::OfflineStore::shared().installed(kShanghai);
        // When nothing is installed, "(none)" can never match a real file name, so a folder check
        // against it fails.
        return installed ? installed->file.filename().string() : "(none)";
    }

    // The two versions are padded differently, so their bytes and sizes differ.
    const std::string older_ = cityFile(kShanghai, "上海市", 2, 300);
    const std::string newer_ = cityFile(kShanghai, "上海市", 3, 500);
};

TEST_F(OfflineDurabilityTest, AKillAtAnyStepOfADownloadLeavesThePackageInstalledOrNotAtAll) {
    // After each kill the store is restarted. It must then show the package either installed or
    // not installed, with no temporary file left.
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
        // A download that was broken off must be recoverable. download() asserts that a fresh
        // attempt installs the package.
        if (after == Found::NotInstalled) {
            // Broken off: a tap downloads it again.
            download(kShanghai, shanghai_);
        }
        // Once a run finishes without the disk stopping, every step has had its turn and the
        // download must be complete.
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
            // After a kill, a package may survive as installed. Once gone, or when the removals
            // ran to the end, no record may remain, not even a failed one.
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

TEST_F(OfflineDurabilityTest, AKillAtAnyStepOfAnUpdateLeavesTheOldPackageOrTheNewInUse) {
    for (const auto& kept : {kKeptByEarlierBuild, kKeptByUpdate}) {
        for (int steps = 0;; ++steps) {
            SCOPED_TRACE(std::string(kept.name) + ", steps taken: " + std::to_string(steps));
            keep(kept);
            bool stopped = false;
            {
                StoppingDisk disk(steps);
                tryDownload(kShanghai, newer_);
                stopped = disk.stopped();
            }
            restart();
            int version = versionInUse();
            EXPECT_TRUE(version == 2 || version == 3) << "version in use: " << version;
            // The folder must hold the index and the single package in use: no leftover old
            // package, unrecorded new package or temporary file.
            EXPECT_EQ(filesIn(storeFolder()), onlyTheIndexAnd(installedName()));
            if (!stopped) {
                EXPECT_EQ(version, 3);
                // A completed update clears the record's update flag.
                EXPECT_FALSE(offline().localRecord(kShanghai)->update);
                break;
            }
            if (version == 2) {
                // Broken off: a tap updates it.
                download(kShanghai, newer_);
                EXPECT_EQ(versionInUse(), 3);
                EXPECT_EQ(filesIn(storeFolder()), onlyTheIndexAnd(installedName()));
            }
        }
    }
}

TEST_F(OfflineDurabilityTest, AnUpdateThatCannotBeStoredOrRecordedFailsAndKeepsTheOldPackage) {
    enum class Way { Download, Import };
    struct Case {
        const char* name;
        Way way;
        FullDisk::Chooser full;
    };
    const Case cases[] = {
        {"downloaded, no room for the index", Way::Download, isIndex},
        {"downloaded, no room for the package", Way::Download, isPackage},
        {"imported, no room for the index", Way::Import, isIndex},
        {"imported, no room for the package", Way::Import, isPackage},
    };
    const auto importFile = importFolder() / "sh.geojson";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keep(kKeptByEarlierBuild);
        // A download returns its request id. An import writes the new package into the import
        // folder and returns id 0, which `complete` ignores for imports.
        auto update = [&] {
            if (c.way == Way::Download) {
                return startDownload(kShanghai, file(newer_));
            }
            write(importFile, newer_);
            return http::RequestId{0};
        };
        auto complete = [&](http::RequestId download) {
            if (c.way == Way::Download) {
                finish(download);
            } else {
                // An import is completed by scanning. The scan must report that it ran.
                EXPECT_TRUE(offline().scan(false));
                loop.runUntilIdle();
            }
        };
        auto id = update();
        // Earlier reports are dropped, so back() below is the last report from this attempt.
        delegate_->reports.clear();
        {
            FullDisk disk(c.full);
            complete(id);
        }
        EXPECT_EQ(versionInUse(), 2) << "the old package serves on";
        // The folder must be exactly as before: the index and the earlier build's 310000.geojson.
        EXPECT_EQ(filesIn(storeFolder()), onlyTheIndexAnd("310000.geojson"));
        ASSERT_FALSE(delegate_->reports.empty());
        if (c.way == Way::Download) {
            EXPECT_EQ(offline().localRecord(kShanghai)->status, Status::Failed);
            EXPECT_EQ(delegate_->reports.back().type, mapkit::OfflineReport::Changed);
            EXPECT_NE(delegate_->reports.back().ratio, 100) << "never shown as complete";
        } else {
            EXPECT_EQ(delegate_->reports.back().type, mapkit::OfflineReport::NothingToImport);
            // A failed import leaves the import file where it was.
            EXPECT_TRUE(std::filesystem::exists(importFile)) << "still the only copy";
        }

        restart();
        EXPECT_EQ(versionInUse(), 2);

        // With room again, the update is had and the package it replaced goes.
        complete(update());
        EXPECT_EQ(versionInUse(), 3);
        EXPECT_EQ(filesIn(storeFolder()), onlyTheIndexAnd("310000.1.geojson"));
        EXPECT_EQ(indexOf(storeFolder())["records"][0]["file"], "310000.1.geojson");
    }
}

TEST_F(OfflineDurabilityTest, TheMapReadingTheIndexLeavesTheStoresFilesAlone) {
    keep(kKeptByEarlierBuild);
    // As an update leaves the folder while it is under way: the new package written and not yet
    // recorded, and the index being written.
    write(storeFolder() / "310000.1.geojson", newer_);
    write(storeFolder() / "index.json.Ab3xZ9", "{");
    const auto before = filesIn(storeFolder());
    const auto shipped = folder_.path() / "map" / "cities" / "310000.geojson";
    // newerFiles picks the store's recorded 310000.geojson over the shipped file. It ignores the
    // unrecorded 310000.1.geojson, and the folder listing must be the same afterwards.
    EXPECT_EQ(mapkit::OfflinePackageChoice::newerFiles({shipped}).front(),
              storeFolder() / "310000.geojson");
    EXPECT_EQ(filesIn(storeFolder()), before);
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
        // Both records claim to be finished with the right sizes. Only Shanghai's file is then
        // made missing, too short or too long.
        writeIndex({finishedRecord(kShanghai, "上海市", shanghai_.size()),
                    finishedRecord(kGuangzhou, "广州市", guangzhou_.size())});
        if (c.package) {
            write(packageFile(kShanghai), *c.package);
        }
        write(packageFile(kGuangzhou), guangzhou_);
        // A package that no record claims is expected to be deleted when the store loads.
        write(packageFile(kShenzhen), guangzhou_);  // claimed by no record

        // Reading the record creates the store, which is expected to turn a finished record with a
        // missing or wrongly sized package into Failed at 0 and write "failed" to the index.
        auto record = offline().localRecord(kShanghai);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->status, Status::Failed);
        EXPECT_EQ(record->ratio, 0);
        EXPECT_EQ(found(kShanghai, shanghai_), Found::NotInstalled);
        EXPECT_EQ(indexOf(storeFolder())["records"][0]["status"], "failed");
        EXPECT_EQ(found(kGuangzhou, guangzhou_), Found::Installed) << "a whole package stays";
        EXPECT_FALSE(std::filesystem::exists(packageFile(kShenzhen)));

        // A record downgraded this way must still allow a fresh download.
        download(kShanghai, shanghai_);
    }
}

TEST_F(OfflineDurabilityTest, WhenTheIndexCannotBeSavedNothingShowsAsDownloaded) {
    // The store is created while the disk still has room. The full-index disk then only affects
    // start() and finish().
    offline();
    {
        FullDisk disk(isIndex);
        // When the index cannot be saved, starting a download fails and leaves no record.
        EXPECT_FALSE(offline().start(kShanghai));
        EXPECT_FALSE(offline().localRecord(kShanghai));
    }
    auto id = startDownload(kShanghai, file(shanghai_));
    {
        FullDisk disk(isIndex);
        // The download itself completes, but its finished state cannot be recorded.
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
    // After a restart with room again, the same city downloads and installs normally.
    download(kShanghai, shanghai_);
}

TEST_F(OfflineDurabilityTest, ADeletionThatCannotBeSavedKeepsTheRecordAndItsPackage) {
    download(kShanghai, shanghai_);
    auto id = startDownload(kGuangzhou, file(guangzhou_));
    {
        FullDisk disk(isIndex);
        // Both removals fail when the index cannot be saved. Shanghai keeps its package, and
        // Guangzhou's download is still stopped, its record marked Failed. A restart preserves
        // both outcomes.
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
    // The leftovers are written after the restart and before the store exists. found() then
    // creates the store, which must clear them while keeping the real package.
    write(storeFolder() / "index.json.Ab3xZ9", "{");
    write(storeFolder() / "310000.geojson.q1W2e3", shanghai_.substr(0, 100));
    write(storeFolder() / "440100.geojson.Zz9Zz9", guangzhou_);
    EXPECT_EQ(found(kShanghai, shanghai_), Found::Installed);
    EXPECT_EQ(temporaryFilesUnder(storeFolder()), kNone);
}

}  // namespace
}  // namespace offlinetest
