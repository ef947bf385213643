#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/RunLoop.h"
#include "http/ScriptedTransport.h"
#include "map/OfflineMap.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

namespace offlinetest {

// A city map file as the map reads it, padded to a known size.
std::string cityFile(int cityId, const std::string& name, int version, std::size_t padding = 0);

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// The index of the package folder; discarded when it is not JSON.
nlohmann::json indexOf(const std::filesystem::path& folder);

// Hears the reports of an OfflineMap, with the record's per cent at each report.
class RecordingDelegate : public mapkit::OfflineMapDelegate {
  public:
    struct Report {
        int type;
        int state;
        int ratio;  // -1 when there was no record
        friend bool operator==(const Report&, const Report&) = default;
    };

    void onOfflineMapState(mapkit::OfflineMap& manager, int type, int state) override;

    std::vector<Report> reports;
};

// A temporary home, map data folder (上海市 310000; 广东省 with 广州市 440100 shipped and 深圳市
// 440300 not) and import folder; the shared store made anew on them, on a virtual clock, with
// requests answered from a script.
class OfflineFixture : public ::testing::Test {
  protected:
    static constexpr int kShanghai = 310000;
    static constexpr int kGuangzhou = 440100;
    static constexpr int kShenzhen = 440300;
    static constexpr int kGuangdong = 440000;
    static constexpr const char* kPackagesUrl = "http://packages.test/map/packages/";

    OfflineFixture();
    void SetUp() override;
    void TearDown() override;

    void write(const std::filesystem::path& path, const std::string& contents);
    std::filesystem::path storeFolder() const;
    std::filesystem::path importFolder() const;
    // Answers the catalogue request with these (id, version) pairs.
    void answerCatalogue(const std::vector<std::pair<int, int>>& versions);
    // The id of the last request sent to the path.
    http::RequestId lastRequestTo(const std::string& path) const;
    mapkit::OfflineMap& offline();
    // The store and the map read anew from their folders, as after a restart of the application.
    void restart();

    // Starts the city's download, which the script answers with `answer` once delivered.
    http::RequestId startDownload(int cityId, http::ScriptedAnswer answer);
    void finish(http::RequestId id);
    static http::ScriptedAnswer file(const std::string& bytes);

    const std::string shanghai_ = cityFile(kShanghai, "上海市", 1, 1000);
    const std::string guangzhou_ = cityFile(kGuangzhou, "广州市", 1, 200);
    foundation::RunLoop& loop = foundation::RunLoop::main();
    testsupport::TemporaryDirectory folder_;
    std::vector<std::unique_ptr<testsupport::ScopedEnvironmentVariable>> environment_;
    std::shared_ptr<http::ScriptedTransport> transport_ =
        std::make_shared<http::ScriptedTransport>();
    std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>();
    std::shared_ptr<mapkit::OfflineMap> offline_;
};

}  // namespace offlinetest
