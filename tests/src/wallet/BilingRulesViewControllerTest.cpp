/*
 * Tests the screen that lists charge-and-gift rules fetched from one service path. Each test
 * queues a scripted answer for that path, pushes the controller onto a navigation stack over a
 * plain screen, settles, and then reads the table cells and any alerts. The fixture rebuilds the
 * stack for every test, and open must run before rows because rows reads the controller that open
 * creates. The cases cover rule order with mixed number and string amounts, empty or unreadable
 * answers, and a failed request followed by a fresh request on the next opening.
 */
#include "wallet/BilingRulesViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "wallet/BilingRulesTableViewCell.h"

namespace {

using wallet::BilingRulesViewController;

class BilingRulesViewControllerTest : public ::testing::Test {
  protected:
    // The plain controller under the stack is kept so tests can check that back returns to it.
    void SetUp() override {
        harness.launch();
        below = ui::ViewController::create();
        stack = ui::NavigationController::create(below);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
    }
    // The answer is enqueued before create and push because the request goes out as the pushed
    // screen loads. Pushing without animation and settling once leaves the stack in its final
    // state before any check.
    void open(http::ScriptedAnswer answer) {
        harness.transport().enqueue(BilingRulesViewController::kPath, std::move(answer));
        rules = BilingRulesViewController::create();
        stack->push(rules, false);
        harness.driver().settle();
    }
    // The rows as they show, left and right.
    std::vector<std::pair<std::string, std::string>> rows() {
        std::vector<std::pair<std::string, std::string>> shown;
        auto& table = *rules->tableView();
        // Only section 0 is read.
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            // Cells of another type are skipped rather than failing here, so a mismatch shows up
            // as a shorter list in the comparison.
            auto cell = std::dynamic_pointer_cast<wallet::BilingRulesTableViewCell>(
                table.cellForRow({0, row}));
            if (cell) {
                shown.emplace_back(cell->chargeMoney->text(), cell->devoteMoney->text());
            }
        }
        return shown;
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> below;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<BilingRulesViewController> rules;
};

TEST_F(BilingRulesViewControllerTest, TheRulesShowInTheServicesOrderAsItWritesThem) {
    // The rules are sorted neither by PRS_ID nor by amount, and the amounts mix numbers and
    // strings. The rows must still keep the answer's order and each value as written, so "100.50"
    // keeps its trailing zero and 10.5 shows as "10.5".
    open(http::ScriptedAnswer::json(
        R"([{"PRS_ID":3,"PRS_GIFTAMOUNT":1000,"PRS_WHETHERTOGIVEAWAY":"150"},
            {"PRS_ID":1,"PRS_GIFTAMOUNT":"100.50","PRS_WHETHERTOGIVEAWAY":10.5},
            {"PRS_ID":2,"PRS_GIFTAMOUNT":500,"PRS_WHETHERTOGIVEAWAY":"60"}])"));
    EXPECT_EQ(rules->navigationItem()->title(), "充值赠送规则");
    // isTextVisible takes a pattern, so the parentheses in the captions are escaped.
    EXPECT_TRUE(harness.driver().isTextVisible("预存金额\\(元\\)"));
    EXPECT_TRUE(harness.driver().isTextVisible("赠送金额\\(元\\)"));
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(rows(), (Rows{{"1000", "150"}, {"100.50", "10.5"}, {"500", "60"}}));
    EXPECT_TRUE(harness.driver().isTextVisible("100\\.50"));
    // The screen sends exactly one request per opening, even after layout and settling.
    EXPECT_EQ(harness.requestCount(BilingRulesViewController::kPath), 1u);

    // The table reaches the bottom of the screen, so the last of many rules can be scrolled to.
    EXPECT_EQ(rules->tableView()->frame().maxY(), rules->view()->bounds().height());
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(stack->topViewController(), below);
}

TEST_F(BilingRulesViewControllerTest, NoRulesShowTheCaptionsAboveAnEmptyTable) {
    // The three answers are an empty array, an object in place of an array, and an array whose
    // items are not rule objects. Each must leave the table empty with no alert, and SCOPED_TRACE
    // labels any failure with its answer.
    for (const char* answer : {"[]", R"({"Code":1})", R"(["x", 3])"}) {
        SCOPED_TRACE(answer);
        open(http::ScriptedAnswer::json(answer));
        EXPECT_TRUE(harness.driver().isTextVisible("预存金额\\(元\\)"));
        EXPECT_TRUE(rows().empty());
        EXPECT_TRUE(harness.driver().alerts().empty());
        // Going back pops the screen, so the next pass pushes onto the plain screen again.
        ASSERT_TRUE(harness.driver().back());
    }
}

TEST_F(BilingRulesViewControllerTest, AFailedRequestSaysSoAndTheNextOpeningAsksAgain) {
    // A connection failure brings up one alert with a single button and leaves no rows.
    open(http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "提示");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(harness.driver().pressAlertButton("知道了"));
    ASSERT_TRUE(harness.driver().back());

    // After the alert is dismissed and the screen is popped, a fresh controller sends a second
    // request, so nothing from the failure is kept.
    open(http::ScriptedAnswer::json(
        R"([{"PRS_ID":1,"PRS_GIFTAMOUNT":100,"PRS_WHETHERTOGIVEAWAY":"10"}])"));
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(harness.requestCount(BilingRulesViewController::kPath), 2u);
}

}  // namespace
