/*
 * Tests the personal one-hour package form by driving it on a home stack through the
 * PersonalFormTest fixture. It opens in the located city, prices both ends of a route as service
 * type 8, posts the order and lands on the dispatch screen. ExposedOneHour makes the protected
 * request builders public so tests can check their value types. OneHourTest adds steps that tap
 * the city button, choose a city, and price the destination and then a new pick-up. Each step
 * queues the service's answer before the action that sends the request, then delivers it. Table
 * cases loop under SCOPED_TRACE and reopen the form for each case.
 */
#include "booking_personal/OneHourPersonController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PersonalFormTest.h"
#include "common/Common.h"
#include "places/ChooiceCityViewController.h"
#include "ui/BarButtonItem.h"
#include "ui/NavigationItem.h"

// The personal one-hour package form: its city of its own and the same-city rule, what it asks
// and sends as a package, when its estimate stops holding, and its refusals, of which the last
// comes after the open-order check.
namespace {

using namespace booking_personal_test;
using booking_personal::OneHourPersonController;

// An estimate whose fees are all zero and whose total is "-1"; the form answers it with the toast
// "该车型无计费规则".
constexpr const char* kNoRule = R"({"BaseFee": "0", "OvertimeFee": "0", "OvermileFee": "0",
    "BackFee": "0", "PO_AMOUNT": "-1"})";

// The city list the chooser asks for when the city button opens it.
constexpr const char* kCitiesPath = "PersonalOrder/GetEnabledCityList";
// The ids 1 and 2 match the CT_ID of kShanghaiLevels and kBeijingLevels.
constexpr const char* kCities =
    R"([{"CT_ID": 1, "CT_NAME": "上海市"}, {"CT_ID": 2, "CT_NAME": "北京市"}])";

// Makes levelParameters and orderDictionary public so tests can check the JSON types behind the
// form-encoded texts, such as servicetype being an integer while it is sent as "8".
class ExposedOneHour : public OneHourPersonController {
  public:
    // The constructor is protected, so instances come only through make.
    static std::shared_ptr<ExposedOneHour> create() { return make<ExposedOneHour>(); }
    using OneHourPersonController::levelParameters;
    using OneHourPersonController::orderDictionary;

  protected:
    ExposedOneHour() = default;
};

// Adds the city steps and the two-ended pricing that only the one-hour form has to the personal
// form fixture.
class OneHourTest : public PersonalFormTest<ExposedOneHour> {
  protected:
    // The home hands the city of the place last picked in its address bar first.
    void handPlaces(ExposedOneHour& opened) override {
        // The opener's city is set before the base hands the places, as the opener does; the
        // loading test shows the located city later replaces it.
        opened.setCity("杭州市");
        PersonalFormTest::handPlaces(opened);
    }

    // Taps the city button; the city chooser it opened, if any.
    std::shared_ptr<places::ChooiceCityViewController> tapCityButton() {
        // The chooser asks for the city list as it opens, so the answer must be queued before the
        // tap.
        harness.answer(kCitiesPath, kCities);
        EXPECT_TRUE(driver().tapText(form->city()));
        driver().settle();
        deliver();
        // Null when anything other than a chooser is on top; callers assert on it.
        return std::dynamic_pointer_cast<places::ChooiceCityViewController>(
            home->topViewController());
    }

    // Chooses `city` on the chooser the city button opens, its levels answered as given.
    void chooseCity(const std::string& city, double id, const char* levels) {
        auto chooser = tapCityButton();
        ASSERT_TRUE(chooser);
        // The new city's level list is asked for as soon as the city is reloaded, so its answer
        // goes first.
        harness.answer(kLevelsPath, levels);
        // Calls the chooser's delegate method directly, as a pick on the chooser would.
        form->reloadCityName_AndCityId(city, id);
        // Pops without animation, then settles and delivers so the level answer reaches the form.
        home->pop(false);
        driver().settle();
        deliver();
    }

    // The destination, then a new pick-up, each priced as the answer says.
    void priceBothEnds(const char* answer = kEstimate) {
        // The destination comes first, so the pick-up change finds both ends set and triggers a
        // second route and estimate. After both passes there are two route requests, and the last
        // one starts at 31.231706.
        for (bool pickUp : {false, true}) {
            // A route of 5200 m and 900 s is queued for each pass, before the pick that measures
            // it.
            nextRoute(5200, 900);
            harness.answer(kEstimatePath, answer);
            if (pickUp) {
                pick(true, "人民广场", "31.231706", "121.472644");
            } else {
                chooseDestination();
            }
            deliverRoutes();
            deliver();
        }
    }

