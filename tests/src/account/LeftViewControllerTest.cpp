/*
 * Tests the left side menu shown over the enterprise home. Opening the menu sends a session guard
 * request and then a statistics request keyed by the customer id, and the statistics answer fills
 * six labels. A failed or unreadable answer raises an alert and leaves the labels as they were,
 * and each row tap runs the guard before opening its screen as the container's content. SetUp
 * installs a known user and stored login record id before building the menu, so every request's
 * parameters can be checked. shown() reads the statistics cell back as one value, so each case
 * compares all six labels at once.
 */
#include "account/LeftViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SideMenuTest.h"
#include "account/AboutUsViewController.h"
#include "account/LeftHeadCell.h"
#include "account/LeftTwoViewCell.h"
#include "account/PersonInfoViewController.h"
#include "booking_enterprise/RootViewController.h"
#include "fees/BillingViewController.h"
#include "foundation/UserDefaults.h"
#include "orders/CurentstrokeViewController.h"
#include "places/ComManageViewController.h"
#include "places/OfflineMapViewController.h"

namespace {

// Path of the statistics request. Answers scripted for it are taken in order, one per request:
// TheLastAnswerToArriveWins queues two, and the second request receives the second.
constexpr const char* kStatisticsPath = "Customer/GetOrderStatisticById";

// The six labels of the statistics row, in the order of the outlets' names.
struct Shown {
    // Held as the exact strings the labels render, so formatting such as two decimal places is
    // part of each expectation.
    std::string VHM_COUNT, VH_COUNT, VHM_MONEY, VH_MONEY, VHM_CancelCount, VH_CancelCount;
    // The defaulted equality compares all six members in order, which lets a whole row be checked
    // with one EXPECT_EQ.
    bool operator==(const Shown&) const = default;
};

// gtest finds this overload by argument-dependent lookup and uses it when a comparison of Shown
// values fails, printing the labels in field order.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.VHM_COUNT << ", " << s.VH_COUNT << ", " << s.VHM_MONEY << ", " << s.VH_MONEY
        << ", " << s.VHM_CancelCount << ", " << s.VH_CancelCount << "}";
}

class LeftViewControllerTest : public account_test::SideMenuTest {
  protected:
    void SetUp() override {
        SideMenuTest::SetUp();
        // The id 7 becomes the request parameter cid "7", and the name and mobile fill the head
        // cell.
        auto user = std::make_shared<models::User>();
        user->C_ID = 7;
        user->C_NAME = "张伟";
        user->C_MOBILE = "13800000001";
        harness.delegate()->user = user;
        // Stored as text, this is sent as lrid "41" with every guard request; it is set before
        // start, so the first opening already finds it.
        foundation::UserDefaults::standard().setText("LR_ID", "41");
        leftMenu = account::LeftViewController::create();
        // The enterprise home becomes the content the tests later compare against home, with this
        // menu as the left panel.
        start(booking_enterprise::RootViewController::create(), leftMenu);
    }

    Shown shown() {
        // Index 1 of the table holds the statistics cell, the row that selectRow(1, 0) taps below.
        auto cell = cellAt<account::LeftTwoViewCell>(*leftMenu->tbview(), 1);
        if (!cell) {
            // An all-empty value matches no expectation, because every expected label is at least
            // "0", so a missing cell fails the comparison instead of passing quietly.
            return {};
        }
        return {cell->VHM_COUNT->text(),       cell->VH_COUNT->text(),
                cell->VHM_MONEY->text(),       cell->VH_MONEY->text(),
                cell->VHM_CancelCount->text(), cell->VH_CancelCount->text()};
    }

    std::shared_ptr<account::LeftViewController> leftMenu;
};

TEST_F(LeftViewControllerTest, OpeningRunsTheGuardThenAsksForTheStatisticsUnderAProgressIndicator) {
    // Counting first limits the checks to requests sent by this one opening.
    std::size_t before = sentSoFar();
    openMenu();

    // Exactly two requests, the guard before the statistics, and nothing else.
    ASSERT_EQ(sentSoFar(), before + 2);
    EXPECT_EQ(requestAt(before)->path, kGuardPath);
    EXPECT_EQ(requestAt(before)->parameters, (http::Parameters{{"lrid", "41"}}));
    EXPECT_EQ(requestAt(before + 1)->path, kStatisticsPath);
    EXPECT_EQ(requestAt(before + 1)->parameters, (http::Parameters{{"cid", "7"}}));

    // No answer yet: the indicator stays and every figure reads zero.
    EXPECT_TRUE(menuProgressShown());
    // Counts default to "0", and amounts to "0.00" with two decimals.
    EXPECT_EQ(shown(), (Shown{"0", "0", "0.00", "0.00", "0", "0"}));
    // Index 0 is the head cell, which shows the name and mobile set in SetUp.
    auto head = cellAt<account::LeftHeadCell>(*leftMenu->tbview(), 0);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->namelabel->text(), "张伟");
    EXPECT_EQ(head->telphoneLabel->text(), "13800000001");
}

