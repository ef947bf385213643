#include "booking_enterprise/UseCarReasonViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "OrderFormTest.h"
#include "net/ZOTAHttp.h"
#include "orders/OrderSuccessViewController.h"

// The reason step: the reason and remark it posts, and what it opens.
namespace {

using namespace booking_enterprise_test;

constexpr const char* kPosted = R"({"Code": 1, "Message": "下单成功", "O_ID": 1001})";

class UseCarReasonViewControllerTest : public OrderFormTest {
  protected:
    void openReason() {
        harness.delegate()->user = enterpriseUser(false);
        home = ui::NavigationController::create(ui::ViewController::create());
        driver().window().setRootViewController(home);
        driver().settle();
        reason = booking_enterprise::UseCarReasonViewController::create();
        reason->messdic = {{"VL_ID", "1"}, {"CT_ID", "1"}, {"O_SERVICETYPE", "1"}};
        reason->handedOn.O_SERVICETYPE = "1";
        reason->handedOn.O_Amount = "35.60";
        home->push(reason, true);
        driver().settle();
    }

    void typeRemark(const std::string& text) {
        ASSERT_TRUE(driver().tapView(*reason->otherResonText()));
        driver().typeText(text);
    }

    // Ends editing as a tap on the background does: the grey just above "提交", which the
    // grown text view does not cover.
    // A touch outside the remark ends its editing; the keyboard covers the bottom of the window,
    // so the touch lands on bare background above it.
    void tapBackground() {
        auto& window = driver().window();
        auto inWindow = reason->view()->convertToWindow(ui::Point{5, 5});
        window.touchDown(inWindow);
        window.touchUp(inWindow);
        driver().settle();
        EXPECT_FALSE(driver().isKeyboardShown());
    }

    std::pair<std::string, std::string> posted() const {
        return {sent(kPostPath, "O_CAUSES"), sent(kPostPath, "O_USERREMARK")};
    }

    // After a failed post: the alert, then the step as it was, whose "提交" posts again (once
    // per tap) with the reason chosen before; `before` counts the posts before the failed one.
    void expectSubmittableAgain(std::size_t before) {
        ASSERT_EQ(driver().alerts().size(), 1u);
        EXPECT_EQ(driver().alerts()[0].title, "网络连接错误");
        ASSERT_TRUE(driver().pressAlertButton("确定"));
        EXPECT_EQ(home->topViewController(), reason);
        EXPECT_TRUE(reason->nextbutn()->isEnabled());

        harness.answer(kPostPath, kPosted);
        ASSERT_TRUE(driver().tapText("提交"));
        reason->postClick();
        EXPECT_EQ(harness.requestCount(kPostPath), before + 2);
        EXPECT_EQ(posted(), (std::pair<std::string, std::string>{"拜访客户", ""}));
        deliver();
        EXPECT_TRUE(std::dynamic_pointer_cast<orders::OrderSuccessViewController>(
            home->topViewController()));
        EXPECT_FALSE(reason->nextbutn()->isEnabled());
    }