    // Four blank fees is what the city button leaves behind.
    std::vector<std::string> emptyFees() { return {"", "", "", ""}; }
    // Four zero fees is what the form shows before any estimate, and after a change within the
    // city.
    std::vector<std::string> zeroFees() { return {"0", "0", "0", "0"}; }
};

// Opening the form asks for the levels of the located city, not the opener's, with servicetype 8.
TEST_F(OneHourTest, LoadingBooksInTheLocatedCityAnHourAhead) {
    open();
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "上海市"}, {"servicetype", "8"}}));
    // The form sends "8" but keeps it as an integer in JSON.
    EXPECT_TRUE(form->levelParameters()["servicetype"].is_number_integer());
    EXPECT_EQ(form->title(), "1小时30公里");
    // The opener's city gives way to the located one.
    EXPECT_EQ(form->city(), "上海市");
    EXPECT_EQ(cityButtonTitle(), "上海市");
    const auto& rows = *form->rows();
    // The booking time starts at the common one-hour-ahead time.
    EXPECT_EQ(rows.timeLabel()->text(), common::Common::postOneHourTime());
    EXPECT_EQ(rows.pickUpLabel()->text(), "上海市黄浦区人民大道120号");
    // Zero lines lets the place labels wrap.
    EXPECT_EQ(rows.pickUpLabel()->numberOfLines(), 0);
    EXPECT_EQ(rows.destinationLabel()->numberOfLines(), 0);
    // No caption: the pager follows the destination row.
    EXPECT_FALSE(rows.levelCaption());
    // With no caption row, the pager's top sits exactly at the bottom of the destination row.
    EXPECT_EQ(form->levelPager()->frame().y(), rows.destinationRow()->frame().maxY());
    EXPECT_EQ(shownFees(), zeroFees());
    // Opening the form sends no quit-guard request.
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 0u);
}

TEST_F(OneHourTest, BothEndsArePricedAsAPackageAndTheOrderGoesToTheDispatchScreen) {
    open();
    // Fills the passenger of row 0.
    form->loadName_andTelphone_andindexRow("陈明", "13922220001", 0);
    priceBothEnds();
    // The new pick-up was measured as well as the destination.
    ASSERT_EQ(mapkit::MapScript::requests().size(), 2u);
    EXPECT_DOUBLE_EQ(mapkit::MapScript::requests().back().plan.from.latitude, 31.231706);
    EXPECT_EQ(harness.lastParameters(kEstimatePath),
              estimateOf("1", "1", form->rows()->timeLabel()->text(), "8"));
    // A route of 5200 m and 900 s gives typed estimate parameters in which the service type is an
    // integer.
    auto typed = form->estimateParameters({5200, 900});
    ASSERT_TRUE(typed);
    EXPECT_TRUE((*typed)["PO_SERVICETYPE"].is_number_integer());
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"12.00", "0.50", "2.80", "1.00"}));

    // The open-order check passes, then the post creates order 5018.
    submitWith(kNoOpenOrder, kOrderCreated);
    // The city goes first, and the pick-up as its row shows it.
    EXPECT_EQ(harness.lastParameters(kPostPath),
              (http::Parameters{{"CT_ID", "1"},
                                {"VL_ID", "1"},
                                {"PO_NAME", "陈明"},
                                {"PO_PHONE", "13922220001"},
                                {"PO_SERVICETYPE", "8"},
                                {"PO_BOOKEDTIME", form->rows()->timeLabel()->text()},
                                {"PO_PLACEADDRESS", "上海市黄浦区人民大道100号"},
                                {"PO_PLACELONG", "121.473000"},
                                {"PO_PLACELAT", "31.230000"},
                                {"PO_FROM", "2"},
                                {"PO_BOOKINGADDRESS", "人民广场"},
                                {"PO_BOOKINGLONG", "121.472644"},
                                {"PO_BOOKINGLAT", "31.231706"},
                                {"PO_ORDERADDRESS", "东方明珠"},
                                {"PO_ORDERLAT", "31.239663"},
                                {"PO_ORDERLONG", "121.499809"},
                                {"PO_WHETHERDESIGDRIVER", "0"},
                                {"PU_ID", "1"},
                                {"PVD_ID", ""}}));
    auto order = form->orderDictionary();
    EXPECT_TRUE(order["PO_SERVICETYPE"].is_number_integer());
    // The handed-in address stays as it was, while the post carries the newly picked "人民广场".
    EXPECT_EQ(form->address, "上海市黄浦区人民大道120号");
    auto dispatch = dispatchScreen();
    ASSERT_TRUE(dispatch);
    EXPECT_EQ(dispatch->O_ID, "5018");
    EXPECT_EQ(dispatch->PO_SERVICETYPE, "8");
    // The dispatch screen takes its amount from the estimate's PO_AMOUNT and its distance in
    // metres from the route.
    EXPECT_EQ(dispatch->O_Amount, "35.60");
    EXPECT_EQ(dispatch->distance, "5200");
}