// Worked example from the first case: VH_COUNT 12 lands in the VHM_COUNT label and VHM_COUNT 3 in
// the VH_COUNT label. VH_AMOUNT 1586.5 shows as "1586.50" in VHM_MONEY, while the cancel counts
// stay with their namesakes.
TEST_F(LeftViewControllerTest, AnswersFillTheStatisticsWithCountsAndAmountsCrossed) {
    struct Case {
        const char* answer;
        Shown expected;
    };
    const Case cases[] = {
        // The count and amount labels show the other series; the cancel counts their namesakes.
        {R"({"VH_COUNT": 12, "VHM_COUNT": 3, "VH_AMOUNT": 1586.5, "VHM_AMOUNT": 402.35,
             "VH_CancelCount": 2, "VHM_CancelCount": 1})",
         {"12", "3", "1586.50", "402.35", "1", "2"}},
        // Cents survive in sums beyond what a single-precision number keeps.
        {R"({"VH_AMOUNT": 1234567.89, "VHM_AMOUNT": "12.35"})",
         {"0", "0", "1234567.89", "12.35", "0", "0"}},
        // Missing, null and unusable values read zero.
        {R"({"VH_COUNT": 5, "VHM_COUNT": null, "VH_CancelCount": "x"})",
         {"5", "0", "0.00", "0.00", "0", "0"}},
        {R"({})", {"0", "0", "0.00", "0.00", "0", "0"}},
    };
    // Each case opens and then closes the menu, so every answer meets a request of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        harness.answer(kStatisticsPath, c.answer);
        openMenu();
        // Once the answer is in, the indicator is gone, even for the answers whose values were
        // unusable.
        EXPECT_FALSE(menuProgressShown());
        EXPECT_EQ(shown(), c.expected);
        // Missing, null or unusable values are read as zero without raising any alert.
        EXPECT_TRUE(harness.driver().alerts().empty());
        closeMenu();
    }
}

