/*
 * Drives the personal order detail screen through a test harness that scripts server answers per
 * path and simulates taps, scrolling, alerts and toasts. Each test pushes a fresh screen above a
 * plain list in a navigation stack. It then checks requests, alerts, toasts and the screen's own
 * views: which states offer cancellation, how a direct cancel reports its outcome, and the coupon
 * flow of listing, deducting and removing a coupon. Table-driven tests pop back to the list after
 * each case, so every case starts from a new screen with its own scripted answers.
 */
#include "orders/OrderDetailPersonController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "wallet/ChooiceDisCountController.h"

namespace {

using orders::OrderDetailPersonController;

// Request and answer lookups in the harness are keyed by these exact paths, so each must equal the
// path the screen calls or the scripted answers are never used.
constexpr const char* kDetailPath = "PersonalOrder/GetByInfo";
constexpr const char* kCancelPath = "PersonalOrder/OrderCancel";
constexpr const char* kCouponsPath = "PersonalOrder/GetPreferentialVolumeByOId";
constexpr const char* kDeductPath = "PersonalOrder/CouponDeDuction";
constexpr const char* kClearPath = "PersonalOrder/ClearCouponDeDuction";

// A finished order awaiting a coupon, with `changes` (raw JSON values) over it.
std::string finished(const nlohmann::json& changes = nlohmann::json::object()) {
    // The base record is a finished order with amount 86.00, score "0", an empty coupon face value
    // and O_ISSHOWCOUPON "0". The coupon-row test pairs these values with a visible "选择优惠券"
    // button.
    auto order = nlohmann::json::parse(R"({"O_CODE": "GR20255011", "O_SERVICETYPE": "随叫随到",
        "O_ORDERSTATUS": "订单完成", "O_AMOUNT": "86.00", "O_SCORE": "0", "O_FACEVALUE": "",
        "O_ISSHOWCOUPON": "0", "D_NAME": "王建国", "V_PLATES": "沪A·D1234"})");
    // A change overwrites its key, but a JSON null removes the key. So {{"O_FACEVALUE", nullptr}}
    // produces an order without O_FACEVALUE, which is not the same input as an empty string.
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null()) {
            order.erase(key);
        } else {
            order[key] = value;
        }
    }
    return order.dump();
}

// The first coupon's PVD_ID is the string "7" and the second's is the number 8. The deduction test
// taps the second coupon and expects pvdId "8", so the chooser has to accept either JSON type.
constexpr const char* kCoupons = R"({"iTotalRecords": 2, "aaData": [
    {"PVD_ID": "7", "PVD_FACEVALUE": "20.00", "PV_PRESENTATION": "新客券", "PVD_STATE": "2",
     "PV_CONDITIONAMOUNT": "50"},
    {"PVD_ID": 8, "PVD_FACEVALUE": "30.00", "PV_PRESENTATION": "满减券", "PVD_STATE": "2",
     "PV_CONDITIONAMOUNT": "100"}]})";

// The personal list above the detail of order 5011.
class OrderDetailPersonTest : public ::testing::Test {
  protected:
    // The harness launches before the personal user model (lrId "77") is placed on the delegate.
    // The list then becomes the root of a new stack and the window settles, so every test begins
    // with the list on top.
    void SetUp() override {
        harness.launch();
        auto person = std::make_shared<models::UserModel>();
        person->lrId = "77";
        harness.delegate()->userPersonModel = person;
        list = ui::ViewController::create();
        stack = ui::NavigationController::create(list);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
    }

    // A detail answer is queued only when one is given. The order id is fixed at 5011, and the
    // state and history are set before the push so they are in place when the pushed screen
    // settles and loads.
    void open(const std::string& state, std::optional<std::string> answer,
              std::optional<std::string> history = std::nullopt) {
        if (answer) {
            harness.answer(kDetailPath, *answer);
        }
        screen = OrderDetailPersonController::create();
        screen->oId = 5011;
        screen->O_ORDERSTATUS = state;
        screen->history = std::move(history);
        stack->push(screen, true);
        harness.driver().settle();
    }

