#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "http/ScriptedAnswer.h"
#include "map/OfflineStore.h"
#include "places/OfflineMapViewController.h"
#include "places/OfflineViewCell.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

// The offline map packages screen over the map's packages, downloads answered from a script
// with the map's own city files.
namespace {

using places::OfflineMapViewController;
using places::OfflineViewCell;

constexpr int kBeijing = 110000;
constexpr int kShanghai = 310000;
constexpr int kGuangzhou = 440100;

std::string packagePath(int cityId) {
    return "map/packages/" + std::to_string(cityId);
}

std::string shippedCity(int cityId) {
    auto file = mapkit::OfflineStore::defaultSettings().mapDirectory / "cities" /
                (std::to_string(cityId) + ".geojson");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class OfflineMapTest : public ::testing::Test {
  protected:
    void SetUp() override { harness.launch(); }

    void open() {
        screen = OfflineMapViewController::create();
        harness.driver().window().setRootViewController(ui::NavigationController::create(screen));
        harness.driver().settle();
    }

    // Scripts the city's package: whole at once, or held open so its per cent can be moved.
    void answerPackage(int cityId, bool held = false) {
        harness.transport().enqueue(
            packagePath(cityId),
            held ? http::ScriptedAnswer::hold()
                 : http::ScriptedAnswer::respond(200, "application/geo+json", shippedCity(cityId)));
    }
    void progress(int cityId, int percent) {
        auto sent = harness.transport().requestsTo(packagePath(cityId));
        ASSERT_FALSE(sent.empty());
        ASSERT_TRUE(harness.transport().deliverProgress(sent.back().id, percent, 100));
        harness.driver().settle();
    }
    // Downloads the cities' packages before the screen is opened, through a handle of its own.
    void install(const std::vector<int>& cities) {
        auto handle = mapkit::OfflineMap::create({});
        for (int city : cities) {
            answerPackage(city);
            ASSERT_TRUE(handle->start(city));
            harness.driver().settle();
        }
        for (int city : cities) {
            ASSERT_EQ(handle->localRecord(city).value_or(mapkit::OfflineRecord{}).ratio, 100);
        }
    }

    std::string cityName(int cityId) const {
        for (const auto& entry : screen->cityArr) {
            if (entry->cityId == cityId) {
                return entry->cityName;
            }
            for (const auto& child : entry->children) {
                if (child.cityId == cityId) {
                    return child.cityName;
                }
            }
        }
        return "?";
    }

    // "name size button" of every row of the download list.
    std::vector<std::string> packageRows() {
        harness.driver().settle();
        std::vector<std::string> rows;
        auto& table = *screen->companyTbview;
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<OfflineViewCell>(table.cellForRow({0, row}));
            rows.push_back(cell ? cell->cityName->text() + " " + cell->boxSix->text() + " " +
                                      cell->downButn->currentTitle()
                                : "?");
        }
        return rows;
    }

    void tapRowButton(int row) {
        auto cell =
            std::dynamic_pointer_cast<OfflineViewCell>(screen->companyTbview->cellForRow({0, row}));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(harness.driver().tapView(*cell->downButn));
        harness.driver().settle();
    }

    bool onDownloads() const {
        return screen->segCtrl->selectedSegmentIndex() == 1 && screen->citylistTbview->isHidden() &&
               !screen->companyTbview->isHidden();
    }

    testsupport::AppHarness harness;
    std::shared_ptr<OfflineMapViewController> screen;
};

TEST_F(OfflineMapTest, ProvincesOpenCollapsedAndATapShowsOrHidesTheirCities) {
    open();
    const std::string guangzhou = cityName(kGuangzhou);
    EXPECT_TRUE(harness.driver().isTextVisible("离线地图"));
    EXPECT_TRUE(harness.driver().isTextVisible("广东省"));
    EXPECT_TRUE(harness.driver().isTextVisible(cityName(kBeijing)));
    EXPECT_FALSE(harness.driver().isTextVisible(guangzhou));

    ASSERT_TRUE(harness.driver().tapText("广东省"));
    harness.driver().settle();
    EXPECT_TRUE(harness.driver().isTextVisible(guangzhou));
    ASSERT_TRUE(harness.driver().tapText("广东省"));
    harness.driver().settle();
    EXPECT_FALSE(harness.driver().isTextVisible(guangzhou));
}

TEST_F(OfflineMapTest, PackageSizesAreWholeKilobytesInMegabytes) {
    const std::pair<int, const char*> cases[] = {
        {5000000, "4.8M"}, {6291456, "6.0M"}, {1023, "0.0M"}, {0, "0.0M"}, {5767168, "5.5M"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(OfflineViewCell::sizeText(bytes), text) << bytes;
    }
}

// A city that is one package offers "下载" in its header; the download turns the page to
// "下载管理", whose row follows the per cent, and a complete package reads "已下载".
TEST_F(OfflineMapTest, ADownloadFromAHeaderShowsItsPerCentAndEndsAsDownloaded) {
    open();
    const std::string beijing = cityName(kBeijing);
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    answerPackage(kBeijing);
    ASSERT_TRUE(harness.driver().tap({"下载", {}, {}, 0}));
    harness.driver().settle();
    EXPECT_TRUE(onDownloads());
    const auto sent = harness.transport().requestsTo(packagePath(kBeijing));
    ASSERT_EQ(sent.size(), 1u);

    ASSERT_TRUE(harness.transport().deliverProgress(sent[0].id, 40, 100));
    harness.driver().settle();
    EXPECT_EQ(packageRows(),
              std::vector<std::string>{beijing + "～40％ " +
                                       OfflineViewCell::sizeText(screen->companyArr.at(0).size) +
                                       " 删除"});

    // Back on the cities, the header's button says the package is on its way; a tap on it asks
    // again for the same city, which goes on with the download under way.
    ASSERT_TRUE(harness.driver().tapText("城市列表"));
    harness.driver().settle();
    ASSERT_TRUE(harness.driver().tapText("下载中"));
    harness.driver().settle();
    EXPECT_TRUE(onDownloads());
    EXPECT_EQ(harness.transport().requestsTo(packagePath(kBeijing)).size(), 1u);

    ASSERT_TRUE(harness.transport().deliver(sent[0].id));
    harness.driver().settle();
    ASSERT_EQ(packageRows().size(), 1u);
    EXPECT_TRUE(packageRows()[0].starts_with(beijing + "～100％ ")) << packageRows()[0];
    ASSERT_TRUE(harness.driver().tapText("城市列表"));
    harness.driver().settle();
    EXPECT_TRUE(harness.driver().isTextVisible("已下载"));
    EXPECT_FALSE(harness.driver().isTextVisible("下载中"));
}

// A city of a province is downloaded from its row; deleting its package in "下载管理" removes
// the row, and the city offers "下载" again.
TEST_F(OfflineMapTest, ADeletedPackageLeavesTheDownloadsAndTheCityOffersItsDownloadAgain) {
    open();
    ASSERT_TRUE(harness.driver().tapText("广东省"));
    harness.driver().settle();
    answerPackage(kGuangzhou);
    // The row's own button starts the download.
    int section = 0;
    for (; section < static_cast<int>(screen->cityArr.size()); ++section) {
        if (!screen->cityArr[static_cast<std::size_t>(section)]->children.empty()) {
            break;
        }
    }
    auto cell = std::dynamic_pointer_cast<OfflineViewCell>(
        screen->citylistTbview->cellForRow({section, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->cityName->text(), cityName(kGuangzhou));
    ASSERT_TRUE(harness.driver().tapView(*cell->downButn));
    harness.driver().settle();
    EXPECT_TRUE(onDownloads());
    ASSERT_EQ(packageRows().size(), 1u);

    tapRowButton(0);
    EXPECT_TRUE(packageRows().empty());
    EXPECT_FALSE(mapkit::OfflineMap::create({})->localRecord(kGuangzhou));
    ASSERT_TRUE(harness.driver().tapText("城市列表"));
    harness.driver().settle();
    cell = std::dynamic_pointer_cast<OfflineViewCell>(
        screen->citylistTbview->cellForRow({section, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->downButn->currentTitle(), "下载");
    EXPECT_FALSE(cell->downButn->isHidden());
    EXPECT_TRUE(cell->lblAreadDownLoad->isHidden());
}

// A row shown again for another package acts for that package: after the first row is deleted,
// the row that now shows a package with a newer version deletes that package, not the first.
TEST_F(OfflineMapTest, ARowWithANewerVersionCarriesItsOwnSizeTitleAndDelete) {
    install({kShanghai, kBeijing});
    mapkit::OfflineStore::resetForTesting();
    harness.transport().enqueue(
        "map/packages/",
        http::ScriptedAnswer::json(R"({"packages":[{"id":110000,"version":999}]})"));
    open();
    const std::string beijing = cityName(kBeijing);
    const std::string shanghai = cityName(kShanghai);
    ASSERT_TRUE(harness.driver().tapText("下载管理"));
    harness.driver().settle();
    auto rows = packageRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].starts_with(shanghai + "～100％ ")) << rows[0];
    EXPECT_TRUE(rows[1].starts_with(beijing + "---100(可更新) ")) << rows[1];

    tapRowButton(0);
    rows = packageRows();
    ASSERT_EQ(rows.size(), 1u);
    const auto size = OfflineViewCell::sizeText(screen->companyArr.at(0).size);
    EXPECT_EQ(rows[0], beijing + "---100(可更新) " + size + " 删除");

    tapRowButton(0);
    EXPECT_TRUE(packageRows().empty());
    auto handle = mapkit::OfflineMap::create({});
    EXPECT_FALSE(handle->localRecord(kBeijing));
    EXPECT_FALSE(handle->localRecord(kShanghai));
}

TEST_F(OfflineMapTest, ImportReportsShowTheirCountAndOtherReportsNothing) {
    open();
    struct Case {
        int type;
        int state;
        const char* message;  // none: no alert
    };
    const Case cases[] = {{1, 3, nullptr},
                          {1, 0, "成功导入离线地图包个数:0"},
                          {5, 3, "成功导入离线地图包个数:3"},
                          {2, 3, nullptr},
                          {4, kBeijing, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "," + std::to_string(c.state));
        screen->offlinemap->deliver(c.type, c.state);
        harness.driver().settle();
        auto alerts = harness.driver().alerts();
        if (!c.message) {
            EXPECT_TRUE(alerts.empty());
            continue;
        }
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "导入离线地图");
        EXPECT_EQ(alerts[0].message, c.message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
        harness.driver().settle();
    }

    // A screen covered by another hears nothing until it shows again.
    auto stack = screen->navigationController();
    ASSERT_TRUE(stack);
    stack->push(ui::ViewController::create(), false);
    harness.driver().settle();
    screen->offlinemap->deliver(5, 2);
    harness.driver().settle();
    EXPECT_TRUE(harness.driver().alerts().empty());
    stack->pop(false);
    harness.driver().settle();
    screen->offlinemap->deliver(5, 2);
    harness.driver().settle();
    EXPECT_EQ(harness.driver().alerts().size(), 1u);
}

}  // namespace
