/*
 * Drives the order rating screen through the app harness in two editions, enterprise and personal,
 * which differ in pushType and in the path the rating is posted to. SetUp builds a stack of home
 * and order detail, and open pushes a fresh rating screen on top. Helpers tap stars and reasons,
 * read the stars as a '*'/'-' string and collect recorded ratings by path. Tests cover the
 * five-star default, reasons below five stars, refusals as toasts, failures as alerts, a guard
 * against double submission, the message field and the keyboard, and a missing order id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "http/ScriptedAnswer.h"
#include "orders/AssessViewController.h"
#include "support/AppHarness.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

using orders::AssessViewController;
using uitest::Selector;

// A reason's number is its 1-based position in this list, and that number is what oItem carries.
const std::vector<std::string> kReasonTitles = {
    "等待时间过长",     "司机服务欠佳",     "行驶路线不对", "司机未戴手套",
    "司机开车接打电话", "车内温度太高／低", "车内卫生不好", "车内异味较重"};

struct Edition {
    const char* name;
    bool pushType;
    const char* path;
};

// pushType is handed to the screen, and path is where its ratings are expected to arrive.
const Edition kEnterprise{"enterprise", false, "Order/OrderEvaluation"};
const Edition kPersonal{"personal", true, "PersonalOrder/OrderEvaluation"};

// Lets gtest name each instantiation by edition rather than by raw bytes.
void PrintTo(const Edition& edition, std::ostream* os) {
    *os << edition.name;
}

// A home at the root, the finished order's detail above it and the rating pushed on top.
class AssessViewControllerTest : public ::testing::TestWithParam<Edition> {
  protected:
    void SetUp() override {
        harness.launch();
        home = ui::ViewController::create();
        stack = ui::NavigationController::create(home);
        harness.driver().window().setRootViewController(stack);
        detail = ui::ViewController::create();
        stack->push(detail, false);
        harness.driver().settle();
    }

    const Edition& edition() const { return GetParam(); }

    // The default id 1012 is expected to arrive as the text "1012", as rating() shows.
    void open(std::optional<double> orderId = 1012) {
        screen = AssessViewController::create();
        screen->oId = orderId;
        screen->pushType = edition().pushType;
        stack->push(screen, true);
        harness.driver().settle();
    }
    void reopen() {
        // Pops without animation back to the detail so the next case starts on a new screen.
        stack->popTo(detail, false);
        harness.driver().settle();
        open();
    }

    void tapStar(int number) {
        ASSERT_TRUE(harness.driver().tap(Selector::byId("startbutn" + std::to_string(number))));
    }
    void tapReason(int number) {
        ASSERT_TRUE(
            harness.driver().tapText(kReasonTitles.at(static_cast<std::size_t>(number - 1))));
    }
    void submit() {
        ASSERT_TRUE(harness.driver().tapText("提交"));
        harness.driver().settle();
    }

    // The star pictures from the left: '*' filled, '-' empty.
    std::string stars() {
        std::string shown;
        for (int number = 1; number <= AssessViewController::kStars; ++number) {
            auto star = std::dynamic_pointer_cast<ui::Button>(
                harness.driver().find(Selector::byId("startbutn" + std::to_string(number))));
            auto image = star ? star->currentImage() : nullptr;
            // "favorite_press" marks a filled star; '?' means the star or its image was not found.
            shown += !image ? '?' : image->name() == "favorite_press" ? '*' : '-';
        }
        return shown;
    }
    int reasonsShown() {
        int shown = 0;
        for (const auto& title : kReasonTitles) {
            shown += harness.driver().isTextVisible(title) ? 1 : 0;
        }
        return shown;
    }
    http::Parameters rating(const std::string& score, const std::string& items,
                            const std::string& proposal = "") const {
        return {{"oScore", score}, {"oId", "1012"}, {"oItem", items}, {"oProposal", proposal}};
    }
    std::vector<http::RecordedRequest> ratings() {
        return harness.transport().requestsTo(edition().path);
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> home;
    std::shared_ptr<ui::ViewController> detail;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<AssessViewController> screen;
};

TEST_P(AssessViewControllerTest, FiveStarsAtOnceAreAcceptedAndLeadBackToTheDetail) {
    harness.answer(edition().path, R"({"Code": 1, "Message": "评价成功"})");
    open();
    // The screen opens with five filled stars and no reasons, so an untouched submit sends score 5
    // and empty items.
    EXPECT_EQ(stars(), "*****");
    EXPECT_EQ(reasonsShown(), 0);
    submit();

    ASSERT_EQ(ratings().size(), 1U);
    EXPECT_EQ(ratings()[0].method(), http::Method::Post);
    EXPECT_EQ(ratings()[0].parameters, rating("5", ""));
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    // Acceptance hides the busy indicator and pops back to the order detail.
    EXPECT_EQ(harness.driver().topScreen(), detail);
}

TEST_P(AssessViewControllerTest, FewerStarsOfferTheReasonsAndSendTheTickedOnes) {
    struct Case {
        int stars;
        std::vector<int> taps;
        const char* sent;
    };
    // Ticked reasons are sent in ascending order joined by '|', so taps 8, 2, 7 send "2|7|8".
    // Tapping a reason twice unticks it, so taps 5, 7, 5 send "7".
    const Case cases[] = {
        {2, {}, ""},        {3, {1, 3}, "1|3"},  {1, {8}, "8"}, {4, {8, 2, 7}, "2|7|8"},
        {3, {6, 8}, "6|8"}, {2, {5, 7, 5}, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        harness.answer(edition().path, R"({"Code": 1})");
        open();
        tapStar(c.stars);
        // Tapping star n fills stars 1 to n: star 3 gives "***--".
        EXPECT_EQ(stars(), std::string(static_cast<std::size_t>(c.stars), '*') +
                               std::string(static_cast<std::size_t>(5 - c.stars), '-'));
        EXPECT_EQ(reasonsShown(), 8);
        for (int reason : c.taps) {
            tapReason(reason);
        }
        submit();
        EXPECT_EQ(ratings().back().parameters, rating(std::to_string(c.stars), c.sent));
        stack->popTo(detail, false);
        harness.driver().settle();
    }
}

TEST_P(AssessViewControllerTest, FiveStarsHideTheReasonsAndUntickThem) {
    harness.answer(edition().path, R"({"Code": 1})");
    open();
    tapStar(2);
    tapReason(1);
    tapReason(4);
    // Returning to five stars hides the reasons. Dropping below five again brings them back
    // unticked, so the earlier ticks 1 and 4 are not sent.
    tapStar(5);
    EXPECT_EQ(stars(), "*****");
    EXPECT_EQ(reasonsShown(), 0);

    tapStar(3);
    EXPECT_EQ(stars(), "***--");
    EXPECT_EQ(screen->reasonList(), "") << "the reasons come back unticked";
    tapStar(5);
    submit();
    EXPECT_EQ(ratings().back().parameters, rating("5", ""));
}

TEST_P(AssessViewControllerTest, ARefusalSaysWhyAndTheScreenStays) {
    // A refusal shows its Message as a toast. A missing Message or a body that is not JSON shows
    // the default text instead.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Code": 0, "Message": "请选择评价原因或填写留言"})", "请选择评价原因或填写留言"},
        {R"({"Code": 0, "Message": "该订单已评价"})", "该订单已评价"},
        {R"({"Code": 0})", "请求服务器失败"},
        {"not json", "请求服务器失败"},
    };
    for (const auto& [answer, toast] : cases) {
        SCOPED_TRACE(answer);
        harness.transport().enqueue(edition().path,
                                    http::ScriptedAnswer::respond(200, "text/html", answer));
        open();
        tapStar(1);
        submit();
        EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{toast});
        EXPECT_EQ(harness.driver().topScreen(), screen);
        EXPECT_EQ(screen->oScore(), 1) << "the rating stays as it was, to submit again";
        // Moving time on lets this case's toast go, so the next case's toast list holds only its
        // own.
        harness.driver().advance(4);
        reopen();
    }
}

TEST_P(AssessViewControllerTest, AFailedRatingIsShownAndCanBeSentAgain) {
    // The first rating fails with a timeout, which appears as an alert carrying the error's
    // description. The screen stays, and a second submit that is accepted pops back to the detail.
    harness.transport().enqueue(edition().path,
                                http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
    open();
    submit();
    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, "网络连接错误");
    EXPECT_EQ(alerts[0].message, http::Error(http::ErrorCode::TimedOut).description());
    ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    EXPECT_EQ(ratings().size(), 1U);
    EXPECT_EQ(harness.driver().topScreen(), screen);

    harness.answer(edition().path, R"({"Code": 1})");
    submit();
    EXPECT_EQ(ratings().size(), 2U);
    EXPECT_EQ(harness.driver().topScreen(), detail);
}

TEST_P(AssessViewControllerTest, ASecondSubmitWhileTheFirstIsUnderWaySendsNothing) {
    // OnDemand delivery holds answers until deliverAll, so the second submit happens while the
    // first is still under way.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(edition().path, R"({"Code": 0, "Message": "该订单已评价"})");
    open();
    submit();
    submit();
    EXPECT_EQ(ratings().size(), 1U);
    harness.transport().deliverAll();
    harness.driver().settle();
    EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"该订单已评价"});

    // Once the refusal has arrived, a new submit is sent again.
    harness.answer(edition().path, R"({"Code": 1})");
    submit();
    harness.transport().deliverAll();
    harness.driver().settle();
    EXPECT_EQ(ratings().size(), 2U);
    EXPECT_EQ(harness.driver().topScreen(), detail);
}

TEST_P(AssessViewControllerTest, AnAcceptedRatingAfterLeavingPopsNothingMore) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    // The user goes back before the acceptance arrives, and that late acceptance must not pop the
    // detail as well.
    harness.answer(edition().path, R"({"Code": 1})");
    open();
    submit();
    ASSERT_TRUE(harness.driver().back());
    harness.driver().settle();

    harness.transport().deliverAll();
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), detail);
}

TEST_P(AssessViewControllerTest, TheMessageIsSentAndItsFieldIsLiftedOverTheKeyboard) {
    harness.answer(edition().path, R"({"Code": 1})");
    open();
    // The placeholder field already sits above the keyboard, so focusing it leaves the view where
    // it was.
    double restingTop = screen->view()->frame().origin.y;
    ASSERT_TRUE(harness.driver().tap(Selector::byText("乘客留言")));
    EXPECT_EQ(screen->view()->frame().origin.y, restingTop) << "a field above the keyboard stays";
    ASSERT_TRUE(harness.driver().typeText("司机很好"));
    EXPECT_EQ(screen->assessText()->textColor(), ui::Color::black())
        << "the typed comment reads apart from the placeholder's grey";
    ASSERT_TRUE(harness.driver().pressReturn());
    EXPECT_FALSE(harness.driver().isKeyboardShown());

    tapStar(4);
    ASSERT_TRUE(harness.driver().tapView(*screen->assessText()));
    // After the star tap, focusing the field moves the view up to -150, and hiding the keyboard
    // leaves it at 60.
    EXPECT_EQ(screen->view()->frame().origin.y, -150);
    EXPECT_TRUE(harness.driver().isKeyboardShown());
    ASSERT_TRUE(harness.driver().typeText("，准时"));
    ASSERT_TRUE(harness.driver().hideKeyboard());
    EXPECT_EQ(screen->view()->frame().origin.y, 60);
    submit();
    // Both typed pieces are joined in the proposal.
    EXPECT_EQ(ratings().back().parameters, rating("4", "", "司机很好，准时"));
}

TEST_P(AssessViewControllerTest, ARatingWithoutOrderIdIsSentWithoutOne) {
    harness.answer(edition().path, R"({"Code": 0, "Message": "订单不存在"})");
    open(std::nullopt);
    submit();
    ASSERT_EQ(ratings().size(), 1U);
    // Without an order id, oId is left out of the parameters rather than sent empty.
    EXPECT_EQ(ratings()[0].parameters,
              (http::Parameters{{"oScore", "5"}, {"oItem", ""}, {"oProposal", ""}}));
    EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"订单不存在"});
}

// Every TEST_P runs once for each edition.
INSTANTIATE_TEST_SUITE_P(Editions, AssessViewControllerTest,
                         ::testing::Values(kEnterprise, kPersonal));

}  // namespace
