/*
 * Runs one parameterized suite against both editions of the order detail screen. An Edition record
 * holds everything that differs between them: how the screen is made, its request path and id key,
 * its state texts, card heights, and which behaviours apply. Each test pushes the edition's screen
 * above a plain list and scripts the detail answer, either at once or held until deliver(). It
 * then checks the view chosen from the state text, request parameters, the busy indicator, cost
 * and rating rows, rebuilds on return, the session guard request, and the screens opened for fees,
 * cancellation and rating.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fees/CostDetailViewController.h"
#include "fees/FeeDetailViewController.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "http/ScriptedTransport.h"
#include "orders/AssessViewController.h"
#include "orders/DetailHeadView.h"
#include "orders/DetailOrderView.h"
#include "orders/OrderDetailPersonController.h"
#include "orders/OrderDetailViewController.h"
#include "orders/ReasonViewController.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"

namespace {

using orders::OrderDetailController;
using OrderView = OrderDetailController::OrderView;

// The enterprise edition calls this guard path with lrid taken from the "LR_ID" user default that
// SetUp stores.
constexpr const char* kGuardPath = "Customer/WhetherQuit";

// A finished order as the service answers it.
constexpr const char* kFinished = R"({"O_ID": 1012, "O_CODE": "QY20251012",
    "O_SERVICETYPE": "预约用车", "O_ORDERSTATUS": "订单完成", "O_VLIDNAME": "舒适型",
    "O_NAME": "刘洋", "O_PHONE": "13811110001", "O_BOOKEDTIME": "2025-06-08 09:30",
    "O_STARTADDRESS": "人民大道200号东门", "O_ENDADDRESS": "上海虹桥站P9停车场",
    "O_MILEAGE": "23.6公里", "O_LENGTH": "52分钟", "O_COMPLETETIME": "2025-06-08 10:24",
    "O_AMOUNT": "128.50", "O_SCORE": "0", "O_COSTCENTER": "市场部", "O_FACEVALUE": "",
    "O_ISSHOWCOUPON": "0", "D_NAME": "王建国", "D_MOBILE": "13700000001",
    "V_PLATES": "沪A·D1234", "VB_NAME": "别克GL8"})";

// What tells the two editions apart, as a person and the server see it.
struct Edition {
    // This name labels the generated test names and is also what PrintTo prints.
    const char* name;
    // The cancellation and rating screens are expected to receive this flag as isMarksType and
    // pushType.
    bool personal;
    std::function<std::shared_ptr<OrderDetailController>()> create;
    // These are the detail request path and the key under which the order id is sent.
    const char* detailPath;
    const char* idKey;
    // Each edition uses its own text for a new order and for an accepted one; the other state
    // texts are shared.
    const char* newOrderState;
    const char* acceptedState;
    // These are the expected heights of the order card in the driver view and in the finished
    // view.
    double driverCardHeight;
    double finishedCardHeight;
    // This says whether a finished order's load covers the screen with the busy indicator.
    bool busyWhileFinishedLoads;
    // This says whether each appearance of the screen sends a guard request.
    bool guardsAppearance;
    // Whether "取消订单" shows for a trip under way until the order's answer comes.
    bool cancelUntilAnswerWhileUnderWay;
    // The check is a dynamic_cast on the top screen, because each edition opens a different fee
    // screen class.
    std::function<bool(const ui::ViewController&)> isFeeScreen;
};

// The enterprise edition uses Order/GetByInfo with "oId" and 300/410 card heights. It shows no
// busy indicator on a finished load, guards every appearance, shows cancel for a trip under way
// until the answer arrives, and opens CostDetailViewController for fees.
const Edition kEnterprise{"enterprise",
                          false,
                          [] { return orders::OrderDetailViewController::create(); },
                          "Order/GetByInfo",
                          "oId",
                          "未接订单",
                          "待出行",
                          300,
                          410,
                          false,
                          true,
                          true,
                          [](const ui::ViewController& screen) {
                              return dynamic_cast<const fees::CostDetailViewController*>(&screen) !=
                                     nullptr;
                          }};
// The personal edition uses PersonalOrder/GetByInfo with "poid" and 280/380 card heights. It shows
// the busy indicator on a finished load, sends no appearance guard, and opens
// FeeDetailViewController for fees.
const Edition kPersonal{"personal",
                        true,
                        [] { return orders::OrderDetailPersonController::create(); },
                        "PersonalOrder/GetByInfo",
                        "poid",
                        "新订单",
                        "已接订单",
                        280,
                        380,
                        true,
                        false,
                        false,
                        [](const ui::ViewController& screen) {
                            return dynamic_cast<const fees::FeeDetailViewController*>(&screen) !=
                                   nullptr;
                        }};

// Without this, gtest would print a parameter as raw bytes; with it, failure messages show the
// edition's name.
void PrintTo(const Edition& edition, std::ostream* os) {
    *os << edition.name;
}

// An order's list above its detail, as a tap on a list row leaves them.
class OrderDetailTest : public ::testing::TestWithParam<Edition> {
  protected:
    void SetUp() override {
        harness.launch();
        // The guard request reads "41" from user defaults. That is separate from the user model's
        // lrId "77".
        foundation::UserDefaults::standard().setText("LR_ID", "41");
        auto person = std::make_shared<models::UserModel>();
        person->lrId = "77";
        harness.delegate()->userPersonModel = person;
        list = ui::ViewController::create();
        stack = ui::NavigationController::create(list);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
    }

    const Edition& edition() const { return GetParam(); }

    // Opens the detail of order 1012 in `state`; `answer` answers its request, or it stays
    // unanswered.
    void open(std::optional<std::string> state, std::optional<http::ScriptedAnswer> answer,
              std::optional<double> id = 1012) {
        // This enqueues on the transport directly instead of calling harness.answer, so that
        // failures and held answers can be scripted as well as JSON. A null id or state is passed
        // through to the screen unchanged.
        if (answer) {
            harness.transport().enqueue(edition().detailPath, std::move(*answer));
        }
        screen = edition().create();
        screen->oId = id;
        screen->O_ORDERSTATUS = std::move(state);
        stack->push(screen, true);
        harness.driver().settle();
    }
    void open(std::optional<std::string> state, const std::string& json) {
        open(std::move(state), http::ScriptedAnswer::json(json));
    }
    // Opens the detail with the finished order's answer on its way, delivered by `deliver`.
    void openAnswerPending(std::optional<std::string> state) {
        // In OnDemand mode the request is sent but answered only when deliver() runs, which lets a
        // test check the screen before its answer arrives.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        open(std::move(state), http::ScriptedAnswer::json(kFinished));
    }
    void deliver() {
        harness.transport().deliverAll();
        // Immediate delivery is restored after the held answer arrives, so reloads later in the
        // test are answered without another deliver().
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::Immediate);
        harness.driver().settle();
    }

    // The finished order with `key` replaced by `value` (raw JSON) or left out when none.
    static std::string finishedWith(const std::string& key, std::optional<std::string> value) {
        // The value is raw JSON text, so R"("50")" stores a string and "15" stores a number. An
        // absent value removes the key.
        auto order = nlohmann::json::parse(kFinished);
        if (value) {
            order[key] = nlohmann::json::parse(*value);
        } else {
            order.erase(key);
        }
        return order.dump();
    }

    bool shows(const std::string& text) {
        auto texts = harness.driver().visibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // This is a substring search, so it catches "(null)" inside any label, such as a cost line
    // built from a missing value.
    bool anyTextHas(const std::string& part) {
        auto texts = harness.driver().visibleTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(part) != std::string::npos;
        });
    }
    // Cancel counts as offered only when the button exists and is not hidden.
    bool cancelOffered() { return screen->rightButton && !screen->rightButton->isHidden(); }
    // The cards of the screen that a person can see.
    std::size_t visibleCount(const char* className) {
        return harness.driver().query().matches(uitest::Selector::byClass(className)).size();
    }
    // This returns the first order card the driver finds, or null when there is none or it is not
    // a DetailOrderView.
    std::shared_ptr<orders::DetailOrderView> card() {
        return std::dynamic_pointer_cast<orders::DetailOrderView>(
            harness.driver().find(uitest::Selector::byClass("DetailOrderView")));
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> list;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<OrderDetailController> screen;
};

// "订单取消" selects the cancelled view (card height 300), and the edition's new-order text selects
// the new-order view (height 260). The accepted text, "已出发" and "服务结束" select the driver view.
// "订单完成", "待评价", an empty text and an unset state all select the finished view. Both the driver
// and finished views show the head with the driver and masked plate.
TEST_P(OrderDetailTest, TheStateTextChoosesTheView) {
    struct Case {
        std::optional<std::string> state;
        OrderView view;
        bool driver;
        double cardHeight;
        int cardRows;
    };
    const Case cases[] = {
        {"订单取消", OrderView::Cancelled, false, 300, 8},
        {edition().newOrderState, OrderView::NewOrder, false, 260, 7},
        {edition().acceptedState, OrderView::Driver, true, edition().driverCardHeight, 7},
        {"已出发", OrderView::Driver, true, edition().driverCardHeight, 7},
        {"服务结束", OrderView::Driver, true, edition().driverCardHeight, 7},
        {"订单完成", OrderView::Finished, true, edition().finishedCardHeight, 0},
        {"待评价", OrderView::Finished, true, edition().finishedCardHeight, 0},
        {"", OrderView::Finished, true, edition().finishedCardHeight, 0},
        {std::nullopt, OrderView::Finished, true, edition().finishedCardHeight, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.value_or("(unset)"));
        open(c.state, kFinished);

        EXPECT_EQ(screen->chosenView(), c.view);
        EXPECT_EQ(harness.driver().topScreen(), screen);
        EXPECT_EQ(screen->navigationItem()->title(), "订单详情");
        EXPECT_EQ(visibleCount("DetailHeadView"), c.driver ? 1U : 0U);
        ASSERT_TRUE(card());
        EXPECT_DOUBLE_EQ(card()->frame().height(), c.cardHeight);
        EXPECT_TRUE(shows("QY20251012"));
        if (c.driver) {
            EXPECT_TRUE(shows("王师傅"));
            EXPECT_TRUE(shows("沪A***234"));
        }
        // Each view builds only its own parts: the scroll view, price, total mileage, the
        // cancel-fee line or the cancel time. The other parts stay null.
        bool finished = c.view == OrderView::Finished;
        EXPECT_EQ(screen->backScrollview != nullptr, finished);
        EXPECT_EQ(screen->priceLabel != nullptr, finished);
        EXPECT_EQ(screen->cancelFee != nullptr,
                  c.view == OrderView::Cancelled || c.view == OrderView::NewOrder);
        EXPECT_EQ(card()->cancelTimeLable != nullptr, c.view == OrderView::Cancelled);
        EXPECT_EQ(card()->totalMileage != nullptr, finished);
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

// With no id, the request goes out with no parameters at all. A Code 0 answer still leaves the
// screen on top, and two requests have been counted by then.
TEST_P(OrderDetailTest, TheDetailRequestCarriesTheEditionsKeyAndLeavesOutAnAbsentId) {
    open("订单完成", kFinished);
    EXPECT_EQ(harness.lastParameters(edition().detailPath),
              (http::Parameters{{edition().idKey, "1012"}}));

    stack->popToRoot(false);
    open("订单完成", http::ScriptedAnswer::json(R"({"Code": 0, "Message": "订单不存在"})"),
         std::nullopt);
    EXPECT_EQ(harness.lastParameters(edition().detailPath), http::Parameters{});
    EXPECT_EQ(harness.requestCount(edition().detailPath), 2U);
    EXPECT_EQ(harness.driver().topScreen(), screen);
}

// While the answer is held, the cancelled and new-order views show the busy indicator and "已抵达"
// does not; a finished order follows the edition. Once the answer is delivered, no case shows it.
TEST_P(OrderDetailTest, TheBusyIndicatorCoversOnlyTheViewsThatAskForIt) {
    struct Case {
        const char* state;
        bool busy;
    };
    const Case cases[] = {{"订单取消", true},
                          {edition().newOrderState, true},
                          {"已抵达", false},
                          {"订单完成", edition().busyWhileFinishedLoads}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        openAnswerPending(c.state);
        EXPECT_EQ(harness.driver().isBusyIndicatorShown(), c.busy);
        deliver();
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

// The string "50" and the number 15 both produce "取消订单成本费:¥…". An empty string, a missing key or a
// JSON null hides the line, and "(null)" never appears anywhere.
TEST_P(OrderDetailTest, ACancelledOrNewOrderShowsItsCostOnlyWhenItHasOne) {
    struct Case {
        const char* state;
        std::optional<std::string> amount;  // raw JSON, none for a missing key
        std::optional<std::string> line;
    };
    const Case cases[] = {
        {"订单取消", R"("50")", "取消订单成本费:¥50"},
        {"订单取消", R"("")", std::nullopt},
        {"订单取消", std::nullopt, std::nullopt},
        {edition().newOrderState, "15", "取消订单成本费:¥15"},
        {edition().newOrderState, "null", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.amount.value_or("(missing)"));
        open(c.state, finishedWith("O_AMOUNT", c.amount));

        ASSERT_TRUE(screen->cancelFee);
        EXPECT_EQ(!screen->cancelFee->isHidden(), c.line.has_value());
        if (c.line) {
            EXPECT_TRUE(shows(*c.line));
        }
        EXPECT_FALSE(anyTextHas("(null)"));
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

// Scores of "0", 0 or a missing key count as unrated, so the rate button shows and every star is
// hidden. "3" shows three stars and 5 shows five. Both "9" and -1 also show all five.
TEST_P(OrderDetailTest, AFinishedOrderShowsItsPriceAndItsRatingOrTheRateButton) {
    struct Case {
        std::optional<std::string> score;  // raw JSON, none for a missing key
        int stars;
    };
    const Case cases[] = {{R"("0")", 0}, {"0", 0},      {std::nullopt, 0}, {R"("3")", 3},
                          {"5", 5},      {R"("9")", 5}, {"-1", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score.value_or("(missing)"));
        open("订单完成", finishedWith("O_SCORE", c.score));

        bool rated = c.stars != 0;
        EXPECT_EQ(screen->priceLabel->text(), "¥128.50");
        EXPECT_EQ(screen->serviceButn->isHidden(), rated);
        EXPECT_EQ(screen->serviceLabel->isHidden(), !rated);
        int shown = 0;
        for (const auto& star : screen->service) {
            shown += star->isHidden() ? 0 : 1;
        }
        EXPECT_EQ(shown, c.stars);
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

TEST_P(OrderDetailTest, EachAnswerReplacesThePreviousBuild) {
    open("订单取消", finishedWith("O_AMOUNT", R"("50")"));
    ASSERT_TRUE(shows("取消订单成本费:¥50"));

    // Back from a screen above: the order is asked again and its cost is gone now.
    harness.answer(edition().detailPath, finishedWith("O_AMOUNT", R"("")"));
    // Pushing and popping a blank screen without animation makes the detail reappear, which sends
    // the second detail request.
    stack->push(ui::ViewController::create(), false);
    stack->pop(false);
    harness.driver().settle();

    EXPECT_EQ(harness.requestCount(edition().detailPath), 2U);
    EXPECT_FALSE(anyTextHas("取消订单成本费")) << "the earlier build's cost line shows through";
    // Exactly one card must remain, which shows that the rebuild replaced the earlier views
    // instead of stacking on top of them.
    EXPECT_EQ(visibleCount("DetailOrderView"), 1U);
}

TEST_P(OrderDetailTest, AnAnswerThatIsNoRecordShowsAnEmptyCard) {
    // Each of these answers is an array, not an order object. Each still yields an empty card with
    // order number "", state "&" and price "¥", the rate button shown, and no alert.
    for (const char* answer : {"[1, 2, 3]", "[]", R"([{"O_CODE": "QY1"}])"}) {
        SCOPED_TRACE(answer);
        open("订单完成", answer);

        ASSERT_TRUE(card());
        EXPECT_EQ(card()->orderNumber->text(), "");
        EXPECT_EQ(card()->orderStates->text(), "&");
        EXPECT_EQ(screen->priceLabel->text(), "¥");
        EXPECT_FALSE(screen->serviceButn->isHidden());
        EXPECT_FALSE(anyTextHas("(null)"));
        EXPECT_TRUE(harness.driver().alerts().empty());
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

// A timeout produces a "系统错误" alert with the error text and a single "确定" button. The busy
// indicator clears and the detail stays on top.
TEST_P(OrderDetailTest, AFailedRequestShowsTheErrorAndKeepsTheScreen) {
    open("订单完成", http::ScriptedAnswer::fail(
                         http::Error(http::ErrorCode::TimedOut, "The request timed out.")));

    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, "系统错误");
    EXPECT_EQ(alerts[0].message, "The request timed out.");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    EXPECT_EQ(harness.driver().topScreen(), screen);
}

TEST_P(OrderDetailTest, TheFeeButtonOpensTheEditionsFeeScreenWithTheOrder) {
    open("订单完成", kFinished);
    // The guard count is recorded before scrolling, so both editions can be held to exactly one
    // more guard request across opening the fees and coming back.
    std::size_t guards = harness.requestCount(kGuardPath);
    ASSERT_TRUE(harness.driver().scrollUntilVisible(uitest::Selector::byText("费用明细"),
                                                    uitest::Direction::Down));
    ASSERT_TRUE(harness.driver().tapText("费用明细"));
    harness.driver().settle();

    ASSERT_TRUE(edition().isFeeScreen(*harness.driver().topScreen()));
    EXPECT_TRUE(shows("总费用¥128.50"));

    // The amount in the answer queued for the return differs from the one shown, so the price
    // label can prove that the return reloaded the order.
    harness.answer(edition().detailPath, finishedWith("O_AMOUNT", R"("98.00")"));
    ASSERT_TRUE(harness.driver().back());
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), screen);
    EXPECT_EQ(harness.requestCount(kGuardPath), guards + 1)
        << "the guard runs before the fees open, or on the appearance that follows";
    EXPECT_EQ(screen->priceLabel->text(), "¥98.00") << "the return asks for the order again";
}

TEST_P(OrderDetailTest, TheSessionGuardRunsOnEveryAppearanceOfTheEnterpriseDetailOnly) {
    open("订单完成", kFinished);
    harness.answer(edition().detailPath, kFinished);
    stack->push(ui::ViewController::create(), false);
    stack->pop(false);
    harness.driver().settle();

    // The enterprise edition sends one guard request on the first appearance and one on the
    // return, two in all. The personal edition sends none.
    std::size_t expected = edition().guardsAppearance ? 2U : 0U;
    EXPECT_EQ(harness.requestCount(kGuardPath), expected);
    if (edition().guardsAppearance) {
        EXPECT_EQ(harness.lastParameters(kGuardPath), (http::Parameters{{"lrid", "41"}}));
    }
}

TEST_P(OrderDetailTest, TheCancelButtonShowsWhileTheOrderCanStillBeCancelled) {
    struct Case {
        std::string state;
        bool beforeAnswer;
        bool afterAnswer;
    };
    // The new, accepted, departed and arrived states offer cancel both before and after the
    // answer. The under-way states offer it before the answer only in the enterprise edition, and
    // never after. Cancelled and finished orders never offer it.
    const Case cases[] = {
        {"订单取消", false, false},
        {edition().newOrderState, true, true},
        {edition().acceptedState, true, true},
        {"已出发", true, true},
        {"已抵达", true, true},
        {"服务中", edition().cancelUntilAnswerWhileUnderWay, false},
        {"服务结束", edition().cancelUntilAnswerWhileUnderWay, false},
        {"订单完成", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        openAnswerPending(c.state);
        EXPECT_EQ(cancelOffered(), c.beforeAnswer);
        deliver();
        EXPECT_EQ(cancelOffered(), c.afterAnswer);
        EXPECT_EQ(harness.driver().isTextVisible("取消订单"), c.afterAnswer);
        stack->popToRoot(false);
        harness.driver().settle();
    }
}

TEST_P(OrderDetailTest, CancellingOpensTheCancellationOfThisOrderInTheEditionsMode) {
    open("已出发", kFinished);
    // These fields are set after the load but before the tap, so the reason screen must receive
    // the values the screen holds at tap time.
    screen->O_SERVICETYPE = "预约用车";
    screen->O_BOOKEDTIME = "2026-12-12 10:30";
    ASSERT_TRUE(harness.driver().tapText("取消订单"));
    harness.driver().settle();

    auto reason =
        std::dynamic_pointer_cast<orders::ReasonViewController>(harness.driver().topScreen());
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->oId, 1012);
    EXPECT_EQ(reason->isMarksType, edition().personal);
    EXPECT_EQ(reason->O_ORDERSTATUS, "已出发");
    EXPECT_EQ(reason->O_SERVICETYPE, "预约用车");
    EXPECT_EQ(reason->O_BOOKEDTIME, "2026-12-12 10:30");
    // Cancelling from this screen only opens the reason screen, so neither edition's cancel path
    // has been requested.
    EXPECT_EQ(harness.requestCount("Order/OrderCancel") +
                  harness.requestCount("PersonalOrder/OrderCancel"),
              0U)
        << "the detail itself cancels only a new personal order";
}

TEST_P(OrderDetailTest, RatingOpensTheRatingOfThisOrderAndItsReturnShowsTheStars) {
    open("订单完成", kFinished);
    ASSERT_TRUE(harness.driver().scrollUntilVisible(uitest::Selector::byText("服务评价"),
                                                    uitest::Direction::Down));
    ASSERT_TRUE(harness.driver().tapView(*screen->serviceButn));
    harness.driver().settle();

    auto rating =
        std::dynamic_pointer_cast<orders::AssessViewController>(harness.driver().topScreen());
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->oId, 1012);
    // The rating screen receives the order id and the edition's personal flag as pushType.
    EXPECT_EQ(rating->pushType, edition().personal);

    // The rating screen pops itself after a rating; the detail asks again and shows the stars.
    harness.answer(edition().detailPath, finishedWith("O_SCORE", R"("4")"));
    stack->pop(false);
    harness.driver().settle();
    EXPECT_EQ(harness.requestCount(edition().detailPath), 2U);
    EXPECT_TRUE(screen->serviceButn->isHidden());
    EXPECT_FALSE(screen->service[3]->isHidden());
    EXPECT_TRUE(screen->service[4]->isHidden());
}

// Both editions run every TEST_P, and the lambda makes the generated names end in "enterprise" or
// "personal".
INSTANTIATE_TEST_SUITE_P(Editions, OrderDetailTest, ::testing::Values(kEnterprise, kPersonal),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
