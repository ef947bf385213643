#include "booking_personal/SubscribePersonController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PersonalFormTest.h"
#include "foundation/Calendar.h"

// The personal reservation form: its preset time and booking hours, what it asks and sends as
// a reservation, when its estimate stops holding, and its refusals on the way to the dispatch
// screen.
namespace {

using namespace booking_personal_test;
using booking_personal::SubscribePersonController;

foundation::Date localTime(int year, int month, int day, int hour, int minute) {
    return *foundation::Calendar().date({year, month, day, hour, minute, 0, 0});
}

class ExposedSubscribe : public SubscribePersonController {
  public:
    static std::shared_ptr<ExposedSubscribe> create() { return make<ExposedSubscribe>(); }
    using SubscribePersonController::levelParameters;
    using SubscribePersonController::orderDictionary;

  protected:
    ExposedSubscribe() = default;
};

class SubscribeTest : public PersonalFormTest<ExposedSubscribe> {
  protected:
    // Opens the time panel at the present moment and turns the picker to `time`.
    void turnPicker(foundation::Date time) {
        if (!form->timePanel()) {
            ASSERT_TRUE(driver().tapView(*form->rows()->timeRow()));
            ASSERT_TRUE(form->timePanel());
        }
        ASSERT_TRUE(driver().pickDate(time));
    }

    const std::string& shownTime() { return form->rows()->timeLabel()->text(); }
};

TEST_F(SubscribeTest, LoadingAsksForTheReservationLevelsAndShowsFourFees) {
    open();
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "上海市"}, {"servicetype", "2"}}));
    EXPECT_TRUE(form->levelParameters()["servicetype"].is_number_integer());
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 0u);
    EXPECT_EQ(form->title(), "预约用车");
    ASSERT_TRUE(form->rows()->levelCaption());
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(form->nextButton()->title(), "提交");
}

// An hour ahead, but never outside the booking hours: late in the evening and early in the
// morning the preset is the first time that can be booked.
TEST_F(SubscribeTest, ThePresetTimeIsAnHourAheadInsideTheBookingHours) {
    struct Case {
        foundation::Date now;
        const char* preset;
    };
    const Case cases[] = {
        {localTime(2016, 3, 5, 9, 5), "2016-3-5 10:05"},
        {localTime(2016, 3, 5, 21, 59), "2016-3-6 8:00"},
        {localTime(2016, 3, 5, 6, 30), "2016-3-5 8:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        foundation::Date::setNowForTesting(c.now);
        open();
        EXPECT_EQ(shownTime(), c.preset);
        EXPECT_EQ(form->nowTime(), c.preset);
        EXPECT_EQ(form->dateTime(), c.preset);
    }
}

TEST_F(SubscribeTest, TheEstimateAndTheOrderGoAsAReservationToTheDispatchScreen) {
    foundation::Date::setNowForTesting(localTime(2016, 3, 5, 9, 5));
    open();
    form->loadName_andTelphone_andindexRow("陈明", "13922220001", 0);
    estimateRoute(5200, 900);
    EXPECT_EQ(harness.lastParameters(kEstimatePath), estimateOf("1", "1", "2016-3-5 10:05", "2"));
    auto typed = form->estimateParameters({5200, 900});
    ASSERT_TRUE(typed);
    EXPECT_TRUE((*typed)["PO_SERVICETYPE"].is_string());
    // Base, overtime, over-mileage and the empty return.
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"12.00", "0.50", "2.80", "1.00"}));

    submitWith(kNoOpenOrder, kOrderCreated);
    EXPECT_EQ(harness.lastParameters(kPostPath), orderOf("2", "2016-3-5 10:05"));
    auto order = form->orderDictionary();
    for (const auto& [key, value] : order.items()) {
        EXPECT_TRUE(value.is_string()) << key;
    }
    auto dispatch = dispatchScreen();
    ASSERT_TRUE(dispatch);
    EXPECT_EQ(dispatch->O_ID, "5018");
    EXPECT_EQ(dispatch->PO_SERVICETYPE, "2");
    EXPECT_EQ(dispatch->O_Amount, "35.60");
    EXPECT_EQ(dispatch->BackFee, "1.00");
    EXPECT_EQ(dispatch->duration, "900");
}

// A total below 0 is the service's word for a level without a rule: told, yet the order may
// still go out, as the service prices the ride itself.
TEST_F(SubscribeTest, AnEstimateBelowZeroIsToldAndTheOrderStillGoes) {
    open();
    nextRoute(5200, 900);
    chooseDestination();
    harness.answer(kEstimatePath, R"({"BaseFee": "0", "OvertimeFee": "0", "OvermileFee": "0",
        "BackFee": "0", "PO_AMOUNT": "-1"})");
    deliverRoutes();
    deliver();
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该城市未开通服务"});
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"0", "0", "0", "0"}));
    clearMessages();
    submitWith(kNoOpenOrder, kOrderCreated);
    EXPECT_EQ(harness.requestCount(kPostPath), 1u);
    ASSERT_TRUE(dispatchScreen());
}

