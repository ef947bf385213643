/*
 * Drives the order cancellation screen through the app harness for both editions, checking the
 * request it sends, the alerts it raises and where the navigation stack ends up. Each test is
 * parameterised by an Edition, which supplies the request path and the key the order id travels
 * under, so every case runs once per edition. SetUp pins the clock at kNow and builds a home
 * screen with the order detail above it. open() then pushes a freshly configured screen, so loops
 * over cases must pop back to the detail, or rebuild it, before the next open. Server answers are
 * queued with harness.answer before the submit that consumes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "http/ScriptedAnswer.h"
#include "orders/ReasonViewController.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

using orders::ReasonViewController;

// The cases compare the confirmation alert's text to this exactly, so any change to the screen's
// wording must be made here too.
constexpr const char* kLateWarning =
    "用车前1小时内取消当前订单需扣除50元成本费用，请确认是否取消？";
// Labels the tests tap by text; the expected requests show that tapping the first, third and
// fourth sends cancelItem "1", "3" and "4".
constexpr const char* kReasonOne = "我们的行程改变了，暂时不需要用车";
constexpr const char* kReasonThree = "我选择了别的出行方式";
constexpr const char* kReasonFour = "Velqor原因无法提供用车";
// Every case reckons from this moment. It must parse with the "yyyy-MM-dd HH:mm" pattern, because
// inMinutes and pinNow dereference the parse result without a check.
constexpr const char* kNow = "2026-12-12 10:00";

// isMarksType is copied onto the screen, path is where the screen's cancellations are recorded,
// and idKey names the parameter that carries the order id.
struct Edition {
    const char* name;
    bool isMarksType;
    const char* path;
    const char* idKey;
};

const Edition kEnterprise{"enterprise", false, "Order/OrderCancel", "oId"};
const Edition kPersonal{"personal", true, "PersonalOrder/OrderCancel", "poid"};

// gtest calls this to print a parameter in failure messages, so only the edition name appears
// instead of the struct's raw bytes.
void PrintTo(const Edition& edition, std::ostream* os) {
    *os << edition.name;
}

// Shifts kNow by whole minutes and formats it back: inMinutes(30) gives "2026-12-12 10:30" and
// inMinutes(-5) gives "2026-12-12 09:55".
std::string inMinutes(int minutes) {
    foundation::DateFormatter format("yyyy-MM-dd HH:mm");
    return format.format(format.parse(kNow)->addingSeconds(minutes * 60.0));
}

// A home at the root, the order's detail above it and the cancellation pushed on top, at 10:00.
class ReasonViewControllerTest : public ::testing::TestWithParam<Edition> {
  public:
    // Public, for the tables of cases that drive the screen.
    void SetUp() override {
        // The clock is pinned before launch, so anything that reads the current time while the app
        // starts sees 10:00.
        pinNow();
        harness.launch();
        // The stack is home, then detail, with the detail pushed without animation. Backing out of
        // the screen therefore lands on detail, and a successful cancellation lands on home.
        home = ui::ViewController::create();
        stack = ui::NavigationController::create(home);
        harness.driver().window().setRootViewController(stack);
        detail = ui::ViewController::create();
        stack->push(detail, false);
        harness.driver().settle();
    }
    // Restores the real clock so the pinned time does not leak into other tests.
    void TearDown() override { foundation::Date::resetNowForTesting(); }

    const Edition& edition() const { return GetParam(); }

    // Opens the cancellation of order 1017 in a state that never warns, unless told otherwise.
    void open(const char* serviceType = "随叫随到", const char* status = "待出行",
              std::string booked = inMinutes(30), std::optional<double> orderId = 1017) {
        // Each open builds a new screen, so a reason chosen in one case never carries over to the
        // next.
        screen = ReasonViewController::create();
        // Passing std::nullopt leaves oId empty; AnOrderWithoutIdIsSentWithoutOne expects the id
        // key to be absent from the request then.
        screen->oId = orderId;
        screen->isMarksType = edition().isMarksType;
        screen->O_SERVICETYPE = serviceType;
        screen->O_ORDERSTATUS = status;
        screen->O_BOOKEDTIME = std::move(booked);
        stack->push(screen, true);
        // The person acts once the screen has slid in, at 10:00 as the cases reckon.
        harness.driver().waitUntilTouchesAreTaken();
        // Re-pinning after the wait puts the clock back at kNow, so the hour-window checks measure
        // from 10:00.
        pinNow();
        harness.driver().settle();
    }

    static void pinNow() {
        foundation::Date::setNowForTesting(
            *foundation::DateFormatter("yyyy-MM-dd HH:mm").parse(kNow));
    }

    // An ASSERT inside a helper returns only from the helper, so the calling test goes on even
    // after a failed tap.
    void submit() {
        ASSERT_TRUE(harness.driver().tapText("提交"));
        harness.driver().settle();
    }

    // Typing is skipped for empty text so that a case can focus the view and leave it blank.
    // Hiding the keyboard ends the edit before the next step.
    void writeOwnReason(const std::string& text) {
        ASSERT_TRUE(harness.driver().tapView(*screen->otherResonText()));
        if (!text.empty()) {
            ASSERT_TRUE(harness.driver().typeText(text));
        }
        ASSERT_TRUE(harness.driver().hideKeyboard());
    }

    // The id value is fixed at "1017" to match open()'s default orderId.
    http::Parameters expectedRequest(const std::string& item, const std::string& remark) const {
        return {{edition().idKey, "1017"}, {"cancelItem", item}, {"cancelRemark", remark}};
    }
    std::vector<http::RecordedRequest> cancellations() {
        return harness.transport().requestsTo(edition().path);
    }
    // Keeps only the messages, so a test can compare the whole set of open alerts in one
    // expectation.
    std::vector<std::string> alertMessages() {
        std::vector<std::string> messages;
        for (const auto& alert : harness.driver().alerts()) {
            messages.push_back(alert.message);
        }
        return messages;
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> home;
    std::shared_ptr<ui::ViewController> detail;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<ReasonViewController> screen;
};

// Only the last choice reaches the request. A fixed reason sends its number with an empty remark,
// and written words send an empty item with the words as the remark. textViewShows is what the
// free-text view holds after submitting.
TEST_P(ReasonViewControllerTest, SubmitsTheReasonAsLastChosenUnderTheEditionsKeys) {
    struct Case {
        const char* name;
        void (*choose)(ReasonViewControllerTest&);
        const char* item;
        const char* remark;
        const char* textViewShows;
    };
    // For example, "words, then reason three" types abc and then taps reason three. The request is
    // item "3" with an empty remark, and the view shows the prompt again, so a fixed reason chosen
    // last clears the words.
    const Case cases[] = {
        {"nothing chosen", [](ReasonViewControllerTest&) {}, "", "", "其他原因"},
        {"reason one",
         [](ReasonViewControllerTest& test) {
             ASSERT_TRUE(test.harness.driver().tapText(kReasonOne));
         },
         "1", "", "其他原因"},
        {"reason two, then words",
         [](ReasonViewControllerTest& test) {
             // tap2Click is called directly instead of through a tap. The words written after it
             // override it, which is why the item is empty.
             test.screen->tap2Click();
             test.writeOwnReason("abc");
         },
         "", "abc", "abc"},
        {"words, then reason three",
         [](ReasonViewControllerTest& test) {
             test.writeOwnReason("abc");
             ASSERT_TRUE(test.harness.driver().tapText(kReasonThree));
         },
         "3", "", "其他原因"},
        {"editing without words",
         [](ReasonViewControllerTest& test) {
             // Focusing the view removes the prompt, so with no words typed it ends empty rather
             // than showing the prompt.
             test.screen->tap4Click();
             test.writeOwnReason("");
         },
         "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An answer is queued per case because each submit consumes one. Code 3 keeps the screen
        // on top, so the same screen can still be inspected afterwards.
        harness.answer(edition().path, R"({"Code": 3})");
        open();
        c.choose(*this);
        submit();

        auto sent = cancellations();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().parameters, expectedRequest(c.item, c.remark));
        // The cancellation must be sent as a request whose effect is Changes.
        EXPECT_EQ(sent.back().request.effect, http::Effect::Changes);
        EXPECT_EQ(screen->otherResonText()->text(), c.textViewShows);
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        // Closing the alert and popping to detail restores the stack SetUp built before the next
        // open.
        harness.driver().pressAlertButton("知道了");
        stack->popTo(detail, false);
        harness.driver().settle();
    }
}

// Code 1, given as a number or as a string, counts as success and shows a fixed message ending in
// "！". Code 2 shows the server's Message. Anything else, including an object without Code or a
// JSON array, shows the fixed in-progress text. Only success pops to home.
TEST_P(ReasonViewControllerTest, TheAnswerIsShownAndOnlyACancelledOrderLeaves) {
    struct Case {
        const char* answer;
        const char* message;
        bool leaves;
    };
    const Case cases[] = {
        {R"({"Code": 1, "Message": "取消成功"})", "取消成功！", true},
        {R"({"Code": "1"})", "取消成功！", true},
        {R"({"Code": 2, "Message": "订单不存在"})", "订单不存在", false},
        {R"({"Code": 3})", "服务正在进行中，无法取消", false},
        {R"({"Message": "?"})", "服务正在进行中，无法取消", false},
        {R"([1, 2])", "服务正在进行中，无法取消", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        harness.answer(edition().path, c.answer);
        open();
        submit();

        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1U);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message, c.message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
        EXPECT_EQ(harness.driver().topScreen(), c.leaves ? home : screen);
        ASSERT_TRUE(harness.driver().pressAlertButton("知道了"));
        // Pressing the alert button must not trigger another request.
        EXPECT_EQ(cancellations().size(), 1U) << "closing the answer sends nothing";
        // The transport is reset so each case's count starts from zero, and the stack is rebuilt
        // as root then detail.
        harness.transport().reset();
        stack->popToRoot(false);
        stack->push(detail, false);
        harness.driver().settle();
    }
}

// A transport failure raises an alert with a single 确定 button and the error's description as its
// message. The screen stays on top.
TEST_P(ReasonViewControllerTest, AcknowledgingAFailureOnlyClosesItsAlert) {
    harness.transport().enqueue(
        edition().path, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    open();
    screen->tap1Click();
    submit();

    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, "系统错误");
    EXPECT_EQ(alerts[0].message, http::Error(http::ErrorCode::CannotConnect).description());
    ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    harness.driver().settle();
    EXPECT_EQ(cancellations().size(), 1U);
    EXPECT_TRUE(harness.driver().alerts().empty());
    EXPECT_EQ(harness.driver().topScreen(), screen);

    // The reason stays chosen for another try.
    harness.answer(edition().path, R"({"Code": 1})");
    submit();
    ASSERT_EQ(cancellations().size(), 2U);
    EXPECT_EQ(cancellations()[1].parameters, expectedRequest("1", ""));
    EXPECT_EQ(harness.driver().topScreen(), home);
}

// OnDemand delivery holds the answer back. The second tap comes while the first request is
// pending, so it sends nothing and no alert appears until the answer is delivered.
TEST_P(ReasonViewControllerTest, ASecondSubmitWhileTheFirstIsUnderWaySendsNothing) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(edition().path, R"({"Code": 3})");
    open();
    submit();
    submit();
    EXPECT_EQ(cancellations().size(), 1U);
    EXPECT_TRUE(harness.driver().alerts().empty());

    harness.transport().deliverAll();
    harness.driver().settle();
    EXPECT_EQ(alertMessages(), std::vector<std::string>{"服务正在进行中，无法取消"});
    ASSERT_TRUE(harness.driver().pressAlertButton("知道了"));

    // Once answered, the customer may submit again.
    harness.answer(edition().path, R"({"Code": 3})");
    submit();
    EXPECT_EQ(cancellations().size(), 2U);
}

// Backing out pops the screen before the answer arrives. The success alert still appears, but the
// stack is not popped further, so detail stays on top.
TEST_P(ReasonViewControllerTest, AnAnswerAfterLeavingIsShownAndLeavesTheStackAsItIs) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(edition().path, R"({"Code": 1})");
    open();
    submit();
    ASSERT_TRUE(harness.driver().back());
    harness.driver().settle();

    harness.transport().deliverAll();
    harness.driver().settle();
    EXPECT_EQ(alertMessages(), std::vector<std::string>{"取消成功！"});
    EXPECT_EQ(harness.driver().topScreen(), detail);
}

// Service type 预约用车 with status 已出发, booked for 10:30 (thirty minutes ahead), asks for
// confirmation with two buttons before anything is sent.
TEST_P(ReasonViewControllerTest, ALateCancellationIsConfirmedFirst) {
    open("预约用车", "已出发", inMinutes(30));
    ASSERT_TRUE(harness.driver().tapText(kReasonOne));
    submit();

    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, "提示");
    EXPECT_EQ(alerts[0].message, kLateWarning);
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"确定", "取消"}));
    ASSERT_TRUE(harness.driver().pressAlertButton("取消"));
    harness.driver().settle();
    EXPECT_TRUE(cancellations().empty()) << "取消 keeps the order";
    EXPECT_EQ(screen->reMarktext(), "1") << "and the reason chosen";

    // With the service at fault, the fee is promised back; 确定 cancels.
    ASSERT_TRUE(harness.driver().tapText(kReasonFour));
    submit();
    EXPECT_EQ(alertMessages(), std::vector<std::string>{
                                   "客服确认订单取消原因属实后，将不扣除50元取消订单成本费用。"});
    // The answer is queued after the alert appears but before 确定, because the request is only made
    // on confirmation.
    harness.answer(edition().path, R"({"Code": 1})");
    ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    harness.driver().settle();
    ASSERT_EQ(cancellations().size(), 1U);
    EXPECT_EQ(cancellations()[0].parameters, expectedRequest("4", ""));
    EXPECT_EQ(alertMessages(), std::vector<std::string>{"取消成功！"});
    EXPECT_EQ(harness.driver().topScreen(), home);
}

// A booking exactly 60 minutes ahead gives no warning, so the window is strictly under an hour. A
// booking at 10:00 or in the past, an unparsable time such as "明天", and other service and status
// pairs also send at once.
TEST_P(ReasonViewControllerTest, NoWarningOutsideTheLastHourOrForAStateWithoutFee) {
    struct Case {
        const char* serviceType;
        const char* status;
        std::string booked;
    };
    const Case cases[] = {
        {"预约用车", "已出发", inMinutes(60)},   {"预约用车", "已出发", inMinutes(0)},
        {"预约用车", "已出发", inMinutes(-5)},   {"预约用车", "已出发", "明天"},
        {"接机订单", "已接订单", inMinutes(30)}, {"随叫随到", "待出行", inMinutes(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.serviceType) + c.status + c.booked);
        harness.answer(edition().path, R"({"Code": 3})");
        // The count is taken before each case because the transport is not reset between cases.
        std::size_t before = cancellations().size();
        open(c.serviceType, c.status, c.booked);
        submit();
        EXPECT_EQ(cancellations().size(), before + 1);
        EXPECT_EQ(alertMessages(), std::vector<std::string>{"服务正在进行中，无法取消"});
        harness.driver().pressAlertButton("知道了");
        stack->popTo(detail, false);
        harness.driver().settle();
    }
}

// With no order id, the request carries only cancelItem and cancelRemark.
TEST_P(ReasonViewControllerTest, AnOrderWithoutIdIsSentWithoutOne) {
    harness.answer(edition().path, R"({"Code": 2})");
    open("随叫随到", "待出行", inMinutes(30), std::nullopt);
    submit();
    ASSERT_EQ(cancellations().size(), 1U);
    EXPECT_EQ(cancellations()[0].parameters,
              (http::Parameters{{"cancelItem", ""}, {"cancelRemark", ""}}));
    EXPECT_EQ(alertMessages(), std::vector<std::string>{"订单不存在"});
}

// Focusing the view clears the prompt, the first character turns black, and the return key
// dismisses the keyboard. The final remark "abc\nd" shows that the newline from the return key
// stays in the text, and that a second edit appends to it.
TEST_P(ReasonViewControllerTest, TheOwnReasonTakesTheReturnKeyAndATapOnTheBackground) {
    harness.answer(edition().path, R"({"Code": 3})");
    open();
    ASSERT_TRUE(harness.driver().tapView(*screen->otherResonText()));
    EXPECT_EQ(screen->otherResonText()->text(), "") << "the prompt gives way to the reason";
    ASSERT_TRUE(harness.driver().typeText("a"));
    EXPECT_EQ(screen->otherResonText()->textColor(), ui::Color::black())
        << "the first character typed reads as text, not in the prompt's grey";
    ASSERT_TRUE(harness.driver().typeText("bc"));
    ASSERT_TRUE(harness.driver().pressReturn());
    harness.driver().settle();
    EXPECT_FALSE(harness.driver().isKeyboardShown());

    // Editing again goes on from the reason written; the background ends it.
    ASSERT_TRUE(harness.driver().tapView(*screen->otherResonText()));
    ASSERT_TRUE(harness.driver().typeText("d"));
    // The tap lands on the background, away from the text view. The frame check after it shows the
    // view is back at y 260.
    ASSERT_TRUE(harness.driver().tapAt({160, 340}));
    harness.driver().settle();
    EXPECT_FALSE(harness.driver().isKeyboardShown());
    EXPECT_EQ(screen->otherResonText()->frame().origin.y, 260) << "back below the fixed reasons";
    submit();
    EXPECT_EQ(cancellations().back().parameters, expectedRequest("", "abc\nd"));
}

// With no name generator the instances are suffixed by index, while PrintTo names the edition in
// failure messages.
INSTANTIATE_TEST_SUITE_P(Editions, ReasonViewControllerTest,
                         ::testing::Values(kEnterprise, kPersonal));

}  // namespace