TEST_F(OneHourTest, APlaceOfAnotherCityIsRefusedAndChangesNothing) {
    open();
    // Both ends get the same refusal; the alert is cleared between them so that each count starts
    // at zero.
    for (bool pickUp : {true, false}) {
        SCOPED_TRACE(pickUp ? "pick-up" : "destination");
        // The 北京市 place is refused because the form is in 上海市.
        pick(pickUp, "天安门", "39.908722", "116.397496", "北京市");
        ASSERT_EQ(driver().alerts().size(), 1u);
        EXPECT_EQ(driver().alerts()[0].title, "提示");
        EXPECT_EQ(driver().alerts()[0].message, "请选择同一城市的地点！");
        EXPECT_EQ(driver().alerts()[0].buttons, std::vector<std::string>{"知道了"});
        clearMessages();
    }
    // Neither end nor its coordinates moved: the pick-up is still the home's place and the
    // destination still shows its placeholder.
    EXPECT_EQ(form->rows()->pickUpLabel()->text(), "上海市黄浦区人民大道120号");
    EXPECT_EQ(form->rows()->destinationLabel()->text(), "请选择目的地");
    EXPECT_EQ(form->yuyuelat, "31.230416");
    EXPECT_TRUE(form->mdLat.empty());
    // The only level request is the one sent on opening, and no route is measured.
    EXPECT_EQ(harness.requestCount(kLevelsPath), 1u);
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

// The city button clears the form at once; going back from the chooser keeps it cleared, and
// the person must pick a pick-up again.
TEST_F(OneHourTest, TheCityButtonClearsBothPlacesAndTheFeesBeforeTheChoice) {
    open();
    priceBothEnds();
    auto chooser = tapCityButton();
    ASSERT_TRUE(chooser);
    // The chooser is opened with type 8, the same as the service type it sends.
    EXPECT_EQ(chooser->chooiceAddressType(), 8);
    EXPECT_EQ(sent(kCitiesPath, "serviceType"), "8");
    // The form is the chooser's delegate, so a choice comes back to it.
    EXPECT_EQ(chooser->delegate.lock().get(), form.get());
    EXPECT_EQ(form->rows()->pickUpLabel()->text(), "请选择上车地址");
    EXPECT_EQ(form->rows()->destinationLabel()->text(), "请选择目的地");
    EXPECT_TRUE(form->yuyuelat.empty());
    EXPECT_TRUE(form->mdLat.empty());
    EXPECT_EQ(shownFees(), emptyFees());
    EXPECT_EQ(form->estimate()->yuguFee(), 0);
    EXPECT_FALSE(form->estimate()->amountModel());

    // Going back without a choice leaves the city as it was but the places and fees cleared.
    driver().back();
    driver().settle();
    EXPECT_EQ(home->topViewController(), form);
    EXPECT_EQ(shownFees(), emptyFees());
    EXPECT_EQ(form->city(), "上海市");
    expectNextRefused("乘车地址为空");
}

TEST_F(OneHourTest, AChosenCityBooksWithItsNameItsIdAndItsLevels) {
    open();
    // Choosing 北京市 answers its two levels, ids 5 and 6.
    ASSERT_NO_FATAL_FAILURE(chooseCity("北京市", 2, kBeijingLevels));
    EXPECT_EQ(form->city(), "北京市");
    EXPECT_EQ(cityButtonTitle(), "北京市");
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "北京市"}, {"servicetype", "8"}}));
    EXPECT_EQ(form->CT_ID, "2");
    // A place of the located city is now another city's.
    pick(true, "人民广场", "31.231706", "121.472644", "上海市");
    EXPECT_EQ(driver().alerts().size(), 1u);
    clearMessages();

    // Each end gets its own route. Only the second pick, with both ends set, is priced, so the
    // estimate is queued just before it.
    nextRoute(3000, 600);
    pick(true, "天安门", "39.908722", "116.397496", "北京市");
    deliverRoutes();
    nextRoute(3000, 600);
    harness.answer(kEstimatePath, kEstimate);
    pick(false, "北京站", "39.902800", "116.427100", "北京市");
    deliverRoutes();
    deliver();
    EXPECT_EQ(sent(kEstimatePath, "CT_ID"), "2");
    // VL_ID 5 is the first of the 北京市 levels, which now sit on page 0.
    EXPECT_EQ(sent(kEstimatePath, "VL_ID"), "5");
    submitWith(kNoOpenOrder, kOrderCreated);
    EXPECT_EQ(sent(kPostPath, "CT_ID"), "2");
    EXPECT_EQ(sent(kPostPath, "PO_BOOKINGADDRESS"), "天安门");
    ASSERT_TRUE(dispatchScreen());
}