    std::shared_ptr<booking_enterprise::UseCarReasonViewController> reason;
};

TEST_F(UseCarReasonViewControllerTest, TheReasonAndRemarkFollowWhatThePersonDidLast) {
    using Pair = std::pair<std::string, std::string>;
    struct Case {
        const char* name;
        std::function<void()> act;
        Pair expected;
    };
    const Case cases[] = {
        {"nothing", [] {}, {"", ""}},
        {"a tile", [this] { driver().tapText("拜访客户"); }, {"拜访客户", ""}},
        {"a tile, then a typed text",
         [this] {
             driver().tapText("出差");
             typeRemark("abc");
             tapBackground();
         },
         {"", "abc"}},
        {"a typed text, then a tile",
         [this] {
             typeRemark("abc");
             tapBackground();
             driver().tapText("加班");
         },
         {"加班", ""}},
        {"an edit without typing",
         [this] {
             typeRemark("");
             tapBackground();
         },
         {"", "其它事由"}},
        // The submit button ends the editing first: the text being written is not lost.
        {"typing, then submit at once", [this] { typeRemark("去机场"); }, {"", "去机场"}},
        // The return key ends the editing before its line break goes in: what was kept as the
        // remark then differs from the text shown, which the rule posts as the reason.
        {"typing, then the return key",
         [this] {
             typeRemark("abc");
             ASSERT_TRUE(driver().pressReturn());
             EXPECT_FALSE(driver().isKeyboardShown());
             EXPECT_EQ(reason->otherResonText()->text(), "abc\n");
         },
         {"abc", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openReason();
        c.act();
        harness.answer(kPostPath, kPosted);
        // The dispatch screen that follows closes its dialog on this answer, so the dialog does
        // not cover the next round's screen.
        harness.answer("Order/GetOrderWaiting", R"({"operateResult": {"Code": 2}})");
        reason->postClick();
        EXPECT_EQ(posted(), c.expected);
        deliver();
        harness.transport().deliverAll();
        driver().settle();
    }
}

TEST_F(UseCarReasonViewControllerTest, TheOrderGoesOutOnceWithTheCustomerAndOpensItsDispatch) {
    openReason();
    driver().tapText("公务外出");
    harness.answer(kPostPath, kPosted);
    ASSERT_TRUE(driver().tapText("提交"));
    EXPECT_TRUE(driver().isBusyIndicatorShown());
    EXPECT_FALSE(reason->nextbutn()->isEnabled());
    reason->postClick();
    EXPECT_EQ(harness.requestCount(kPostPath), 1u);
    EXPECT_EQ(harness.lastParameters(kPostPath), (http::Parameters{{"VL_ID", "1"},
                                                                   {"CT_ID", "1"},
                                                                   {"O_SERVICETYPE", "1"},
                                                                   {"B_ID", "1"},
                                                                   {"C_ID", "1"},
                                                                   {"O_CAUSES", "公务外出"},
                                                                   {"O_USERREMARK", ""}}));
    deliver();
    auto dispatch =
        std::dynamic_pointer_cast<orders::OrderSuccessViewController>(home->topViewController());
    ASSERT_TRUE(dispatch);
    EXPECT_EQ(dispatch->O_ID, 1001);  // the number itself, as the answer gave it
    EXPECT_EQ(dispatch->O_SERVICETYPE, "1");
    EXPECT_EQ(dispatch->O_Amount, "35.60");
    EXPECT_FALSE(dispatch->BaseFee);  // not handed on here: it stays absent
}

TEST_F(UseCarReasonViewControllerTest, AnAnswerWithoutAnOrderIdKeepsTheScreenAndTellsWhy) {
    struct Case {
        const char* answer;
        const char* toast;
    };
    const Case cases[] = {
        {R"({"Code": 0, "Message": "缺少参数"})", "缺少参数"},
        {R"({"Code": 1, "O_ID": null})", "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        openReason();
        harness.answer(kPostPath, c.answer);
        reason->postClick();
        deliver();
        EXPECT_EQ(home->topViewController(), reason);
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        // Nothing was created: the person may submit again.
        EXPECT_TRUE(reason->nextbutn()->isEnabled());
        driver().advance(5);
    }
}

// The service down or a timeout created nothing: the step stays as it was, with its reason, and
// "提交" posts again, once per tap. `fail` taps "提交" and lets the post fail.
TEST_F(UseCarReasonViewControllerTest, AFailedPostLeavesTheStepToSubmitAgain) {
    openReason();
    auto before = harness.requestCount(kPostPath);
    driver().tapText("拜访客户");
    harness.transport().enqueue(
        kPostPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    ASSERT_TRUE(driver().tapText("提交"));
    deliver();
    expectSubmittableAgain(before);
}

TEST_F(UseCarReasonViewControllerTest, APostLeftUnansweredLeavesTheStepToSubmitAgain) {
    openReason();
    auto before = harness.requestCount(kPostPath);
    driver().tapText("拜访客户");
    // Nothing is queued: the service never answers, and the post times out.
    ASSERT_TRUE(driver().tapText("提交"));
    driver().advance(net::ZOTAHttp::kTimeoutSeconds + 1);
    expectSubmittableAgain(before);
}

}  // namespace
