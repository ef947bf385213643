/*
 * Tests of the station picker pushed onto `PickerTest`'s navigation stack. `open` configures the
 * picker and pushes it, and `StationReceiver` records each station the picker hands back. The
 * tests check the station requests' parameters for each kind, list replacement on search, failure
 * alerts that leave the list empty, and the city-id look-up used when no id is given. Answers come
 * from the scripted transport; on-demand delivery lets a test check the busy indicator before any
 * answer arrives.
 */
#include "places/PlaneAddressController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PickerTest.h"
#include "foundation/LogCapture.h"
#include "http/ScriptedAnswer.h"
#include "http/ScriptedTransport.h"
#include "places/CityIds.h"

namespace test_places {

namespace {

constexpr const char* kPath = "Order/GetTransferStation";
constexpr const char* kCityIdPath = "Order/GetIdByCityName";
constexpr const char* kShanghaiId = R"({"Code": 1, "Message": "查询成功", "CityId": 1})";
// A `CityId` of 0 is the not-served answer: the picker must not ask for stations with it.
constexpr const char* kNotServed = R"({"Code": 1, "Message": "当前城市未开通服务", "CityId": 0})";

// The first station sends its latitude as text and its longitude as a number, and the second has
// no address, so the rows must come from mixed and partial records.
constexpr const char* kShanghaiStations = R"([
    {"CT_ID": 1, "CT_NAME": "上海市", "TS_ID": 3, "TS_MACHINESTATIONNAME": "虹桥站",
     "TS_MACHINESTATIONTYPE": 2, "TS_STATIONADDRESS": "申贵路1500号",
     "TS_STATIONLAT": "31.1945", "TS_STATIONLONG": 121.3204},
    {"CT_ID": 1, "CT_NAME": "上海市", "TS_ID": 4, "TS_MACHINESTATIONNAME": "上海站",
     "TS_MACHINESTATIONTYPE": 2, "TS_STATIONLAT": "31.2495", "TS_STATIONLONG": "121.4554"}])";

// Fields are in the same order as the arguments of the delegate call.
struct Station {
    std::string name, lat, lng, id, city;
};

class StationReceiver : public places::PlaneAddressControllerDelegate {
  public:
    void reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
        const std::string& name, const std::string& lat, const std::string& lng,
        const std::string& tsId, const std::string& city) override {
        // One entry per call, in call order, so a size of 1 shows exactly one hand-back per tap.
        chosen.push_back({name, lat, lng, tsId, city});
    }
    std::vector<Station> chosen;
};

}  // namespace

class PlaneAddressControllerTest : public PickerTest {
  protected:
    // `airports` selects station type "1" instead of "2"; `personal` sets `orderType`, which the
    // first test shows does not change the request. A null `city` makes the picker look the id up
    // from `cityName`.
    std::shared_ptr<places::PlaneAddressController> open(bool airports, bool personal,
                                                         std::optional<std::string> city,
                                                         std::string cityName = "") {
        auto picker = places::PlaneAddressController::create();
        picker->delegate = receiver;
        picker->searchType = airports;
        picker->orderType = personal;
        picker->ct_ID = std::move(city);
        picker->cityName = std::move(cityName);
        push(picker);
        return picker;
    }

    // Answers what is in flight, and what that asks next.
    void deliverAll() {
        // Loops because a delivered look-up answer only sends the stations request after a settle;
        // it stops when a pass delivers nothing.
        while (harness.transport().deliverAll() > 0) {
            driver().settle();
        }
    }

    // Taps the field by its prompt text; pressing return submits the text and sends a new stations
    // request.
    void searchFor(const std::string& text) {
        ASSERT_TRUE(driver().tapText("请输入搜索信息"));
        driver().typeText(text);
        ASSERT_TRUE(driver().pressReturn());
        driver().settle();
    }

    // Parameters of every stations request in sending order; look-ups to `kCityIdPath` are not
    // included.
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
        // Clears the requests recorded by the previous case, so `sent()` counts only this case's
        // single request.
        harness.transport().reset();
        harness.answer(kPath, "[]");
        open(c.airports, c.personal, c.city);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0], c.expected);
        EXPECT_FALSE(driver().isBusyIndicatorShown());
        // An unanimated pop brings the opener back before the next case pushes a new picker.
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
    // The latitude comes back exactly as the service sent it, and the id 4 from `TS_ID` comes back
    // as text "4".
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
    // Return is pressed again without typing; the field keeps "虹桥", so the third request repeats
    // the second.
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
    // Cancel hides only its own button; the typed text and the list stay, and no request is sent.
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
        // Each case refills the list first, so the check that "上海站" has gone shows the failure
        // cleared existing rows.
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
        // With the list empty there is no row 0 to select, so nothing can reach the receiver.
        EXPECT_FALSE(driver().selectRow(0, 0));
    }
    EXPECT_TRUE(receiver->chosen.empty());
}

