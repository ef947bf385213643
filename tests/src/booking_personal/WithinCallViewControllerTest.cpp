/*
 * Tests the on-call form through PersonalFormTest: each test calls open, then drives the form
 * while the harness holds scripted answers. HTTP answers queued with harness.answer or
 * transport().enqueue are released by deliver, and route searches answered through MapScript are
 * released by deliverRoutes. Checks read the requests recorded per path, the alerts and toasts the
 * driver collected, and home's navigation stack. Submitting sends the open-order check, then the
 * post, then the dispatch screen's waiting request; any refusal found earlier sends none of them.
 * Later tests release answers out of order to show that only the latest city's levels and the
 * latest route's estimate take effect.
 */
#include "booking_personal/WithinCallViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PersonalFormTest.h"
#include "booking_personal/PersonViewController.h"
#include "common/Common.h"
#include "orders/UseCarReasonPersonController.h"
#include "places/PostAddressController.h"

// The personal on-call form: what it asks and sends, in which order and of which kinds, and
// every refusal on the way to the dispatch screen.
namespace {

using namespace booking_personal_test;

// Adds nothing to the shared fixture; every test uses its open, answer and deliver helpers as they
// stand.
class WithinCallTest : public PersonalFormTest<ExposedWithinCall> {};

TEST_F(WithinCallTest, LoadingAsksForTheLocatedCitysLevelsAndShowsThePassengerAndPickUp) {
    open();
    // The levels are asked for the located city with service type "1", this form's code.
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "上海市"}, {"servicetype", "1"}}));
    // The level list names its service type by number.
    EXPECT_TRUE(form->levelParameters()["servicetype"].is_number_integer());
    // No city id is asked and no session guard runs.
    EXPECT_EQ(pathsSent().back(), kLevelsPath);
    // Neither a city-id lookup nor a session check is sent while loading.
    EXPECT_EQ(harness.requestCount("Order/GetIdByCityName"), 0u);
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 0u);
    EXPECT_EQ(form->title(), "随叫随到");
    const auto& rows = *form->rows();
    EXPECT_EQ(rows.personNameLabel()->text(), "陈静");
    EXPECT_EQ(rows.personPhoneLabel()->text(), "13900000001");
    EXPECT_EQ(rows.pickUpLabel()->text(), "上海市黄浦区人民大道120号");
    EXPECT_EQ(rows.destinationLabel()->text(), "请选择目的地");
    // On-call time is the present, shown as postNowTime gives it, with no hour added.
    EXPECT_EQ(rows.timeLabel()->text(), common::Common::postNowTime());
    // 10 points under the passenger and the time, 1 under the pick-up, then the caption.
    EXPECT_EQ(rows.timeRow()->frame().y(), rows.personRow()->frame().maxY() + 10);
    EXPECT_EQ(rows.pickUpRow()->frame().y(), rows.timeRow()->frame().maxY() + 10);
    EXPECT_EQ(rows.destinationRow()->frame().y(), rows.pickUpRow()->frame().maxY() + 1);
    // Each label's text is streamed into the failure message so a wrong font names its row.
    for (const auto& label : {rows.personNameLabel(), rows.personPhoneLabel(), rows.timeLabel(),
                              rows.pickUpLabel(), rows.destinationLabel()}) {
        EXPECT_EQ(label->font(), ui::Font::system(15)) << label->text();
    }
    ASSERT_TRUE(rows.levelCaption());
    EXPECT_EQ(rows.levelCaption()->text(), "选择车型级别");
    // The level pager starts exactly where the rows end.
    EXPECT_EQ(form->levelPager()->frame().y(), rows.frame().maxY());
    // The default level list gives CT_ID "1" and four levels; three fees read "0" until an
    // estimate arrives.
    EXPECT_EQ(form->CT_ID, "1");
    EXPECT_EQ(form->Mutadata.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
    EXPECT_EQ(form->nextButton()->title(), "提交");
    // The button is 300 by 44, 10 points from the left, and 110 points above a height of 568.
    EXPECT_EQ(form->nextButton()->frame(), (ui::Rect{10, 568 - 110, 300, 44}));
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
    // Once the levels are in, no busy indicator is left showing.
    EXPECT_FALSE(driver().isBusyIndicatorShown());
}