    // This compares whole visible strings, so a part of a label never counts as a match.
    bool shows(const std::string& text) {
        auto texts = harness.driver().visibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool toastShown(const std::string& text) {
        auto toasts = harness.driver().toasts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
    // The helper scrolls until the button's current title is visible, then taps the button view
    // itself. Because the title flips between choose and remove, the selector is built from it at
    // call time. An ASSERT failure here ends only this helper, and the calling test keeps running.
    void tapCouponButton() {
        ASSERT_TRUE(harness.driver().scrollUntilVisible(
            uitest::Selector::byText(screen->DiscountButn->title()), uitest::Direction::Down));
        ASSERT_TRUE(harness.driver().tapView(*screen->DiscountButn));
        harness.driver().settle();
    }

    // The harness owns the scripted transport and the UI driver. `screen` always points to the
    // detail pushed by the most recent open().
    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> list;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<OrderDetailPersonController> screen;
};

// Only "新订单", "已接订单" and "已抵达" offer cancellation. Any history value, as in the last two cases,
// hides the button even for a state that could otherwise be cancelled.
TEST_F(OrderDetailPersonTest, TheCancelButtonIsOfferedOnlyForAnOrderThatCanBeCancelled) {
    struct Case {
        const char* state;
        std::optional<std::string> history;
        bool offered;
    };
    const Case cases[] = {
        {"新订单", std::nullopt, true},    {"已接订单", std::nullopt, true},
        {"已抵达", std::nullopt, true},    {"服务中", std::nullopt, false},
        {"服务结束", std::nullopt, false}, {"订单取消", std::nullopt, false},
        {"订单完成", std::nullopt, false}, {"新订单", "History", false},
        {"已接订单", "History", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.history ? " from the history" : ""));
        open(c.state, finished(), c.history);
        EXPECT_EQ(harness.driver().isTextVisible("取消订单"), c.offered);
        // Popping without animation and settling removes this case's screen before the next case
        // pushes its own.
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

// A numeric Code 1 shows the server message with "！" added and returns to the list. Code "2" and
// Code 3 show the server message as it is. A non-object answer falls back to the fixed text that
// matches case 3. Every outcome uses a single "知道了" button.
TEST_F(OrderDetailPersonTest, ANewOrderIsCancelledAtOnceWithItsOutcomeTold) {
    struct Case {
        std::string answer;
        std::string message;
        bool leaves;
    };
    const Case cases[] = {
        {R"({"Code": 1, "Message": "取消成功"})", "取消成功！", true},
        {R"({"Code": "2", "Message": "订单不存在"})", "订单不存在", false},
        {R"({"Code": 3, "Message": "服务正在进行中，无法取消"})", "服务正在进行中，无法取消",
         false},
        {R"(["garbage"])", "服务正在进行中，无法取消", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        open("新订单", finished({{"O_ORDERSTATUS", "新订单"}}));
        harness.answer(kCancelPath, c.answer);
        ASSERT_TRUE(harness.driver().tapText("取消订单"));
        harness.driver().settle();

        // The cancel request sends only "poid"; the double id 5011 is rendered as "5011" with no
        // decimals. The request is also marked as one that changes server state.
        EXPECT_EQ(harness.lastParameters(kCancelPath), (http::Parameters{{"poid", "5011"}}));
        EXPECT_EQ(harness.lastEffect(kCancelPath), http::Effect::Changes);
        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1U);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message, c.message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
        // The screen returns to the list only on success. For every other case it stays on top.
        EXPECT_EQ(harness.driver().topScreen() == list, c.leaves);
        ASSERT_TRUE(harness.driver().pressAlertButton("知道了"));
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

// A held answer keeps the first cancel request open, so the second tap arrives while it is still
// running and must not start another request.
TEST_F(OrderDetailPersonTest, ASecondTapWhileTheCancellationRunsSendsNothing) {
    open("新订单", finished());
    harness.transport().enqueue(kCancelPath, http::ScriptedAnswer::hold());
    ASSERT_TRUE(harness.driver().tapText("取消订单"));
    ASSERT_TRUE(harness.driver().tapText("取消订单"));
    harness.driver().settle();
    EXPECT_EQ(harness.requestCount(kCancelPath), 1U);
}

// A transport error gives a "系统错误" alert carrying the error's own text, and the detail stays on
// top.
TEST_F(OrderDetailPersonTest, AFailedCancellationTellsTheErrorAndTheOrderStays) {
    open("新订单", finished());
    harness.transport().enqueue(kCancelPath, http::ScriptedAnswer::fail(http::Error(
                                                 http::ErrorCode::CannotConnect, "无法连接")));
    ASSERT_TRUE(harness.driver().tapText("取消订单"));
    harness.driver().settle();

    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, "系统错误");
    EXPECT_EQ(alerts[0].message, "无法连接");
    EXPECT_EQ(harness.driver().topScreen(), screen);
}

// An empty or missing face value gives "优惠券 " with a trailing space and the choose title. A string
// "10" or a number 10 gives "优惠券 ¥10" and the remove title. O_ISSHOWCOUPON "1" or 1 hides the
// button.
TEST_F(OrderDetailPersonTest, TheCouponRowTellsWhetherTheOrderHasACoupon) {
    struct Case {
        nlohmann::json changes;
        std::string label;
        std::string button;
        bool buttonShown;
    };
    const Case cases[] = {
        {{{"O_FACEVALUE", ""}}, "优惠券 ", "选择优惠券", true},
        {{{"O_FACEVALUE", nullptr}}, "优惠券 ", "选择优惠券", true},
        {{{"O_FACEVALUE", "10"}}, "优惠券 ¥10", "删除优惠券", true},
        {{{"O_FACEVALUE", 10}}, "优惠券 ¥10", "删除优惠券", true},
        {{{"O_ISSHOWCOUPON", "1"}}, "优惠券 ", "选择优惠券", false},
        {{{"O_ISSHOWCOUPON", 1}}, "优惠券 ", "选择优惠券", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changes.dump());
        open("订单完成", finished(c.changes));
        ASSERT_TRUE(screen->disCountLabel);
        EXPECT_EQ(screen->disCountLabel->text(), c.label);
        EXPECT_EQ(screen->DiscountButn->title(), c.button);
        EXPECT_EQ(!screen->DiscountButn->isHidden(), c.buttonShown);
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

TEST_F(OrderDetailPersonTest, AChosenCouponIsDeductedAndTheOrderShownAgain) {
    open("订单完成", finished());
    harness.answer(kCouponsPath, kCoupons);
    tapCouponButton();
    ASSERT_TRUE(
        std::dynamic_pointer_cast<wallet::ChooiceDisCountController>(harness.driver().topScreen()));
    // The coupon list asks for the first page of ten coupons for order 5011.
    EXPECT_EQ(
        harness.lastParameters(kCouponsPath),
        (http::Parameters{{"oId", "5011"}, {"iDisplayStart", "0"}, {"iDisplayLength", "10"}}));
    EXPECT_TRUE(shows("¥30.00"));
    EXPECT_TRUE(shows("满减券(未使用)"));

    std::size_t detailsBefore = harness.requestCount(kDetailPath);
    harness.answer(kDeductPath, R"({"Code": 1, "Message": "优惠券使用成功"})");
    // The same answer is queued twice because the detail is reloaded after the deduction and again
    // each time the screen returns to the top.
    harness.answer(kDetailPath, finished({{"O_FACEVALUE", "30.00"}, {"O_AMOUNT", "56.00"}}));
    harness.answer(kDetailPath, finished({{"O_FACEVALUE", "30.00"}, {"O_AMOUNT", "56.00"}}));
    // The parentheses are escaped because tapText treats its argument as a pattern, not a literal
    // label.
    ASSERT_TRUE(harness.driver().tapText("满减券\\(未使用\\)"));
    harness.driver().settle();

    EXPECT_EQ(harness.driver().topScreen(), screen);
    EXPECT_EQ(harness.lastParameters(kDeductPath),
              (http::Parameters{{"oId", "5011"}, {"pvdId", "8"}}));
    EXPECT_EQ(harness.lastEffect(kDeductPath), http::Effect::Changes);
    EXPECT_TRUE(toastShown("优惠券使用成功"));
    // Only an increase in the count is required, since the exact number of reloads depends on how
    // many reappearances happen.
    EXPECT_GT(harness.requestCount(kDetailPath), detailsBefore);
    EXPECT_EQ(screen->disCountLabel->text(), "优惠券 ¥30.00");
    EXPECT_EQ(screen->DiscountButn->title(), "删除优惠券");
    EXPECT_EQ(screen->priceLabel->text(), "¥56.00");
}

// The order is shown again after a coupon (and on every return to the screen): the person stays
// at the coupon row they scrolled to, with the new price beside it.
TEST_F(OrderDetailPersonTest, TheOrderShownAgainStaysWhereThePersonScrolled) {
    open("订单完成", finished());
    ASSERT_TRUE(harness.driver().scrollUntilVisible(
        uitest::Selector::byText(OrderDetailPersonController::kChooseCoupon),
        uitest::Direction::Down));
    // The old scroll view is kept so the test can show that a rebuild happened, which it does when
    // the pointer changes. After that, the new view's offset must equal the earlier one.
    auto before = screen->backScrollview;
    double scrolled = before->contentOffset().y;
    ASSERT_GT(scrolled, 0);

    harness.answer(kDeductPath, R"({"Code": 1, "Message": "优惠券使用成功"})");
    harness.answer(kDetailPath, finished({{"O_FACEVALUE", "20.00"}, {"O_AMOUNT", "66.00"}}));
    // Calling changeDisCount with id "7" skips the chooser and goes straight to the deduction
    // request.
    screen->changeDisCount(std::string("7"));
    harness.driver().settle();

    ASSERT_NE(screen->backScrollview, before) << "the order was not shown again";
    EXPECT_EQ(screen->backScrollview->contentOffset().y, scrolled);
    EXPECT_TRUE(shows(OrderDetailPersonController::kRemoveCoupon));
    EXPECT_TRUE(shows("¥66.00"));
}

TEST_F(OrderDetailPersonTest, ARefusedCouponLeavesTheChoiceOpen) {
    open("订单完成", finished());
    // Code 0 is a refusal. The server message appears as a toast and the row stays in its "choose"
    // state.
    harness.answer(kDeductPath, R"({"Code": 0, "Message": "订单金额未满50元，不能使用该优惠券"})");
    screen->changeDisCount(std::string("7"));
    harness.driver().settle();

    EXPECT_TRUE(toastShown("订单金额未满50元，不能使用该优惠券"));
    EXPECT_EQ(screen->disCountLabel->text(), "优惠券");
    EXPECT_EQ(screen->DiscountButn->title(), "选择优惠券");
}

TEST_F(OrderDetailPersonTest, RemovingTheCouponShowsThePriceWithoutIt) {
    open("订单完成", finished({{"O_FACEVALUE", "30.00"}, {"O_AMOUNT", "56.00"}}));
    ASSERT_EQ(screen->priceLabel->text(), "¥56.00");
    // Removing the coupon sends a clear request, then reloads the base order, whose amount is
    // 86.00.
    harness.answer(kClearPath, R"({"Code": 1, "Message": "优惠券已删除"})");
    harness.answer(kDetailPath, finished());
    tapCouponButton();

    EXPECT_EQ(harness.lastParameters(kClearPath), (http::Parameters{{"oId", "5011"}}));
    EXPECT_EQ(harness.lastEffect(kClearPath), http::Effect::Changes);
    EXPECT_TRUE(toastShown("优惠券已删除"));
    EXPECT_EQ(screen->priceLabel->text(), "¥86.00") << "the price keeps the coupon's discount";
    EXPECT_EQ(screen->DiscountButn->title(), "选择优惠券");
}

TEST_F(OrderDetailPersonTest, ARefusedRemovalKeepsTheCoupon) {
    open("订单完成", finished({{"O_FACEVALUE", "30.00"}}));
    std::size_t details = harness.requestCount(kDetailPath);
    // A Code 0 answer with no message gives the fixed toast "请求服务器失败". The coupon stays and no
    // detail reload is sent.
    harness.answer(kClearPath, R"({"Code": 0})");
    tapCouponButton();

    EXPECT_TRUE(toastShown("请求服务器失败"));
    EXPECT_EQ(screen->DiscountButn->title(), "删除优惠券");
    EXPECT_EQ(harness.requestCount(kDetailPath), details);
}

TEST_F(OrderDetailPersonTest, ACouponChangeIsRefusedWhileOneIsInFlight) {
    open("订单完成", finished({{"O_FACEVALUE", "30.00"}}));
    // The held clear request keeps a coupon change in flight. Calling both entry points directly
    // then must send no further clear request and no deduction request.
    harness.transport().enqueue(kClearPath, http::ScriptedAnswer::hold());
    tapCouponButton();
    // The busy indicator keeps taps off the window; the screen itself must refuse too.
    screen->discountClick();
    screen->changeDisCount(std::string("7"));
    harness.driver().settle();

    EXPECT_EQ(harness.requestCount(kClearPath), 1U);
    EXPECT_EQ(harness.requestCount(kDeductPath), 0U);
}

TEST_F(OrderDetailPersonTest, AFailedCouponChangeTellsTheErrorAndKeepsTheRow) {
    open("订单完成", finished({{"O_FACEVALUE", "30.00"}}));
    // A timeout on the clear request gives a "提示" alert with the error text. The row keeps its
    // ¥30.00 coupon, and the busy indicator is gone afterwards.
    harness.transport().enqueue(
        kClearPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut, "超时")));
    tapCouponButton();

    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, "提示");
    EXPECT_EQ(alerts[0].message, "超时");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
    EXPECT_EQ(screen->disCountLabel->text(), "优惠券 ¥30.00");
    EXPECT_EQ(screen->DiscountButn->title(), "删除优惠券");
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
}

}  // namespace
