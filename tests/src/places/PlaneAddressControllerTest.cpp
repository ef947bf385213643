#include "places/PlaneAddressController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerTest.h"
#include "foundation/LogCapture.h"
#include "http/ScriptedAnswer.h"

namespace test_places {

namespace {

constexpr const char* kPath = "Order/GetTransferStation";

constexpr const char* kShanghaiStations = R"([
    {"CT_ID": 1, "CT_NAME": "上海市", "TS_ID": 3, "TS_MACHINESTATIONNAME": "虹桥站",
     "TS_MACHINESTATIONTYPE": 2, "TS_STATIONADDRESS": "申贵路1500号",
     "TS_STATIONLAT": "31.1945", "TS_STATIONLONG": 121.3204},
    {"CT_ID": 1, "CT_NAME": "上海市", "TS_ID": 4, "TS_MACHINESTATIONNAME": "上海站",
     "TS_MACHINESTATIONTYPE": 2, "TS_STATIONLAT": "31.2495", "TS_STATIONLONG": "121.4554"}])";

struct Station {
    std::string name, lat, lng, id, city;
};

class StationReceiver : public places::PlaneAddressControllerDelegate {
  public:
    void reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
        const std::string& name, const std::string& lat, const std::string& lng,
        const std::string& tsId, const std::string& city) override {
        chosen.push_back({name, lat, lng, tsId, city});
    }
    std::vector<Station> chosen;
};

}  // namespace

class PlaneAddressControllerTest : public PickerTest {
  protected:
    std::shared_ptr<places::PlaneAddressController> open(bool airports, bool personal,
                                                         std::optional<std::string> city) {
        auto picker = places::PlaneAddressController::create();
        picker->delegate = receiver;
        picker->searchType = airports;
        picker->orderType = personal;
        picker->ct_ID = std::move(city);
        push(picker);
        return picker;
    }

    void searchFor(const std::string& text) {
        ASSERT_TRUE(driver().tapText("请输入搜索信息"));
        driver().typeText(text);
        ASSERT_TRUE(driver().pressReturn());
        driver().settle();
    }

    std::vector<http::Parameters> sent() {
        std::vector<http::Parameters> all;
        for (const auto& request : harness.transport().requestsTo(kPath)) {
            all.push_back(request.parameters);
        }
        return all;
    }

    std::shared_ptr<StationReceiver> receiver = std::make_shared<StationReceiver>();
};

TEST_F(PlaneAddressControllerTest, BothEditionsAskForTheCitysStationsOfTheKindWithAnEmptyName) {
    struct Case {
        const char* label;
        bool airports;
        bool personal;
        std::optional<std::string> city;
        http::Parameters expected;
    };
    const Case cases[] = {
        {"enterprise stations",
         false,
         false,
         "1",
         {{"ctId", "1"}, {"machineStationType", "2"}, {"name", ""}}},
        {"personal stations",
         false,
         true,
         "1",
         {{"ctId", "1"}, {"machineStationType", "2"}, {"name", ""}}},
        {"airports", true, true, "2", {{"ctId", "2"}, {"machineStationType", "1"}, {"name", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        harness.transport().reset();
        harness.answer(kPath, "[]");
        open(c.airports, c.personal, c.city);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0], c.expected);
        EXPECT_FALSE(driver().isBusyIndicatorShown());
        home->pop(false);
        driver().settle();
    }
}

TEST_F(PlaneAddressControllerTest, AChosenStationIsHandedBackAndThePickerPops) {
    harness.answer(kPath, kShanghaiStations);
    open(false, false, "1");
    EXPECT_TRUE(driver().isTextVisible("虹桥站"));
    ASSERT_TRUE(driver().tapText("上海站"));
    driver().settle();
    ASSERT_EQ(receiver->chosen.size(), 1u);
    const Station& got = receiver->chosen[0];
    EXPECT_EQ(got.name, "上海站");
    EXPECT_EQ(got.lat, "31.2495");
    EXPECT_EQ(got.lng, "121.4554");
    EXPECT_EQ(got.id, "4");
    EXPECT_EQ(got.city, "上海市");
    EXPECT_TRUE(openerOnTop());
    EXPECT_TRUE(leftAnimated());
}

TEST_F(PlaneAddressControllerTest, EachSearchAsksAgainWithTheTextAndReplacesTheList) {
    harness.answer(kPath, kShanghaiStations);
    open(false, false, "1");
    harness.answer(kPath, R"([{"TS_ID": 3, "TS_MACHINESTATIONNAME": "虹桥站"}])");
    searchFor("虹桥");
    harness.answer(kPath, R"([{"TS_ID": 3, "TS_MACHINESTATIONNAME": "虹桥站"}])");
    ASSERT_TRUE(driver().tapText("请输入搜索信息"));
    ASSERT_TRUE(driver().pressReturn());
    driver().settle();

    const auto requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1], requests[2]);
    EXPECT_EQ(requests[2],
              (http::Parameters{{"ctId", "1"}, {"machineStationType", "2"}, {"name", "虹桥"}}));
    EXPECT_TRUE(driver().isTextVisible("虹桥站"));
    EXPECT_FALSE(driver().isTextVisible("上海站"));
}