// The levels held may be another city's: the located city chosen again is asked for again, and
// a shorter list keeps the page on screen within it.
TEST_F(OneHourTest, TheLocatedCityChosenAgainHasItsLevelsAskedAgain) {
    open();
    // The fourth page of the four 上海市 levels.
    swipeTo(3);
    ASSERT_NO_FATAL_FAILURE(chooseCity("北京市", 2, kBeijingLevels));
    // 北京市 has only two levels, so page 3 falls back to page 1, the last one.
    EXPECT_EQ(form->levelPager()->page(), 1);
    ASSERT_NO_FATAL_FAILURE(chooseCity("上海市", 1, kShanghaiLevels));
    // Three level requests: on opening, for 北京市, and again for 上海市, even though it was the located
    // city.
    EXPECT_EQ(harness.requestCount(kLevelsPath), 3u);
    EXPECT_EQ(sent(kLevelsPath, "name"), "上海市");
    // The four 上海市 levels replace the two of 北京市.
    EXPECT_EQ(form->Mutadata.size(), 4u);
    EXPECT_EQ(form->CT_ID, "1");
    EXPECT_EQ(cityButtonTitle(), "上海市");
}

// A city without levels is priced without one; the service answers that there is no rule, and
// "提交" goes as far as the open-order check and then posts nothing.
TEST_F(OneHourTest, WithoutAPositiveEstimateNothingIsPosted) {
    // An empty level list is answered with the toast "该城市未开通服务" and zero fees.
    open("[]");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该城市未开通服务"});
    EXPECT_EQ(shownFees(), zeroFees());
    clearMessages();
    priceBothEnds(kNoRule);
    // Without a level, the estimate is asked for with an empty VL_ID.
    EXPECT_EQ(sent(kEstimatePath, "VL_ID"), "");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该车型无计费规则"});
    clearMessages();
    submitWith(kNoOpenOrder, kOrderCreated);
    // The open-order check goes out, but the post does not, and the refusal comes as a toast.
    EXPECT_EQ(harness.requestCount(kOpenOrderPath), 1u);
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该城市未开通服务"});
    EXPECT_EQ(harness.requestCount(kPostPath), 0u);
    clearMessages();

    // No estimate at all (the route failed) is the same.
    open();
    // A failed route leaves the form with no estimate at all.
    mapkit::MapScript::answerRoute({}, mapkit::SearchError::RouteAddressNotFound);
    chooseDestination();
    deliverRoutes();
    submitWith(kNoOpenOrder, kOrderCreated);
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该城市未开通服务"});
    EXPECT_EQ(harness.requestCount(kPostPath), 0u);
}

