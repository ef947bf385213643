/*
 * Runs one set of dispatch-waiting screen tests against two editions, enterprise and personal,
 * through a parameterised fixture. Each `Edition` supplies its request paths, the keys its cancel
 * request sends, whether a driver call first sends a session guard request, a factory for its
 * screen, and a check for its order-list screen. The harness fakes the transport and drives the
 * UI. Answers are queued by path before a screen is pushed, because the screen sends its wait
 * request as it appears. The tests cover the waiting dialog, a found driver, manual dispatch,
 * undecided answers, a missing order id, layout, fee rows, going home, late answers, cancellation
 * and calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Session.h"
#include "foundation/NotificationCenter.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "orders/CurentstrokeViewController.h"
#include "orders/CustomAlertView.h"
#include "orders/MyPersonTripController.h"
#include "orders/OrderSuccessViewController.h"
#include "orders/UseCarReasonPersonController.h"
#include "support/AppHarness.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

using orders::DispatchWaitingController;

// The enterprise edition posts to this path before calling the driver. The personal edition never
// does.
constexpr const char* kGuardPath = "Customer/WhetherQuit";
// A successful wait answer. One test replaces `"Code": 1` with both a number and a quoted string
// to show that either form counts as success.
constexpr const char* kDriver = R"({"operateResult": {"Code": 1, "Message": "派单成功"},
    "Br_Driver": {"D_NAME": "王建国", "V_PLATES": "沪A·D1234", "VB_NAME": "别克GL8",
                  "D_MOBILE": "13700000001"}})";
// The manual-dispatch notice; tests compare it as an exact on-screen text.
constexpr const char* kManualNotice =
    "附近暂无空闲司机接单,将为您转人工客服派单,人工派单预计15分钟内完成。您也可以直接联系客服";

// What tells the two editions apart in these tests.
struct Edition {
    const char* name;
    const char* waitPath;
    const char* cancelPath;
    // The parameter keys in the order the cancel request sends them. The first value is always the
    // order id.
    std::vector<std::string> cancelKeys;
    bool guardsCalls;
    // Builds the edition's screen with the given service code. The static cast compiles only
    // because both screen classes derive from `DispatchWaitingController`.
    std::function<std::shared_ptr<DispatchWaitingController>(const char* serviceCode)> make;
    // Recognises the edition's own order-list screen after "keep waiting" is confirmed.
    std::function<bool(const ui::ViewController&)> isOrderList;
};

const Edition kEnterprise{
    "enterprise",
    "Order/GetOrderWaiting",
    "Order/OrderCancel",
    {"oId"},
    true,
    [](const char* serviceCode) {
        auto screen = orders::OrderSuccessViewController::create();
        screen->O_SERVICETYPE = serviceCode;
        // Only the enterprise screen is given a vehicle level here.
        screen->VL_ID = "3";
        return std::static_pointer_cast<DispatchWaitingController>(screen);
    },
    [](const ui::ViewController& screen) {
        return dynamic_cast<const orders::CurentstrokeViewController*>(&screen) != nullptr;
    }};

const Edition kPersonal{"personal",
                        "PersonalOrder/GetOrderWaiting",
                        "PersonalOrder/OrderCancel",
                        {"poid", "cancelItem", "cancelRemark"},
                        false,
                        [](const char* serviceCode) {
                            auto screen = orders::UseCarReasonPersonController::create();
                            screen->PO_SERVICETYPE = serviceCode;
                            return std::static_pointer_cast<DispatchWaitingController>(screen);
                        },
                        [](const ui::ViewController& screen) {
                            return dynamic_cast<const orders::MyPersonTripController*>(&screen) !=
                                   nullptr;
                        }};

// Lets googletest print an edition by name in failure messages, instead of dumping the struct's
// bytes.
void PrintTo(const Edition& edition, std::ostream* os) {
    *os << edition.name;
}

// A home at the root of a navigation stack, an order form above it and the dispatch screen of
// the edition pushed on top, as the order posting leaves them.
class DispatchWaitingTest : public ::testing::TestWithParam<Edition> {
  protected:
    void SetUp() override {
        harness.launch();
        // The guard request sends this stored value as `lrId`, which the call test expects to read
        // as "77".
        foundation::UserDefaults::standard().setText("LR_ID", "77");
        home = ui::ViewController::create();
        stack = ui::NavigationController::create(home);
        harness.driver().window().setRootViewController(stack);
        // A plain screen stands in for the order form between the home and the dispatch screen, so
        // going home means popping more than one screen.
        stack->push(ui::ViewController::create(), false);
        harness.driver().settle();
        // Counts "isLocation" notifications for as long as `locating` holds the registration.
        locating = foundation::NotificationCenter::defaultCenter().addObserver(
            "isLocation", [this](const foundation::Notification&) { ++locateRequests; });
    }

    const Edition& edition() const { return GetParam(); }

    // Pushes the screen with order 1017 and the estimate; `wait` answers its one request, or
    // it stays unanswered.
    void open(std::optional<http::ScriptedAnswer> wait, const char* serviceCode = "1",
              net::Json orderId = 1017) {
        // The answer must be queued before the push. With `std::nullopt` the request stays
        // unanswered and the waiting dialog remains.
        if (wait) {
            harness.transport().enqueue(edition().waitPath, std::move(*wait));
        }
        screen = edition().make(serviceCode);
        screen->O_ID = std::move(orderId);
        // Metres and seconds; the footer truncates them to 12 km and 59 minutes. The fees show
        // with two decimals, so "35.5" becomes "35.50".
        screen->distance = "12999";
        screen->duration = "3599";
        screen->O_Amount = "35.5";
        screen->BaseFee = "12";
        screen->OvertimeFee = "0.8";
        screen->OvermileFee = "2.6";
        screen->BaseMile = "10";
        screen->BaseTime = "0.5";
        screen->BackFee = "15";
        screen->NightFee = "20";
        stack->push(screen, true);
        harness.driver().settle();
    }
    void open(const std::string& json, const char* serviceCode = "1") {
        open(http::ScriptedAnswer::json(json), serviceCode);
    }

    bool dialogShown() {
        // The dialog is found by its class name, since it carries no text unique to it.
        return harness.driver().isVisible(uitest::Selector::byClass("CustomAlertView"));
    }
    bool atHome() { return harness.driver().topScreen() == home; }
    const std::vector<std::string>& openedURLs() { return ui::Application::shared().openedURLs(); }
    // Whether a text reads exactly so on screen (selectors would read it as a pattern).
    bool shows(const std::string& text) {
        auto texts = harness.driver().visibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool anyTextReads(const std::string& part) {
        for (const auto& text : harness.driver().visibleTexts()) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> home;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<DispatchWaitingController> screen;
    foundation::ObserverToken locating;
    int locateRequests = 0;
};

// While the order waits: the dialog is up, and the home is asked to locate once. A single wait
// request carries the id as the text "1017", though it was set as a number. There is no back
// control and no busy indicator.
TEST_P(DispatchWaitingTest, WaitsUnderTheDialogWithOneRequestAndNoBackControl) {
    open(std::nullopt);

    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(screen->navigationItem()->title(), "正在派单");
    EXPECT_EQ(locateRequests, 1) << "the homes locate afresh while the order waits";
    auto requests = harness.transport().requestsTo(edition().waitPath);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].parameters, (http::Parameters{{"oId", "1017"}}));
    EXPECT_FALSE(harness.driver().back()) << "the screen offers no way back of its own";
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
}

TEST_P(DispatchWaitingTest, ADriverWhoTookTheOrderIsShownWithTheEstimate) {
    // `answer.replace` swaps the 9 characters of `"Code": 1` for an unquoted or quoted 1; both
    // must lead to the driver card.
    for (const char* code : {"1", "\"1\""}) {
        SCOPED_TRACE(code);
        std::string answer = kDriver;
        answer.replace(answer.find("\"Code\": 1"), 9, std::string("\"Code\": ") + code);
        open(answer);

        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(screen->navigationItem()->title(), "派单成功");
        // The plate keeps its last 3 characters because it has 8. Service code "1" shows the
        // base-mileage and base-time rows.
        for (const char* text :
             {"司机:王师傅", "车牌:沪A***234", "车型:别克GL8", "预估费:￥35.50(元)", "基础价",
              "¥12.00(元)", "¥0.80(元)", "¥2.60(元)", "基础里程", "10.00(公里)", "基础时长",
              "0.50(小时)", "本次行程预计12公里,59分钟（理想时间）到达目的地", "知道了"}) {
            EXPECT_TRUE(shows(text)) << text;
        }
        ASSERT_TRUE(harness.driver().tapText("知道了"));
        harness.driver().settle();
        EXPECT_TRUE(atHome());
        // Pushing a plain screen again restores the stack shape from `SetUp` before the next
        // iteration.
        stack->push(ui::ViewController::create(), false);
    }
}

TEST_P(DispatchWaitingTest, ManualDispatchOrAFailedRequestOffersToKeepWaiting) {
    // Code 2 and a connection failure must both end in the manual-dispatch state, with the same
    // notice and buttons.
    const std::pair<const char*, http::ScriptedAnswer> cases[] = {
        {"code 2", http::ScriptedAnswer::json(R"({"operateResult": {"Code": 2}})")},
        {"failure", http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect))},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        open(answer);

        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(screen->navigationItem()->title(), "将转人工派单");
        EXPECT_TRUE(shows(kManualNotice));
        EXPECT_TRUE(shows("联系客服"));
        ASSERT_TRUE(harness.driver().tapText("继续等待"));
        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1U);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(
            alerts[0].message,
            "您的订单将转人工客服派单，如需帮助可致电4008200000.订单安排好后，将有短信通知您，"
            "或您通过查看我的行程查看订单状态");
        // The order list loads its first page as it appears; the busy indicator would cover it.
        for (const char* listPath : {"Order/GetCurrentStroke", "PersonalOrder/GetCurrent"}) {
            // Both list paths are answered, so whichever edition's list appears finds its first
            // page ready.
            harness.answer(listPath, R"({"iTotalRecords":0,"aaData":[]})");
        }
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
        harness.driver().settle();

        auto list =
            std::dynamic_pointer_cast<orders::TripListController>(harness.driver().topScreen());
        ASSERT_TRUE(list);
        EXPECT_TRUE(edition().isOrderList(*list));
        // `pushType` set means the list's back control returns to the home, not to the dispatch
        // screen.
        EXPECT_TRUE(list->pushType) << "its back control returns to the home";
        stack->popToRoot(false);
        stack->push(ui::ViewController::create(), false);
        harness.driver().settle();
    }
}

TEST_P(DispatchWaitingTest, AnUndecidedAnswerStillLeavesAWayHome) {
    // Codes 0 and 3, an empty result, a driver given as a string and a bare array are all
    // undecided. The title stays "正在派单" with no driver card and no notice, yet "知道了" still leads
    // home.
    const char* answers[] = {R"({"operateResult": {"Code": 0}})",
                             R"({"operateResult": {"Code": 3}})", R"({"operateResult": {}})",
                             R"({"Br_Driver": "none"})", "[]"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        open(answer);

        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(screen->navigationItem()->title(), "正在派单");
        EXPECT_FALSE(shows(kManualNotice));
        EXPECT_FALSE(anyTextReads("司机:"));
        ASSERT_TRUE(harness.driver().tapText("知道了"));
        harness.driver().settle();
        EXPECT_TRUE(atHome());
        stack->push(ui::ViewController::create(), false);
    }
}

TEST_P(DispatchWaitingTest, WithoutAnOrderIdNothingIsSentAndTheWayHomeStays) {
    // A null, empty-text or object order id sends no wait request and shows no dialog, but the
    // screen stays usable.
    for (net::Json missing : {net::Json(), net::Json(""), net::Json::object()}) {
        SCOPED_TRACE(missing.dump());
        std::size_t sentBefore = harness.transport().requests().size();
        open(std::nullopt, "1", missing);

        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(harness.transport().requests().size(), sentBefore);
        ASSERT_TRUE(harness.driver().tapText("知道了"));
        harness.driver().settle();
        EXPECT_TRUE(atHome());
        stack->push(ui::ViewController::create(), false);
    }
}

TEST_P(DispatchWaitingTest, EachLineOfTheDriverCardShowsWholeBesideTheCallButton) {
    open(kDriver);
    auto call = harness.driver().find(uitest::Selector::byId("callDriver"));
    ASSERT_TRUE(call);
    for (const char* line : {"司机:.*", "车牌:.*", "车型:.*"}) {
        SCOPED_TRACE(line);
        auto label = std::dynamic_pointer_cast<ui::Label>(
            harness.driver().find(uitest::Selector::byText(line)));
        ASSERT_TRUE(label);
        // `sizeThatFits({0, 0})` gives the label's natural width, which must fit its frame so the
        // line is not cut.
        EXPECT_LE(label->sizeThatFits({0, 0}).width, label->frame().width());
        ui::Rect shown = label->frameInWindow();
        ui::Rect button = call->frameInWindow();
        // A line counts as clear of the button when it ends left of it, or lies wholly below or
        // above it, in window coordinates.
        bool besideTheButton = shown.maxX() <= button.minX() || shown.minY() >= button.maxY() ||
                               shown.maxY() <= button.minY();
        EXPECT_TRUE(besideTheButton);
    }
}

TEST_P(DispatchWaitingTest, AnIncompleteDriverRecordShowsEmptyValues) {
    const char* answers[] = {
        R"({"operateResult": {"Code": 1}})",
        R"({"operateResult": {"Code": 1}, "Br_Driver": {"D_NAME": "", "V_PLATES": "AB1",
            "VB_NAME": null}})",
    };
    const char* plates[] = {"车牌:***", "车牌:AB***"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(answers[i]);
        open(answers[i]);
        EXPECT_TRUE(shows("司机:"));
        EXPECT_TRUE(shows(plates[i]));
        EXPECT_TRUE(shows("车型:"));
        EXPECT_FALSE(anyTextReads("(null)"));
        EXPECT_FALSE(anyTextReads("<null>"));
        stack->popToRoot(false);
        stack->push(ui::ViewController::create(), false);
        harness.driver().settle();
    }
}

TEST_P(DispatchWaitingTest, FeeRowsFourAndFiveFollowTheServiceCode) {
    struct Case {
        const char* code;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    // Rows four and five follow the service code. Codes "5" and "1" show base mileage and base
    // time, and "2" shows the return and night fees. Any other code, even a non-numeric one, shows
    // the over-mileage unit price.
    const Case cases[] = {
        {"5", {"基础里程", "10.00(公里)", "基础时长", "0.50(小时)"}, {"返空费"}},
        {"2", {"返空费", "¥15.00(元)", "夜间服务费", "¥20.00(元)"}, {"基础里程"}},
        {"8", {"超里程单价"}, {"基础里程", "返空费", "10.00(公里)", "¥15.00(元)"}},
        {"3", {"超里程单价"}, {"基础里程", "返空费"}},
        {"x", {"超里程单价"}, {"基础里程", "返空费"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        open(kDriver, c.code);
        for (const auto& text : c.shown) {
            EXPECT_TRUE(shows(text)) << text;
        }
        for (const auto& text : c.absent) {
            EXPECT_FALSE(shows(text)) << text;
        }
        stack->popToRoot(false);
        stack->push(ui::ViewController::create(), false);
        harness.driver().settle();
    }
}

// Going home from the dialog leaves the order posted: no cancel request is sent.
TEST_P(DispatchWaitingTest, ReturningHomeFromTheDialogLeavesTheOrderPosted) {
    open(std::nullopt);
    ASSERT_TRUE(harness.driver().tapText("返回首页"));
    harness.driver().settle();

    EXPECT_TRUE(atHome());
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(harness.transport().requestsTo(edition().cancelPath).empty());
}

// The person goes home while the service still looks for a driver; whatever it answers then,
// driver, manual dispatch or failure, the home stays as it is and the screen left behind shows
// nothing of it.
TEST_P(DispatchWaitingTest, AWaitAnswerAfterReturningHomeChangesNothing) {
    const std::pair<const char*, http::ScriptedAnswer> cases[] = {
        {"driver", http::ScriptedAnswer::json(kDriver)},
        {"manual", http::ScriptedAnswer::json(R"({"operateResult": {"Code": 2}})")},
        {"failure", http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect))},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        // On-demand delivery holds the wait answer until `deliverAll`, so it arrives only after
        // the screen has gone home.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        open(answer);
        ASSERT_TRUE(dialogShown());
        ASSERT_TRUE(harness.driver().tapText("返回首页"));
        harness.driver().settle();
        ASSERT_TRUE(atHome());

        // Exactly one held answer, the wait request's, is delivered.
        EXPECT_EQ(harness.transport().deliverAll(), 1U);
        harness.driver().settle();
        // Moving the clock one second lets any delayed reaction to the answer run before the
        // checks.
        harness.driver().advance(1);

        EXPECT_TRUE(atHome());
        EXPECT_EQ(stack->viewControllers().size(), 1U);
        EXPECT_TRUE(harness.driver().alerts().empty());
        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(screen->navigationItem()->title(), "正在派单");
        // `code` stays unset, so the late answer was dropped instead of being applied to the
        // detached screen.
        EXPECT_FALSE(screen->code.has_value()) << "the answer was not taken";
        // Delivery goes back to immediate, so the next iteration's `open` gets its answer at once.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::Immediate);
        stack->push(ui::ViewController::create(), false);
        harness.driver().settle();
    }
}

TEST_P(DispatchWaitingTest, CancellingFromTheDialogSaysWhatHappenedOverTheHome) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Code": 1})", "取消成功！"},
        {R"({"Code": "2"})", "订单不存在"},
        {R"({"Code": 5})", "服务正在进行中，无法取消"},
        {R"({})", "服务正在进行中，无法取消"},
    };
    for (const auto& [answer, said] : cases) {
        SCOPED_TRACE(answer);
        open(std::nullopt);
        harness.transport().enqueue(edition().cancelPath, http::ScriptedAnswer::json(answer));
        ASSERT_TRUE(harness.driver().tapText("取消订单"));
        harness.driver().settle();

        auto requests = harness.transport().requestsTo(edition().cancelPath);
        ASSERT_FALSE(requests.empty());
        std::vector<std::string> keys;
        for (const auto& [key, value] : requests.back().parameters) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, edition().cancelKeys);
        // The order id travels as the text "1017" whatever key the edition gives it.
        EXPECT_EQ(requests.back().parameters.front().second, "1017");
        EXPECT_EQ(requests.back().request.effect, http::Effect::Changes);
        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1U);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message, said);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
        // The result alert is shown after the screen has already returned home.
        EXPECT_TRUE(atHome());
        ASSERT_TRUE(harness.driver().pressAlertButton("知道了"));
        stack->push(ui::ViewController::create(), false);
        harness.driver().settle();
    }
}

TEST_P(DispatchWaitingTest, AFailedCancellationIsExplainedAndItsButtonLeadsHome) {
    open(std::nullopt);
    harness.transport().enqueue(edition().cancelPath,
                                http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
    ASSERT_TRUE(harness.driver().tapText("取消订单"));
    harness.driver().settle();

    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, "系统错误");
    EXPECT_FALSE(alerts[0].message.empty());
    // On failure the screen stays put until "确定" is pressed, and only then goes home, without
    // resending the cancel.
    EXPECT_FALSE(atHome());
    ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    harness.driver().settle();
    EXPECT_TRUE(atHome());
    EXPECT_EQ(harness.transport().requestsTo(edition().cancelPath).size(), 1U)
        << "acknowledging the failure sends nothing again";
}

TEST_P(DispatchWaitingTest, CallsGoToTheDriverOrTheCustomerService) {
    open(kDriver);
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("callDriver")));
    harness.driver().settle();
    ASSERT_FALSE(openedURLs().empty());
    EXPECT_EQ(openedURLs().back(), "telprompt://13700000001");
    auto guards = harness.transport().requestsTo(kGuardPath);
    if (edition().guardsCalls) {
        ASSERT_EQ(guards.size(), 1U);
        // `value_or` falls back to the first parameter when the guard names its key differently.
        // Either way the value is the stored "77".
        EXPECT_EQ(guards[0].parameter("lrId").value_or(guards[0].parameters.front().second), "77");
    } else {
        EXPECT_TRUE(guards.empty());
    }

    stack->popToRoot(false);
    stack->push(ui::ViewController::create(), false);
    // A Code 2 answer brings up the manual-dispatch state, which shows the customer-service call
    // button.
    open(http::ScriptedAnswer::json(R"({"operateResult": {"Code": 2}})"));
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("callService")));
    EXPECT_EQ(openedURLs().back(), "telprompt://4008200000");
    EXPECT_EQ(harness.transport().requestsTo(kGuardPath).size(), guards.size())
        << "calling the customer service runs no session guard";
}

// Test names end in the edition's name, such as `.../enterprise`.
INSTANTIATE_TEST_SUITE_P(BothEditions, DispatchWaitingTest,
                         ::testing::Values(kEnterprise, kPersonal),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds its own stack without the fixture. The personal screen, given its id as the text "5011",
// sends it unchanged as `oId`.
TEST(DispatchWaitingOrderIdTest, AnIdGivenAsTextTravelsUnchanged) {
    testsupport::AppHarness harness;
    harness.launch();
    auto stack = ui::NavigationController::create(ui::ViewController::create());
    harness.driver().window().setRootViewController(stack);
    auto screen = orders::UseCarReasonPersonController::create();
    screen->O_ID = "5011";
    stack->push(screen, false);
    harness.driver().settle();
    EXPECT_EQ(harness.lastParameters("PersonalOrder/GetOrderWaiting"),
              (http::Parameters{{"oId", "5011"}}));
}

}  // namespace