TEST_F(PlaneAddressControllerTest, CancelHidesItselfAndKeepsTextAndList) {
    harness.answer(kPath, kShanghaiStations);
    auto picker = open(true, false, "1");
    ASSERT_TRUE(driver().tapText("请输入搜索信息"));
    driver().typeText("浦东");
    ASSERT_TRUE(driver().tapText("取消"));
    driver().settle();
    EXPECT_FALSE(driver().isTextVisible("取消"));
    EXPECT_TRUE(driver().isTextVisible("浦东"));
    EXPECT_TRUE(driver().isTextVisible("虹桥站"));
    EXPECT_EQ(sent().size(), 1u);
}

// A failed, refused or unreadable answer leaves an empty list on screen, never rows of the last
// one, and says so.
TEST_F(PlaneAddressControllerTest, AFailedOrRefusedListIsEmptyAndSaysSo) {
    struct Case {
        const char* name;
        http::ScriptedAnswer answer;
        std::string message;
    };
    const Case cases[] = {
        {"failed", http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)),
         http::Error(http::ErrorCode::TimedOut).description()},
        {"refused", http::ScriptedAnswer::json(R"({"Code": 0, "Message": "参数格式不正确：ctId"})"),
         "参数格式不正确：ctId"},
        {"refused without a message", http::ScriptedAnswer::json(R"({"Code": 0})"),
         "请求服务器失败"},
    };
    harness.answer(kPath, kShanghaiStations);
    open(false, false, "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness.answer(kPath, kShanghaiStations);
        searchFor("");
        ASSERT_TRUE(driver().isTextVisible("上海站"));
        harness.transport().enqueue(kPath, c.answer);
        ASSERT_TRUE(driver().tapText("请输入搜索信息"));
        ASSERT_TRUE(driver().pressReturn());
        driver().settle();
        EXPECT_FALSE(driver().isTextVisible("上海站"));
        EXPECT_FALSE(driver().isBusyIndicatorShown());
        const auto alerts = driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "系统错误");
        EXPECT_EQ(alerts[0].message, c.message);
        ASSERT_TRUE(driver().pressAlertButton("确定"));
        EXPECT_FALSE(driver().selectRow(0, 0));
    }
    EXPECT_TRUE(receiver->chosen.empty());
}

// An opener that does not know the city's id yet gets a picker that asks for nothing and waits
// under the indicator, a search included, until the id arrives; or stops waiting when none will.
TEST_F(PlaneAddressControllerTest, WithoutACityIdItAsksNothingUntilTheIdArrives) {
    auto picker = open(true, true, std::nullopt);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(driver().isBusyIndicatorShown());
    picker->searchar()->setText("浦东");
    picker->searchBarSearchButtonClicked(*picker->searchar());
    EXPECT_TRUE(sent().empty());

    harness.answer(kPath, kShanghaiStations);
    picker->cityIdArrived("1");
    driver().settle();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0],
              (http::Parameters{{"ctId", "1"}, {"machineStationType", "1"}, {"name", "浦东"}}));
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    EXPECT_TRUE(driver().isTextVisible("虹桥站"));

    home->pop(false);
    driver().settle();
    auto unserved = open(false, true, std::nullopt);
    EXPECT_TRUE(driver().isBusyIndicatorShown());
    unserved->cityIdArrived(std::nullopt);
    driver().settle();
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(PlaneAddressControllerTest, TheFailureIsLogged) {
    harness.transport().enqueue(
        kPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    foundation::LogCapture log;
    open(true, true, "1");
    EXPECT_TRUE(log.contains("城市ID ＝ 1"));
    EXPECT_TRUE(log.contains("错误信息 ＝ "));
}

TEST_F(PlaneAddressControllerTest, WithoutADelegateATapLeavesThePickerOpen) {
    harness.answer(kPath, kShanghaiStations);
    auto picker = open(false, false, "1");
    receiver.reset();
    ASSERT_TRUE(driver().tapText("虹桥站"));
    driver().settle();
    EXPECT_EQ(home->topViewController(), picker);
}

}  // namespace test_places