TEST_F(WithinCallTest, TheEstimateSendsTheRoutesSecondsAndMetresAndTheDevicesPosition) {
    open();
    // The scripted route is 5200 metres and 900 seconds. Exactly one route search runs, from the
    // device's position to the chosen destination.
    estimateRoute(5200, 900);
    ASSERT_EQ(mapkit::MapScript::requests().size(), 1u);
    const auto& plan = mapkit::MapScript::requests().back().plan;
    EXPECT_DOUBLE_EQ(plan.from.latitude, 31.230416);
    EXPECT_DOUBLE_EQ(plan.to.longitude, 121.499809);
    EXPECT_EQ(harness.lastParameters(kEstimatePath),
              estimateOf("1", "1", form->rows()->timeLabel()->text(), "1"));
    // Unlike the station form, both PO_SERVICETYPE and PU_ID go out as strings.
    auto typed = form->estimateParameters({5200, 900});
    ASSERT_TRUE(typed);
    EXPECT_TRUE((*typed)["PO_SERVICETYPE"].is_string());
    EXPECT_TRUE((*typed)["PU_ID"].is_string());
    EXPECT_EQ((std::vector<std::string>{"12.00", "0.50", "2.80"}), shownFees());
    EXPECT_EQ(form->estimate()->total(), "35.60");
}

TEST_F(WithinCallTest, SubmitChecksPostsTheOrderAndOpensTheDispatchScreenWithItsValues) {
    open();
    form->loadName_andTelphone_andindexRow("陈明", "13922220001", 0);
    estimateRoute(5200, 900);
    // Counting the requests first lets pathsSent(before) list only those the submit sends.
    auto before = harness.transport().requests().size();
    submitWith(kNoOpenOrder, kOrderCreated);
    // The check, the post, then the dispatch screen's wait for the new order.
    EXPECT_EQ(pathsSent(before), (std::vector<std::string>{kOpenOrderPath, kPostPath,
                                                           "PersonalOrder/GetOrderWaiting"}));
    EXPECT_EQ(sent("PersonalOrder/GetOrderWaiting", "oId"), "5018");
    // The open-order check sends only the passenger key puid.
    EXPECT_EQ(harness.lastParameters(kOpenOrderPath), (http::Parameters{{"puid", "1"}}));
    EXPECT_EQ(harness.lastParameters(kPostPath), orderOf("1", form->rows()->timeLabel()->text()));
    // Every value in the order is a string; the key is printed when one is not.
    auto order = form->orderDictionary();
    for (const auto& [key, value] : order.items()) {
        EXPECT_TRUE(value.is_string()) << key;
    }

    auto dispatch = dispatchScreen();
    ASSERT_TRUE(dispatch);
    EXPECT_TRUE(home->lastTransitionAnimated());
    // Three controllers: home, the form and the dispatch screen pushed over it.
    EXPECT_EQ(home->viewControllers().size(), 3u);
    EXPECT_EQ(dispatch->O_ID, "5018");
    EXPECT_EQ(dispatch->PO_SERVICETYPE, "1");
    EXPECT_EQ(dispatch->O_Amount, "35.60");
    // The dispatch screen receives the route's metres and seconds and the estimate's fees as
    // strings.
    EXPECT_EQ(dispatch->distance, "5200");
    EXPECT_EQ(dispatch->duration, "900");
    EXPECT_EQ(dispatch->BaseFee, "12.00");
    EXPECT_EQ(dispatch->BackFee, "1.00");
    EXPECT_EQ(dispatch->BaseMile, "10");
}

TEST_F(WithinCallTest, SubmitRefusesInOrderWithoutAskingForOpenOrders) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* message;
        bool toast;
    };
    // Captures name and phone by value, so each returned lambda keeps its own pair after the
    // helper returns.
    auto passenger = [this](const char* name, const char* phone) {
        return [=, this] { form->loadName_andTelphone_andindexRow(name, phone, 0); };
    };
    // The cases follow the form's check order. The toast flag marks the one refusal shown as a
    // toast; the others are alerts with a single button.
    const Case cases[] = {
        {"no passenger at all", passenger("", ""), "请填写乘车人", false},
        {"no passenger phone", passenger("陈明", ""), "请填写乘车人电话", false},
        {"a letter in the phone", passenger("陈明", "1391234567a"), "请填写乘车人电话", false},
        {"no destination", [] {}, "请选择目的地", false},
        {"no pick-up",
         [this] {
             chooseDestination();
             // Blanking the label after a destination is chosen makes the pick-up check the first
             // to fail.
             form->rows()->pickUpLabel()->setText("");
         },
         "乘车地址为空", false},
        // The located city's list came back empty: nothing of another city may go out.
        {"no level",
         [this] {
             // The empty list for Guangzhou must leave the form with no level rather than
             // Shanghai's.
             harness.answer(kLevelsPath, "[]");
             pick(true, "广州塔", "23.106400", "113.324500", "广州市");
             chooseDestination();
             deliver();
         },
         "该城市未开通服务", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.prepare();
        // Cleared before tapping, so only the refusal from this tap is counted.
        clearMessages();
        form->nextClick();
        if (c.toast) {
            EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.message});
        } else {
            ASSERT_EQ(driver().alerts().size(), 1u);
            EXPECT_EQ(driver().alerts()[0].title, "提示");
            EXPECT_EQ(driver().alerts()[0].message, c.message);
            EXPECT_EQ(driver().alerts()[0].buttons, std::vector<std::string>{"知道了"});
        }
        // Whatever the refusal, the open-order check must not have been asked.
        EXPECT_EQ(harness.requestCount(kOpenOrderPath), 0u);
        clearMessages();
    }
}