// The first answer sets known figures: VH_COUNT 12 goes to VHM_COUNT, VHM_COUNT 3 to VH_COUNT and
// VH_AMOUNT 9.5 to VHM_MONEY "9.50". Each failure that follows must leave exactly these figures.
TEST_F(LeftViewControllerTest, AFailedOrUnreadableAnswerShowsTheAlertAndKeepsTheFigures) {
    harness.answer(kStatisticsPath, R"({"VH_COUNT": 12, "VHM_COUNT": 3, "VH_AMOUNT": 9.5})");
    openMenu();
    const Shown before{"12", "3", "9.50", "0.00", "0", "0"};
    ASSERT_EQ(shown(), before);

    struct Case {
        std::function<void()> script;
        std::string message;
    };
    // A transport timeout shows that error's own description. A JSON array and an empty body both
    // show the fixed server-failure message.
    const Case cases[] = {
        {[&] { failNext(kStatisticsPath, http::ErrorCode::TimedOut); },
         http::Error(http::ErrorCode::TimedOut).description()},
        {[&] { harness.answer(kStatisticsPath, "[1, 2]"); }, "请求服务器失败"},
        {[&] {
             harness.transport().enqueue(
                 kStatisticsPath, http::ScriptedAnswer::respond(200, "application/json", ""));
         },
         "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        c.script();
        // Reopening sends a new statistics request, which picks up the failure just scripted.
        reopenMenu();
        EXPECT_FALSE(menuProgressShown());
        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "系统错误");
        EXPECT_EQ(alerts[0].message, c.message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
        // Dismissing the alert here keeps the count at one for the next case.
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(LeftViewControllerTest, TheLastAnswerToArriveWins) {
    // Requests now wait until delivered by id, so the order of answers can be chosen.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(kStatisticsPath, R"({"VH_COUNT": 1})");
    harness.answer(kStatisticsPath, R"({"VH_COUNT": 2})");
    std::size_t guardsBefore = harness.requestCount(kGuardPath);
    openMenu();
    // The reopening sends a second guard request and a second statistics request while the first
    // is still unanswered.
    reopenMenu();

    auto requests = harness.transport().requestsTo(kStatisticsPath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(harness.requestCount(kGuardPath), guardsBefore + 2);
    // The newer request is delivered first: its VH_COUNT 2 shows in the VHM_COUNT label.
    ASSERT_TRUE(harness.transport().deliver(requests[1].id));
    harness.driver().settle();
    EXPECT_EQ(shown().VHM_COUNT, "2");
    // The older answer arrives later and overwrites the figure with 1, so arrival order decides,
    // not request order.
    ASSERT_TRUE(harness.transport().deliver(requests[0].id));
    harness.driver().settle();
    EXPECT_EQ(shown().VHM_COUNT, "1");
    EXPECT_FALSE(menuProgressShown());
}

TEST_F(LeftViewControllerTest, EveryTapRunsTheGuardFirstAndOpensTheRowsScreenAsContent) {
    using IsExpected = std::function<bool(const std::shared_ptr<ui::ViewController>&)>;
    // The null pointer argument only carries a screen type. The returned predicate holds when
    // dynamic_pointer_cast to that type succeeds.
    auto is = [](auto* tag) -> IsExpected {
        using Screen = std::remove_pointer_t<decltype(tag)>;
        return
            [](const auto& screen) { return std::dynamic_pointer_cast<Screen>(screen) != nullptr; };
    };
    struct Case {
        int section;
        int row;
        IsExpected opens;
    };
    // Section 0 row 0 is the head cell and section 2 holds the five menu rows, in display order.
    const Case cases[] = {
        {0, 0, is(static_cast<account::PersonInfoViewController*>(nullptr))},
        {2, 0, is(static_cast<orders::CurentstrokeViewController*>(nullptr))},
        {2, 1, is(static_cast<places::ComManageViewController*>(nullptr))},
        {2, 2, is(static_cast<fees::BillingViewController*>(nullptr))},
        {2, 3, is(static_cast<account::AboutUsViewController*>(nullptr))},
        {2, 4, is(static_cast<places::OfflineMapViewController*>(nullptr))},
    };
    // The order list loads its first page as it appears; the busy indicator would cover it.
    harness.answer("Order/GetCurrentStroke", R"({"iTotalRecords":0,"aaData":[]})");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.row);
        // The progress indicator covers the menu until the statistics have answered.
        harness.answer(kStatisticsPath, "{}");
        harness.answer("Order/GetAddressList", R"({"aaData": []})");  // the management list
        openMenu();
        // Counted after the opening, so the first request recorded here must be the tap's own
        // guard.
        std::size_t before = sentSoFar();
        ASSERT_TRUE(harness.driver().selectRow(c.section, c.row, leftMenu->tbview().get()));
        // At least one request, since the opened screen may send loads of its own after the guard.
        ASSERT_GT(sentSoFar(), before);
        EXPECT_EQ(requestAt(before)->path, kGuardPath);
        EXPECT_EQ(requestAt(before)->parameter("lrid"), "41");
        EXPECT_FALSE(container->isMenuVisible());
        EXPECT_NE(container->contentViewController(), home);
        EXPECT_TRUE(c.opens(contentRoot()));
        // Going back restores the home as content, so the next case starts from the same state.
        ASSERT_TRUE(harness.driver().back());
        EXPECT_EQ(container->contentViewController(), home);
    }
}

// Section 1 row 0 is the statistics row: one guard request is sent, the menu stays open and the
// content is unchanged.
TEST_F(LeftViewControllerTest, TheStatisticsRowRunsTheGuardAndNothingElse) {
    harness.answer(kStatisticsPath, "{}");
    openMenu();
    std::size_t before = sentSoFar();
    ASSERT_TRUE(harness.driver().selectRow(1, 0, leftMenu->tbview().get()));
    ASSERT_EQ(sentSoFar(), before + 1);
    EXPECT_EQ(requestAt(before)->path, kGuardPath);
    EXPECT_TRUE(container->isMenuVisible());
    EXPECT_EQ(container->contentViewController(), home);
}

// Besides the name, the mobile and the five row titles, "12" must be visible: VH_COUNT is shown in
// a label of the statistics row.
TEST_F(LeftViewControllerTest, ShowsTheCustomerAndTheFiveRows) {
    harness.answer(kStatisticsPath, R"({"VH_COUNT": 12})");
    openMenu();
    for (const char* text : {"张伟", "13800000001", "我的行程", "常用管理", "计费规则", "关于我们",
                             "离线地图", "12"}) {
        EXPECT_TRUE(harness.driver().isTextVisible(text)) << text;
    }
}

}  // namespace
