/*
 * Drives the enterprise CurrentPositionController and the personal ChooiceCityViewController
 * through the PickerTest harness, which scripts HTTP answers, pushes a chooser onto the home stack
 * and taps its rows. Both choosers report a pick through the one reloadCityName_AndCityId
 * callback, and CityReceiver records it as a name and an optional numeric id. Each edition has its
 * own request path and parameters per service type. A pick pops back to the opener with animation.
 * Without a live delegate a tap does nothing, and failed or malformed answers leave an alert or an
 * empty list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PickerTest.h"
#include "http/ScriptedAnswer.h"
#include "places/ChooiceCityViewController.h"
#include "places/CurrentPositionController.h"

namespace test_places {

namespace {

// The second city carries its CT_ID as text and the third has CT_SERVICESTATUS 0, so tests can
// check that text ids come back as numbers and that out-of-service cities stay selectable.
constexpr const char* kCities = R"([
    {"CT_ID": 1, "CT_NAME": "上海市", "CT_SERVICESTATUS": 1},
    {"CT_ID": "2", "CT_NAME": "北京市", "CT_SERVICESTATUS": 1},
    {"CT_ID": 3, "CT_NAME": "广州市", "CT_SERVICESTATUS": 0}])";

struct Choice {
    std::string name;
    // Compared against doubles such as 3.0, so a text id and a numeric id read alike once the
    // chooser converts them.
    std::optional<double> id;
};

// Records what a city chooser hands back, for both editions' protocols.
class CityReceiver : public places::CurrentPosttionControllerDelegate,
                     public places::ChooiceCityViewControllerDelegate {
  public:
    // The one callback both delegate protocols share, so a single receiver serves either edition.
    void reloadCityName_AndCityId(const std::string& cityName,
                                  const std::optional<double>& cityId) override {
        choices.push_back({cityName, cityId});
    }
    std::vector<Choice> choices;
};

}  // namespace

class CityChooserTest : public PickerTest {
  protected:
    std::shared_ptr<places::CurrentPositionController> openEnterprise(int type) {
        auto chooser = places::CurrentPositionController::create();
        chooser->delegate = receiver;
        // The type is set before the push because the city request goes out as soon as the chooser
        // is shown; the first test reads its parameters without settling.
        chooser->setChooiceAddressType(type);
        push(chooser);
        return chooser;
    }
    std::shared_ptr<places::ChooiceCityViewController> openPersonal(int type) {
        auto chooser = places::ChooiceCityViewController::create();
        chooser->delegate = receiver;
        chooser->setChooiceAddressType(type);
        push(chooser);
        return chooser;
    }

    // Held by the fixture so the chooser's delegate field can refer to it;
    // WithoutADelegateATapLeavesTheChooserOpen resets it to leave the chooser with no receiver.
    std::shared_ptr<CityReceiver> receiver = std::make_shared<CityReceiver>();
};

TEST_F(CityChooserTest, EachEditionAsksForItsCitiesByServiceType) {
    struct Case {
        const char* label;
        bool enterprise;
        int type;
        const char* path;
        http::Parameters parameters;
    };
    // Enterprise always sends bId "3" beside serviceType, even for type 0; personal type 0
    // switches to the all-cities path and sends no parameters at all.
    const Case cases[] = {
        {"enterprise one-hour",
         true,
         8,
         "Order/GetEnabledCityList",
         {{"bId", "3"}, {"serviceType", "8"}}},
        {"enterprise sends both keys for 0 too",
         true,
         0,
         "Order/GetEnabledCityList",
         {{"bId", "3"}, {"serviceType", "0"}}},
        {"personal station", false, 6, "PersonalOrder/GetEnabledCityList", {{"serviceType", "6"}}},
        {"personal every city", false, 0, "PersonalOrder/GetEnabledAllCityList", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // An empty list is enough here, because only the outgoing request is checked.
        harness.answer(c.path, "[]");
        if (c.enterprise) {
            openEnterprise(c.type);
        } else {
            openPersonal(c.type);
        }
        auto sent = harness.lastParameters(c.path);
        ASSERT_TRUE(sent);
        EXPECT_EQ(*sent, c.parameters);
        EXPECT_EQ(harness.requestCount(c.path), 1u);
        home->pop(false);
        driver().settle();
        // Clearing the transport log lets each case expect a count of 1; the two enterprise cases
        // share a path and would otherwise count 2.
        harness.transport().reset();
    }
}

TEST_F(CityChooserTest, EveryCityIsListedAndAChoiceHandsBackNameAndNumberThenPops) {
    harness.answer("PersonalOrder/GetEnabledCityList", kCities);
    openPersonal(4);

    // All three are listed, including the one whose service status is 0.
    for (const char* name : {"上海市", "北京市", "广州市"}) {
        EXPECT_TRUE(driver().isTextVisible(name)) << name;
    }
    EXPECT_FALSE(driver().isBusyIndicatorShown());

    // Guangzhou is out of service and can still be chosen; the id sent as text is a number.
    ASSERT_TRUE(driver().tapText("广州市"));
    driver().settle();
    ASSERT_EQ(receiver->choices.size(), 1u);
    EXPECT_EQ(receiver->choices[0].name, "广州市");
    // CT_ID 3 from the fixture arrives as the double 3.0.
    EXPECT_EQ(receiver->choices[0].id, 3.0);
    EXPECT_TRUE(openerOnTop());
    // A choice returns to the opener animated, unlike the back button in the failure test.
    EXPECT_TRUE(leftAnimated());
}

TEST_F(CityChooserTest, TheIdSentAsTextComesBackAsANumber) {
    harness.answer("Order/GetEnabledCityList", kCities);
    openEnterprise(6);
    ASSERT_TRUE(driver().tapText("北京市"));
    driver().settle();
    ASSERT_EQ(receiver->choices.size(), 1u);
    // CT_ID "2" is text in kCities and comes back as 2.0.
    EXPECT_EQ(receiver->choices[0].id, 2.0);
}

TEST_F(CityChooserTest, WithoutADelegateATapLeavesTheChooserOpen) {
    harness.answer("Order/GetEnabledCityList", kCities);
    auto chooser = openEnterprise(8);
    // Dropping the fixture's reference leaves the chooser nothing to call, so the tap neither
    // records a choice nor pops.
    receiver.reset();
    ASSERT_TRUE(driver().tapText("上海市"));
    driver().settle();
    EXPECT_EQ(home->topViewController(), chooser);
}

TEST_F(CityChooserTest, AFailureShowsTheNetworkAlertAndAnEmptyList) {
    // Personal type 0 asks the all-cities path, so the timeout is queued there.
    harness.transport().enqueue("PersonalOrder/GetEnabledAllCityList",
                                http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
    openPersonal(0);

    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "网络连接错误");
    EXPECT_FALSE(alerts[0].message.empty());
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    ASSERT_TRUE(driver().pressAlertButton("确定"));
    // After the failure the list is empty, so no row 0 exists to select.
    EXPECT_FALSE(driver().selectRow(0, 0));

    // The back button still leads back, without an answer and without animation.
    ASSERT_TRUE(driver().back());
    driver().settle();
    EXPECT_TRUE(openerOnTop());
    EXPECT_FALSE(leftAnimated());
    EXPECT_TRUE(receiver->choices.empty());
}

TEST_F(CityChooserTest, UnreadableAnswersListNothingAndNeverCrash) {
    // An object instead of an array, an array of non-city items including a null name, and JSON
    // null; each must list no city.
    for (const char* answer : {R"({"Code": 0})", R"([1, "x", null, {"CT_NAME": null}])", "null"}) {
        SCOPED_TRACE(answer);
        harness.answer("Order/GetEnabledCityList", answer);
        openEnterprise(8);
        EXPECT_FALSE(driver().isTextVisible("上海市"));
        home->pop(false);
        driver().settle();
    }
}

// The list reaches the bottom of the view, so the last of many cities can be chosen.
TEST_F(CityChooserTest, TheLastCityOfALongListCanBeChosen) {
    // Thirty cities with ids 1 to 30, so row 29 is the last and should hand back "城市30".
    nlohmann::json cities = nlohmann::json::array();
    for (int id = 1; id <= 30; ++id) {
        cities.push_back({{"CT_ID", id}, {"CT_NAME", "城市" + std::to_string(id)}});
    }
    harness.answer("Order/GetEnabledCityList", cities.dump());
    auto chooser = openEnterprise(8);
    ASSERT_TRUE(driver().selectRow(0, 29));
    driver().settle();
    ASSERT_EQ(receiver->choices.size(), 1u);
    EXPECT_EQ(receiver->choices[0].name, "城市30");
    // The list is the view's only subview, and its bottom edge equals the view's height, so no row
    // is cut off below.
    ASSERT_EQ(chooser->view()->subviews().size(), 1u);
    EXPECT_EQ(chooser->view()->subviews()[0]->frame().maxY(), chooser->view()->bounds().height());
}

}  // namespace test_places