TEST_F(WithinCallTest, AnOpenOrderOrARefusedOrderKeepsTheFormAndSubmitWorksAgain) {
    struct Case {
        const char* name;
        const char* openOrder;
        const char* post;
        bool toast;
        const char* message;
    };
    // Code 2 on the check gives an alert and no post. Code 0 on the post gives its message, or the
    // fallback when no message is given. Code 1 without a usable O_ID gives its message, or the
    // fallback when O_ID is null.
    const Case cases[] = {
        {"an open order", R"({"Code": 2, "Message": "有"})", nullptr, false,
         "您当前存在未接订单,请先取消后再重新下单!"},
        {"refused", kNoOpenOrder, R"({"Code": 0, "Message": "该城市未开通服务"})", true,
         "该城市未开通服务"},
        {"refused without a message", kNoOpenOrder, R"({"Code": 0})", true, "请求服务器失败"},
        {"created without an id", kNoOpenOrder, R"({"Code": 1, "Message": "下单成功"})", true,
         "下单成功"},
        {"an id of nothing", kNoOpenOrder, R"({"Code": 1, "O_ID": null})", true, "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        estimateRoute();
        clearMessages();
        auto posts = harness.requestCount(kPostPath);
        submitWith(c.openOrder, c.post);
        if (c.toast) {
            EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.message});
        } else {
            ASSERT_EQ(driver().alerts().size(), 1u);
            EXPECT_EQ(driver().alerts()[0].message, c.message);
            // An open order stops the flow before the post is sent.
            EXPECT_EQ(harness.requestCount(kPostPath), posts);
        }
        EXPECT_EQ(home->topViewController(), form);
        clearMessages();
        // A second submit must send a fresh check, proving the failure did not leave the form
        // blocked.
        auto checks = harness.requestCount(kOpenOrderPath);
        // Only the check is answered, with Code 2, so this submit stops at the check.
        submitWith(R"({"Code": 2})");
        EXPECT_EQ(harness.requestCount(kOpenOrderPath), checks + 1);
        clearMessages();
    }
}