// The total is read by its integer part alone, for the refusal's toast as for the gate of
// "提交": a fraction below 1 prices nothing, a fraction below 0 refuses nothing.
TEST_F(OneHourTest, TheTotalCountsByItsIntegerPart) {
    struct Case {
        const char* total;
        bool refusalTold;
        bool posted;
    };
    // "-1" has integer part -1, so the toast appears and nothing is posted. "-0.5" and "0.80" both
    // have integer part 0, so there is no toast and no post. "1.20" has integer part 1 and posts.
    const Case cases[] = {
        {"-1", true, false},
        {"-0.5", false, false},
        {"0.80", false, false},
        {"1.20", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // Posts add up in the one harness across cases, so each case is counted from its own
        // start.
        std::size_t postsBefore = harness.requestCount(kPostPath);
        open();
        clearMessages();
        // The case's total is spliced into PO_AMOUNT, with every fee zero.
        std::string estimate = R"({"BaseFee": "0", "OvertimeFee": "0", "OvermileFee": "0",
            "BackFee": "0", "PO_AMOUNT": ")" +
                               std::string(c.total) + "\"}";
        priceBothEnds(estimate.c_str());
        EXPECT_EQ(driver().toasts(), c.refusalTold ? std::vector<std::string>{"该车型无计费规则"}
                                                   : std::vector<std::string>{});
        clearMessages();
        submitWith(kNoOpenOrder, kOrderCreated);
        EXPECT_EQ(harness.requestCount(kPostPath), postsBefore + (c.posted ? 1 : 0));
        if (!c.posted) {
            EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该城市未开通服务"});
        }
        clearMessages();
    }
}

TEST_F(OneHourTest, ARefusedOrderIsToldInAnAlertAndSubmitWorksAgain) {
    struct Case {
        const char* post;
        const char* message;
    };
    // Code 0 shows its Message, or "请求服务器失败" when there is none. Code 1 without an O_ID still
    // shows its Message and stays on the form.
    const Case cases[] = {
        {R"({"Code": 0, "Message": "请选择车型"})", "请选择车型"},
        {R"({"Code": 0})", "请求服务器失败"},
        {R"({"Code": 1, "Message": "下单成功"})", "下单成功"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        open();
        priceBothEnds();
        clearMessages();
        submitWith(kNoOpenOrder, c.post);
        ASSERT_EQ(driver().alerts().size(), 1u);
        EXPECT_EQ(driver().alerts()[0].title, "提示");
        EXPECT_EQ(driver().alerts()[0].message, c.message);
        EXPECT_EQ(driver().alerts()[0].buttons, std::vector<std::string>{"确定"});
        EXPECT_EQ(home->topViewController(), form);
        clearMessages();
        // After the alert, a good post still reaches the dispatch screen.
        submitWith(kNoOpenOrder, kOrderCreated);
        ASSERT_TRUE(dispatchScreen());
    }
}

TEST_F(OneHourTest, SubmitRefusesInOrderWithoutAskingForOpenOrders) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    };
    // Each case breaks one more check on a freshly opened form. "no destination" changes nothing,
    // because opening leaves the destination unset.
    const Case cases[] = {
        {"no passenger", [this] { form->loadName_andTelphone_andindexRow("", "", 0); },
         "请填写乘车人"},
        {"no phone", [this] { form->loadName_andTelphone_andindexRow("陈明", "", 0); },
         "请填写乘车人电话"},
        // The pick-up's coordinates are checked before the destination.
        {"no pick-up", [this] { form->yuyuelat.clear(); }, "乘车地址为空"},
        {"no destination", [] {}, "请选择目的地"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.prepare();
        expectNextRefused(c.message);
    }
}

TEST_F(OneHourTest, EveryChangeOfWhatWasPricedDropsTheEstimate) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> fees;
    };
    // Changes within the city bring the fees back to zero; anything that goes through the city
    // button leaves them blank.
    const Case cases[] = {
        {"pick-up", [this] { pick(true, "静安寺", "31.223500", "121.445700"); }, zeroFees()},
        {"destination", [this] { chooseDestination("静安寺", "31.223500", "121.445700"); },
         zeroFees()},
        {"level page", [this] { swipeTo(1); }, zeroFees()},
        {"city button", [this] { tapCityButton(); }, emptyFees()},
        {"another city", [this] { chooseCity("北京市", 2, kBeijingLevels); }, emptyFees()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        priceBothEnds();
        // The estimate must be present before the change for the drop to mean anything.
        ASSERT_TRUE(form->estimate()->isPresent());
        c.change();
        EXPECT_EQ(form->estimate()->yuguFee(), 0);
        EXPECT_FALSE(form->estimate()->amountModel());
        EXPECT_EQ(shownFees(), c.fees);
    }
}

}  // namespace