// Without a city id the picker takes the id that an earlier answer gave the city's name, or asks
// the service for it under its own indicator and then asks for that city's stations. A city the
// service does not serve, a failed or refused look-up and no city at all leave the empty list.
// Nothing else is waited for: once its own requests ended, the indicator is down and the back
// button leaves.
TEST_F(PlaneAddressControllerTest, WithoutACityIdItFindsTheIdItselfOrShowsTheEmptyList) {
    struct Case {
        const char* label;
        std::string cityName;
        bool toldEarlier;
        // The look-up's answer; none when nothing is to be asked.
        std::optional<http::ScriptedAnswer> idAnswer;
        // The city id the stations are asked with; none when they are not asked.
        std::optional<std::string> stationsCity;
        // The failure alert's message; none when there is no alert.
        std::optional<std::string> alert;
    };
    const Case cases[] = {
        {"a served city", "上海市", false, http::ScriptedAnswer::json(kShanghaiId), "1", {}},
        {"an id told earlier", "上海市", true, {}, "1", {}},
        {"an id as text",
         "北京市",
         false,
         http::ScriptedAnswer::json(R"({"Code": 1, "CityId": "2"})"),
         "2",
         {}},
        {"a city not served", "广州市", false, http::ScriptedAnswer::json(kNotServed), {}, {}},
        {"a failed look-up",
         "上海市",
         false,
         http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)),
         {},
         http::Error(http::ErrorCode::TimedOut).description()},
        {"a refused look-up",
         "上海市",
         false,
         http::ScriptedAnswer::json(R"({"Code": 0, "Message": "参数格式不正确：name"})"),
         {},
         "参数格式不正确：name"},
        {"no city", "", false, {}, {}, {}},
    };
    // On-demand delivery keeps every answer back until `deliverAll`, so the indicator check right
    // after opening sees the state before any answer.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        harness.transport().reset();
        // Remembered ids persist across cases, so they are cleared each time; the "told earlier"
        // case then stores "1" for its name so that no look-up is sent.
        places::CityIds::forgetAll();
        if (c.toldEarlier) {
            places::CityIds::remember(c.cityName, "1");
        }
        if (c.idAnswer) {
            harness.transport().enqueue(kCityIdPath, *c.idAnswer);
        }
        harness.answer(kPath, kShanghaiStations);
        open(true, true, std::nullopt, c.cityName);
        // The indicator is up exactly when something will be asked: a look-up, a stations request,
        // or both.
        EXPECT_EQ(driver().isBusyIndicatorShown(), c.idAnswer || c.stationsCity);
        deliverAll();

        const auto lookUps = harness.transport().requestsTo(kCityIdPath);
        ASSERT_EQ(lookUps.size(), c.idAnswer ? 1u : 0u);
        if (c.idAnswer) {
            EXPECT_EQ(lookUps[0].parameters, (http::Parameters{{"name", c.cityName}}));
        }
        ASSERT_EQ(sent().size(), c.stationsCity ? 1u : 0u);
        if (c.stationsCity) {
            EXPECT_EQ(sent()[0],
                      (http::Parameters{
                          {"ctId", *c.stationsCity}, {"machineStationType", "1"}, {"name", ""}}));
            EXPECT_TRUE(driver().isTextVisible("虹桥站"));
            // A successful look-up is remembered under the city name, so "北京市" maps to "2" even
            // though the answer gave the id as text.
            EXPECT_EQ(places::CityIds::find(c.cityName), c.stationsCity);
        }
        EXPECT_FALSE(driver().isBusyIndicatorShown());
        const auto alerts = driver().alerts();
        ASSERT_EQ(alerts.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(alerts[0].title, "系统错误");
            EXPECT_EQ(alerts[0].message, *c.alert);
            ASSERT_TRUE(driver().pressAlertButton("确定"));
        }
        // Succeeds only when nothing keeps the picker on screen once its requests have ended.
        ASSERT_TRUE(driver().back());
        EXPECT_TRUE(openerOnTop());
    }
}

// A search with no id asks for the id again, under its own indicator, and then for the stations
// by the text: a look-up that failed earlier leaves nothing waiting.
TEST_F(PlaneAddressControllerTest, ASearchAfterALookUpWithoutAnIdAsksForTheIdAgain) {
    // Delivery is still immediate here, so the failed look-up and its alert finish within `open`.
    harness.transport().enqueue(
        kCityIdPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    open(false, true, std::nullopt, "上海市");
    ASSERT_TRUE(driver().pressAlertButton("确定"));
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    EXPECT_TRUE(sent().empty());

    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(kCityIdPath, kShanghaiId);
    harness.answer(kPath, kShanghaiStations);
    ASSERT_TRUE(driver().tapText("请输入搜索信息"));
    driver().typeText("虹桥");
    ASSERT_TRUE(driver().pressReturn());
    driver().settle();
    // The search starts a second look-up, and the indicator stays up while it waits for on-demand
    // delivery.
    EXPECT_TRUE(driver().isBusyIndicatorShown());
    deliverAll();
    // Two look-ups in total (the failed one at open and the one from the search) and one stations
    // request, sent with the id found.
    EXPECT_EQ(harness.requestCount(kCityIdPath), 2u);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0],
              (http::Parameters{{"ctId", "1"}, {"machineStationType", "2"}, {"name", "虹桥"}}));
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    EXPECT_TRUE(driver().isTextVisible("上海站"));
    ASSERT_TRUE(driver().back());
    EXPECT_TRUE(openerOnTop());
}

TEST_F(PlaneAddressControllerTest, TheFailureIsLogged) {
    harness.transport().enqueue(
        kPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    foundation::LogCapture log;
    open(true, true, "1");
    // The failure log shows the city id the request was sent with, followed by an error-message
    // line.
    EXPECT_TRUE(log.contains("城市ID ＝ 1"));
    EXPECT_TRUE(log.contains("错误信息 ＝ "));
}

TEST_F(PlaneAddressControllerTest, WithoutADelegateATapLeavesThePickerOpen) {
    harness.answer(kPath, kShanghaiStations);
    auto picker = open(false, false, "1");
    // The test expects that releasing the fixture's pointer leaves the picker without a delegate,
    // so a tap neither hands a station back nor pops the picker.
    receiver.reset();
    ASSERT_TRUE(driver().tapText("虹桥站"));
    driver().settle();
    EXPECT_EQ(home->topViewController(), picker);
}

}  // namespace test_places