TEST_F(WithinCallTest, FailedRequestsShowTheirAlerts) {
    struct Case {
        const char* name;
        const char* path;
        const char* title;
    };
    // The levels and the check fail with "系统错误"; the estimate and the order fail with "网络连接错误".
    const Case cases[] = {
        {"levels", kLevelsPath, "系统错误"},
        {"estimate", kEstimatePath, "网络连接错误"},
        {"open-order check", kOpenOrderPath, "系统错误"},
        {"order", kPostPath, "网络连接错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = c.path;
        open();
        // The estimate case skips the first estimate, since the failure queued below has to hit
        // the first estimate request.
        if (path != kEstimatePath) {
            estimateRoute();
        }
        // The failure is queued for the path about to be sent, so that request fails to connect.
        harness.transport().enqueue(
            path, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
        if (path == kLevelsPath) {
            // A new pick-up resends the level request, which takes the queued failure.
            pick(true, "人民广场", "31.231706", "121.472644");
        } else if (path == kEstimatePath) {
            nextRoute(5200, 900);
            chooseDestination();
            deliverRoutes();
        } else {
            if (path == kPostPath) {
                // The post is only sent once the check finds no open order.
                harness.answer(kOpenOrderPath, kNoOpenOrder);
            }
            form->nextClick();
            deliver();
        }
        // Releases the failed answer. Only one alert may show, and the busy indicator must be
        // gone.
        deliver();
        ASSERT_EQ(driver().alerts().size(), 1u);
        EXPECT_EQ(driver().alerts()[0].title, c.title);
        EXPECT_EQ(driver().alerts()[0].buttons, std::vector<std::string>{"确定"});
        EXPECT_EQ(home->topViewController(), form);
        EXPECT_FALSE(driver().isBusyIndicatorShown());
        clearMessages();
    }
}

// The indicator over the window is not counted: an estimate that ends hides it while the check
// or the post is still on its way. Taps meanwhile send nothing more.
TEST_F(WithinCallTest, TapsWhileTheCheckOrThePostIsOnItsWaySendNothingMore) {
    open();
    estimateRoute();
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    harness.answer(kPostPath, kOrderCreated);
    // Two taps in a row still send only one check.
    form->nextClick();
    form->nextClick();
    auto checks = harness.transport().requestsTo(kOpenOrderPath);
    ASSERT_EQ(checks.size(), 1u);

    // Releasing just the check sends the post; taps while the post is pending send nothing more.
    harness.transport().deliver(checks[0].id);
    driver().settle();
    EXPECT_EQ(harness.requestCount(kPostPath), 1u);
    form->nextClick();
    form->nextClick();
    EXPECT_EQ(harness.requestCount(kOpenOrderPath), 1u);
    EXPECT_EQ(harness.requestCount(kPostPath), 1u);

    // The post's answer opens a single dispatch screen, so the stack holds three.
    deliver();
    ASSERT_TRUE(dispatchScreen());
    EXPECT_EQ(home->viewControllers().size(), 3u);
}

TEST_F(WithinCallTest, AnOrderAnsweredAfterLeavingTheFormOpensNoDispatchScreen) {
    open();
    estimateRoute();
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    harness.answer(kPostPath, kOrderCreated);
    form->nextClick();
    harness.transport().deliver(harness.transport().requestsTo(kOpenOrderPath).back().id);
    driver().settle();
    ASSERT_EQ(harness.requestCount(kPostPath), 1u);
    // Popping without animation before the post's answer leaves only home, and the late answer
    // pushes nothing.
    home->pop(false);
    driver().settle();
    deliver();
    EXPECT_EQ(home->viewControllers().size(), 1u);
}

// A pick-up in another city asks for that city's levels; until they come nothing is priced or
// ordered, and then the page on screen is held within the shorter list.
TEST_F(WithinCallTest, APickUpInAnotherCityPricesOnlyWithThatCitysLevels) {
    open();
    estimateRoute();
    nextRoute(5200, 900);
    // Page 3 is priced with VL_ID "4" in the Shanghai list.
    swipeTo(3);
    harness.answer(kEstimatePath, kEstimate);
    deliverRoutes();
    deliver();
    ASSERT_EQ(sent(kEstimatePath, "VL_ID"), "4");

    // Estimate requests counted before the city changes, to show none is sent for the old levels.
    auto estimates = harness.requestCount(kEstimatePath);
    harness.answer(kLevelsPath, kBeijingLevels);
    nextRoute(5200, 900);
    // Choosing a Beijing pick-up drops the estimate and asks for levels by the new city name.
    pick(true, "天安门", "39.908722", "116.397496", "北京市");
    EXPECT_FALSE(form->estimate()->isPresent());
    EXPECT_EQ(sent(kLevelsPath, "name"), "北京市");
    // The route beats the level list: no estimate for the old city's level.
    deliverRoutes();
    EXPECT_EQ(harness.requestCount(kEstimatePath), estimates);
    // Nor is an order taken (the levels' indicator covers the form meanwhile).
    form->nextClick();
    EXPECT_EQ(harness.requestCount(kOpenOrderPath), 0u);

    nextRoute(5200, 900);
    harness.answer(kEstimatePath, kEstimate);
    // Levels first, then the route, then the estimate. The page settles at 1 and the estimate goes
    // out with the Beijing values VL_ID "6" and CT_ID "2".
    deliver();
    deliverRoutes();
    deliver();
    EXPECT_EQ(form->levelPager()->page(), 1);
    EXPECT_EQ(form->CT_ID, "2");
    EXPECT_EQ(harness.requestCount(kEstimatePath), estimates + 1);
    EXPECT_EQ(sent(kEstimatePath, "VL_ID"), "6");
    EXPECT_EQ(sent(kEstimatePath, "CT_ID"), "2");
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(WithinCallTest, OnlyTheLatestCitysLevelsAndTheLatestRoutesEstimateCount) {
    open();
    // Two pick-ups in a row: the first city's answer comes last and is dropped.
    harness.answer(kLevelsPath, kBeijingLevels);
    pick(true, "天安门", "39.908722", "116.397496", "北京市");
    harness.answer(kLevelsPath, kShanghaiLevels);
    pick(true, "人民广场", "31.231706", "121.472644", "上海市");
    auto levelRequests = harness.transport().requestsTo(kLevelsPath);
    ASSERT_EQ(levelRequests.size(), 3u);
    // The latest, Shanghai, is released first and the earlier Beijing answer last; CT_ID "1" and
    // four levels show that the late one was dropped.
    harness.transport().deliver(levelRequests[2].id);
    driver().settle();
    harness.transport().deliver(levelRequests[1].id);
    driver().settle();
    EXPECT_EQ(form->CT_ID, "1");
    EXPECT_EQ(form->Mutadata.size(), 4u);

    // An estimate on its way when the destination changes never takes effect.
    nextRoute(3000, 400);
    harness.answer(kEstimatePath, kEstimate);
    chooseDestination("静安寺", "31.223500", "121.445700");
    deliverRoutes();
    chooseDestination();
    deliver();
    EXPECT_FALSE(form->estimate()->isPresent());
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
}

TEST_F(WithinCallTest, AnEmptyListOrAFailedRouteLeavesNothingPriced) {
    // An empty list is told as a toast and leaves no levels. A route found afterwards still sends
    // no estimate request.
    open("[]");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该城市未开通服务"});
    EXPECT_TRUE(form->Mutadata.empty());
    nextRoute(5200, 900);
    chooseDestination();
    deliverRoutes();
    deliver();
    EXPECT_EQ(harness.requestCount(kEstimatePath), 0u);
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());

    open();
    estimateRoute();
    // A failed route search for a new destination clears the earlier estimate and its amount
    // model.
    mapkit::MapScript::answerRoute({}, mapkit::SearchError::RouteAddressNotFound);
    chooseDestination("天安门", "39.908722", "116.397496");
    deliverRoutes();
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
    EXPECT_FALSE(form->estimate()->amountModel());
}

TEST_F(WithinCallTest, AnOrderWithoutAnEstimateHandsOnNothingOfOne) {
    open();
    // No route means no estimate, yet the order goes. The dispatch screen gets the service type
    // but no amount, distance or base fee.
    mapkit::MapScript::answerRoute({}, mapkit::SearchError::RouteAddressNotFound);
    chooseDestination();
    deliverRoutes();
    submitWith(kNoOpenOrder, kOrderCreated);
    auto dispatch = dispatchScreen();
    ASSERT_TRUE(dispatch);
    EXPECT_EQ(dispatch->PO_SERVICETYPE, "1");
    EXPECT_FALSE(dispatch->O_Amount);
    EXPECT_FALSE(dispatch->distance);
    EXPECT_FALSE(dispatch->BaseFee);
}

TEST_F(WithinCallTest, TheRowsOpenThePassengerChooserAndThePlacePickerOfTheFormsCity) {
    open();
    ASSERT_TRUE(driver().tapView(*form->rows()->personRow()));
    driver().settle();
    auto chooser = std::dynamic_pointer_cast<booking_personal::PersonViewController>(
        home->topViewController());
    ASSERT_TRUE(chooser);
    // The chooser's weak delegate must lock to this form.
    EXPECT_EQ(chooser->delegate.lock().get(), form.get());
    driver().back();
    driver().settle();
    // Both place rows open the same picker. ismark tells them apart, and the picker is given the
    // form's city and no search mode.
    for (bool pickUp : {true, false}) {
        SCOPED_TRACE(pickUp ? "pick-up" : "destination");
        const auto& row = pickUp ? form->rows()->pickUpRow() : form->rows()->destinationRow();
        ASSERT_TRUE(driver().tapView(*row));
        driver().settle();
        auto picker =
            std::dynamic_pointer_cast<places::PostAddressController>(home->topViewController());
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->ismark, pickUp);
        EXPECT_FALSE(picker->isSearchType);
        EXPECT_EQ(picker->chooiceCityName, "上海市");
        EXPECT_EQ(picker->delegate.lock().get(), form.get());
        driver().back();
        driver().settle();
    }
    // The chooser's callback writes the name and phone into the rows, and none of these steps
    // started a map search.
    form->loadName_andTelphone_andindexRow("陈明", "13922220001", 0);
    EXPECT_EQ(form->rows()->personNameLabel()->text(), "陈明");
    EXPECT_EQ(form->rows()->personPhoneLabel()->text(), "13922220001");
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

}  // namespace