TEST_F(SubscribeTest, ThePickerRefusesTimesOutsideTheBookingHoursAsTheyAreTurnedTo) {
    foundation::Date::setNowForTesting(localTime(2016, 3, 5, 9, 5));
    open();
    ASSERT_NO_FATAL_FAILURE(turnPicker(localTime(2016, 3, 6, 21, 1)));
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].title, "提示");
    EXPECT_EQ(driver().alerts()[0].message, SubscribePersonController::kOutsideHours);
    EXPECT_EQ(driver().alerts()[0].buttons, std::vector<std::string>{"知道了"});
    // The picker opened at the present moment, inside the hours, and that stays picked.
    EXPECT_EQ(form->dateTime(), "2016-03-05 09:05");
    clearMessages();
    ASSERT_NO_FATAL_FAILURE(turnPicker(localTime(2016, 3, 6, 21, 0)));
    EXPECT_TRUE(messages().empty());
    ASSERT_NO_FATAL_FAILURE(turnPicker(localTime(2016, 3, 6, 7, 59)));
    EXPECT_EQ(messages(), std::vector<std::string>{SubscribePersonController::kOutsideHours});
    clearMessages();
    EXPECT_EQ(form->dateTime(), "2016-03-06 21:00");
    ASSERT_TRUE(driver().tapText("确定时间"));
    EXPECT_EQ(shownTime(), "2016-03-06 21:00");
    EXPECT_FALSE(form->timePanel());
}

TEST_F(SubscribeTest, AConfirmedTimeBeforeThePresetIsRefusedAndALaterOneIsPricedAgain) {
    foundation::Date::setNowForTesting(localTime(2016, 3, 5, 9, 5));
    open();
    estimateRoute();
    // Inside the hours, but less than an hour ahead.
    ASSERT_NO_FATAL_FAILURE(turnPicker(localTime(2016, 3, 5, 9, 30)));
    ASSERT_TRUE(driver().tapText("确定时间"));
    EXPECT_EQ(messages(), std::vector<std::string>{SubscribePersonController::kBeforePreset});
    EXPECT_EQ(shownTime(), "2016-3-5 10:05");
    EXPECT_TRUE(form->estimate()->isPresent());
    clearMessages();

    // The preset's own minute is accepted, written as the picker writes it.
    ASSERT_NO_FATAL_FAILURE(turnPicker(localTime(2016, 3, 5, 10, 5)));
    harness.answer(kEstimatePath, kEstimate);
    ASSERT_TRUE(driver().tapText("确定时间"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(shownTime(), "2016-03-05 10:05");
    EXPECT_FALSE(form->estimate()->isPresent());
    deliver();
    EXPECT_EQ(sent(kEstimatePath, "PO_BOOKEDTIME"), "2016-03-05 10:05");
    EXPECT_TRUE(form->estimate()->isPresent());
}

// Whatever the estimate was priced for changes, it no longer holds and the fees go back to 0.
TEST_F(SubscribeTest, EveryChangeOfWhatWasPricedDropsTheEstimate) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"destination", [this] { chooseDestination("静安寺", "31.223500", "121.445700"); }},
        {"pick-up", [this] { pick(true, "人民广场", "31.231706", "121.472644"); }},
        {"level page", [this] { swipeTo(2); }},
        {"levels of a city", [this] { pick(true, "天安门", "39.908722", "116.397496", "北京市"); }},
        {"booking time",
         [this] {
             ASSERT_NO_FATAL_FAILURE(turnPicker(localTime(2016, 3, 5, 15, 0)));
             ASSERT_TRUE(driver().tapText("确定时间"));
         }},
    };
    foundation::Date::setNowForTesting(localTime(2016, 3, 5, 9, 5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        estimateRoute();
        ASSERT_TRUE(form->estimate()->isPresent());
        c.change();
        EXPECT_FALSE(form->estimate()->isPresent());
        EXPECT_FALSE(form->estimate()->amountModel());
        EXPECT_EQ(shownFees(), (std::vector<std::string>{"0", "0", "0", "0"}));
    }
}

TEST_F(SubscribeTest, SubmitRefusesInOrderWithoutAskingForOpenOrders) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    };
    const Case cases[] = {
        {"no passenger", [this] { form->loadName_andTelphone_andindexRow("", "", 0); },
         "请填写乘车人"},
        {"no phone", [this] { form->loadName_andTelphone_andindexRow("陈明", "", 0); },
         "请填写乘车人电话"},
        {"no destination", [] {}, "请选择目的地"},
        {"no pick-up",
         [this] {
             chooseDestination();
             form->rows()->pickUpLabel()->setText("");
         },
         "乘车地址为空"},
        // A pick-up in a city without levels: nothing of the earlier city may go out.
        {"no level of the city",
         [this] {
             harness.answer(kLevelsPath, "[]");
             pick(true, "广州塔", "23.106400", "113.324500", "广州市");
             chooseDestination();
             deliver();
         },
         "该城市未开通服务"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.prepare();
        expectNextRefused(c.message);
    }
}

TEST_F(SubscribeTest, ARefusedOrderIsToldAndTheFormStays) {
    struct Case {
        const char* post;
        const char* message;
    };
    const Case cases[] = {
        {R"({"Code": 0, "Message": "请选择车型"})", "请选择车型"},
        {R"({"Code": 0})", "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        open();
        estimateRoute();
        clearMessages();
        submitWith(kNoOpenOrder, c.post);
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.message});
        EXPECT_EQ(home->topViewController(), form);
    }
}

}  // namespace
