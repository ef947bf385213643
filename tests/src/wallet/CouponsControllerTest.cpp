/*
 * Tests the coupon list, whose tabs page coupons from one service path by the person's id, a state
 * filter for the tab and a window of 10, with a pull-down header and a load-more footer. SetUp
 * puts a person with both ids on the app delegate. open queues one answer; openHeld switches the
 * transport to on-demand delivery so deliverInOrder can return answers in a chosen order. The
 * tests check request parameters, the footer and header states, the busy indicator and alerts.
 * They also check that stale or repeated answers never add rows twice across pulls, tab switches
 * and failures, and that a tab change also calls a guard path.
 */
#include "wallet/CouponsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/RefreshFooter.h"
#include "ui/RefreshHeader.h"

namespace {

using wallet::CouponsController;
using Footer = ui::RefreshFooter::State;

constexpr const char* kPath = CouponsController::kPath;
// A tab change must send one request to this path, which the tests count and whose parameters they
// read.
constexpr const char* kGuardPath = "Customer/WhetherQuit";

// A page of `count` coupons numbered from `first`, of `total` in all, in the state given.
std::string page(int first, int count, int total, const char* state = "2") {
    // Every coupon has face value 20 and the same dates; only the id, presentation and state
    // change. For example, page(50, 2, 2, "4") gives ids 50 and 51 in state "4".
    auto coupons = nlohmann::json::array();
    for (int id = first; id < first + count; ++id) {
        coupons.push_back({{"PVD_ID", id},
                           {"PVD_FACEVALUE", 20},
                           {"PVD_STATE", state},
                           {"PV_PRESENTATION", "券" + std::to_string(id)},
                           {"PV_INSTRUCTIONS", "个人用户"},
                           {"PVD_EFFECTIVESTARTINGTIME", "2025-01-01"},
                           {"PVD_ENDTIME", "2030-12-31"}});
    }
    return nlohmann::json{{"iTotalRecords", total}, {"aaData", coupons}}.dump();
}

// These are the parameters each list request must carry: the person's id set in SetUp, the tab's
// filter ("2" for unused, "3,4" for ended), the offset, and a fixed length of 10.
http::Parameters request(const char* state, int start) {
    return {{"puid", "31"},
            {"state", state},
            {"iDisplayStart", std::to_string(start)},
            {"iDisplayLength", "10"}};
}

std::vector<std::string> ids(const std::vector<models::CounctModel>& coupons) {
    std::vector<std::string> shown;
    for (const auto& coupon : coupons) {
        // A coupon without an id shows as "?" so it still takes its place in the compared list.
        shown.push_back(coupon.PVD_ID.value_or("?"));
    }
    return shown;
}

class CouponsControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        auto person = std::make_shared<models::UserModel>();
        // PU_ID is sent as puid on list requests, and lrId as lrid on the guard request.
        person->PU_ID = "31";
        person->lrId = "77";
        harness.delegate()->userPersonModel = person;
    }

    // Opens the list with its first answer queued.
    void open(const std::string& firstPage) {
        harness.answer(kPath, firstPage);
        show();
    }
    // Opens the list with answers for its next requests, in the order they will be sent; each
    // waits until the test delivers it.
    void openHeld(const std::vector<std::string>& answers) {
        // The reset drops earlier requests and answers, so indices from sent() start at 0 for this
        // opening.
        harness.transport().reset();
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        for (const auto& answer : answers) {
            // Answers are matched to requests in the order they are queued; each is held until
            // deliver names its request's id.
            harness.transport().enqueue(kPath, http::ScriptedAnswer::json(answer));
        }
        show();
    }
    void show() {
        list = CouponsController::create();
        // Each call makes a new stack the window's root, so the previous list is replaced.
        harness.driver().window().setRootViewController(ui::NavigationController::create(list));
        harness.driver().settle();
    }
    void chooseTab(int index) {
        // Setting the index alone does not fire the control's action, so ValueChanged is sent the
        // way a tap would send it.
        list->segCtrl()->setSelectedSegmentIndex(index);
        list->segCtrl()->sendActions(ui::ControlEvent::ValueChanged);
    }
    // Delivers the answers of the list's requests in the order given (indices in sending order).
    void deliverInOrder(const std::vector<std::size_t>& order) {
        // Indices count the list path's requests in the order sent. Each is delivered by its id
        // with no settling in between, so the answers land back to back before the single settle.
        auto requests = sent();
        for (std::size_t index : order) {
            ASSERT_LT(index, requests.size());
            ASSERT_TRUE(harness.transport().deliver(requests[index].id));
        }
        harness.driver().settle();
    }

    ui::TableView* table() { return list->tbview().get(); }
    Footer footer() { return table()->refreshFooter()->state(); }
    std::vector<http::RecordedRequest> sent() { return harness.transport().requestsTo(kPath); }

    testsupport::AppHarness harness;
    std::shared_ptr<CouponsController> list;
};

TEST_F(CouponsControllerTest, PagesFollowTheCouponsHeldUntilTheTotal) {
    struct Case {
        int total;
        std::vector<int> starts;
    };
    // A total of 25 needs offsets 0, 10 and 20. Totals of 10 and 3 need only offset 0, because the
    // first page already reaches the total.
    const Case cases[] = {{25, {0, 10, 20}}, {10, {0}}, {3, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        std::size_t before = harness.requestCount(kPath);
        open(page(1, std::min(10, c.total), c.total));
        EXPECT_EQ(list->navigationItem()->title(), "优惠券");
        EXPECT_EQ(list->segCtrl()->selectedSegmentIndex(), CouponsController::Unused);
        // The footer must be idle before each further page. The last page holds min(10, total -
        // start) coupons, for example 5 for a total of 25 at start 20.
        for (int start = 10; start < c.total; start += 10) {
            ASSERT_EQ(footer(), Footer::Idle);
            harness.answer(kPath, page(start + 1, std::min(10, c.total - start), c.total));
            ASSERT_TRUE(harness.driver().scrollToEnd(table()));
        }
        EXPECT_EQ(list->dataArray().size(), static_cast<std::size_t>(c.total));
        EXPECT_EQ(footer(), Footer::NoMoreData);
        // This extra scroll must send nothing, which the count below confirms.
        harness.driver().scrollToEnd(table());

        auto requests = sent();
        // before counts the requests of earlier cases, so each case checks only its own.
        ASSERT_EQ(requests.size() - before, c.starts.size()) << "no request after the last page";
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            EXPECT_EQ(requests[before + i].parameters, request("2", c.starts[i]));
        }
    }
}

TEST_F(CouponsControllerTest, AnEmptyOrUnreadableFirstPageEndsTheTabWithoutAMessage) {
    // The answers are an empty page, a bad total with a non-array aaData, a Code/Message object,
    // and a bare array. Each must end the tab with no rows, no alert and no busy indicator.
    for (const char* answer : {R"({"iTotalRecords": 0, "aaData": []})",
                               R"({"iTotalRecords": "x", "aaData": {"PVD_ID": 1}})",
                               R"({"Code": 0, "Message": "用户不存在"})", "[1, 2]"}) {
        SCOPED_TRACE(answer);
        open(answer);
        EXPECT_TRUE(list->dataArray().empty());
        EXPECT_EQ(footer(), Footer::NoMoreData);
        EXPECT_TRUE(harness.driver().alerts().empty());
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    }
}

TEST_F(CouponsControllerTest, APullDuringTheFirstLoadShowsEachCouponOnce) {
    // Both orders in which the two first pages may come back.
    for (bool newerFirst : {true, false}) {
        SCOPED_TRACE(newerFirst ? "newer answer first" : "older answer first");
        openHeld({page(1, 10, 12), page(1, 10, 12)});
        // The pull starts while the first request is still held, so two requests for offset 0 are
        // pending.
        table()->refreshHeader()->beginRefreshing();
        auto requests = sent();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].parameters, request("2", 0));
        // In either order the list holds ids 1 to 10 once, not twenty rows. With a total of 12 the
        // footer stays idle, and the header and the busy indicator both stop.
        deliverInOrder(newerFirst ? std::vector<std::size_t>{1, 0}
                                  : std::vector<std::size_t>{0, 1});

        EXPECT_EQ(ids(list->dataArray()),
                  (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        EXPECT_EQ(footer(), Footer::Idle);
        EXPECT_FALSE(table()->refreshHeader()->isRefreshing());
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    }
}

TEST_F(CouponsControllerTest, TabSwitchesWhileLoadingShowEachCouponOnceWithTheShownTabsFooter) {
    struct Case {
        const char* name;
        std::vector<std::size_t> order;
    };
    // Sent in this order: the unused tab's first page, the ended tab's, the unused tab's again.
    const Case cases[] = {{"in the order sent", {0, 1, 2}},
                          {"newest first", {2, 1, 0}},
                          {"the tab left last", {2, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ended tab's page would end the footer; the unused tab has more to load.
        openHeld({page(1, 10, 12), page(50, 2, 2, "4"), page(1, 10, 12)});
        // The busy indicator covers the tabs while a page loads: the changes come as the control
        // sends them.
        chooseTab(CouponsController::Ended);
        // The answers were queued as the unused first page, the ended page with a total of 2, and
        // the unused page again, matching the order of the three requests.
        chooseTab(CouponsController::Unused);
        auto requests = sent();
        ASSERT_EQ(requests.size(), 3u);
        // The ended tab filters on "3,4", and returning to unused asks for offset 0 again.
        EXPECT_EQ(requests[1].parameters, request("3,4", 0));
        EXPECT_EQ(requests[2].parameters, request("2", 0));
        // In every delivery order only the shown unused tab's 10 coupons remain and its footer is
        // idle. Neither the ended tab's answer nor the older unused answer adds rows or ends the
        // footer.
        deliverInOrder(c.order);

        EXPECT_EQ(list->dataArray().size(), 10u);
        EXPECT_EQ(table()->numberOfRows(0), 10);
        EXPECT_EQ(footer(), Footer::Idle);
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    }
}

TEST_F(CouponsControllerTest, ATabChangeRunsTheGuardAndLoadsThatTabAfresh) {
    open(page(1, 10, 12));
    std::size_t guards = harness.requestCount(kGuardPath);
    // The ended tab's answer is queued before its title is tapped, since the tap sends the request
    // at once.
    harness.answer(kPath, page(13, 3, 3, "4"));
    ASSERT_TRUE(harness.driver().tapText("已过期"));
    EXPECT_EQ(harness.requestCount(kGuardPath), guards + 1);
    EXPECT_EQ(harness.lastParameters(kGuardPath), (http::Parameters{{"lrid", "77"}}));
    EXPECT_EQ(harness.lastParameters(kPath), request("3,4", 0));
    EXPECT_TRUE(harness.driver().isTextVisible("券13\\(已过期\\)"));
    EXPECT_EQ(footer(), Footer::NoMoreData);
    EXPECT_EQ(list->dataArray().size(), 10u) << "the unused coupons wait until their tab is chosen";

    // Back on the first tab, its coupons come again from the first page.
    harness.answer(kPath, page(1, 10, 12));
    ASSERT_TRUE(harness.driver().tapText("未使用"));
    EXPECT_EQ(harness.lastParameters(kPath), request("2", 0));
    EXPECT_EQ(list->dataArray().size(), 10u);
    EXPECT_EQ(footer(), Footer::Idle);
    EXPECT_TRUE(harness.driver().isTextVisible("券1\\(未使用\\)"));

    // A pull on a tab that reached its end loads it again from its first page.
    harness.answer(kPath, page(13, 3, 3, "4"));
    // The first answer queued serves the tab change and the second serves the pull, so endData
    // holds 3 coupons, not 6.
    ASSERT_TRUE(harness.driver().tapText("已过期"));
    harness.answer(kPath, page(13, 3, 3, "4"));
    ASSERT_TRUE(harness.driver().pullToRefresh(table()));
    EXPECT_EQ(harness.lastParameters(kPath), request("3,4", 0));
    EXPECT_EQ(list->endData().size(), 3u);
    EXPECT_EQ(footer(), Footer::NoMoreData);
}

TEST_F(CouponsControllerTest, AFailedPageBringsHeaderAndFooterToRestSoThePersonCanRetry) {
    // The page that fails: the next one, at the end of the list, or the first one of a pull
    // (which has emptied the list already).
    for (bool pull : {false, true}) {
        SCOPED_TRACE(pull ? "a pull-down" : "the next page");
        open(page(1, 10, 30));
        auto load = [&] {
            return pull ? harness.driver().pullToRefresh(table())
                        : harness.driver().scrollToEnd(table());
        };
        // The failing answer is queued after the first page has been handled, so it serves the
        // load that follows.
        harness.transport().enqueue(
            kPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut, "超时")));
        ASSERT_TRUE(load());
        // A pull empties the list before its request goes out, so a failed pull leaves 0 rows,
        // while a failed next page keeps the 10 already shown.
        EXPECT_EQ(list->dataArray().size(), pull ? 0u : 10u);

        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "系统错误");
        EXPECT_EQ(alerts[0].message, "超时");
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"确定"}));
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
        EXPECT_EQ(footer(), Footer::Idle);
        EXPECT_FALSE(table()->refreshHeader()->isRefreshing());
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());

        // The person tries again the same way, from where the list now ends.
        std::size_t held = list->dataArray().size();
        // The retry starts from the count now held: offset 10 after a failed next page, offset 0
        // after a failed pull. Either way it adds 10 coupons.
        harness.answer(kPath, page(static_cast<int>(held) + 1, 10, 30));
        ASSERT_TRUE(load());
        EXPECT_EQ(harness.lastParameters(kPath), request("2", static_cast<int>(held)));
        EXPECT_EQ(list->dataArray().size(), held + 10);
    }
}

TEST_F(CouponsControllerTest, AFailedFirstPageLeavesTheFooterReadyToLoad) {
    // Here show is called directly with only a failure queued. Once the alert is dismissed, the
    // footer is idle with its tap-to-load text, and a tap on that text asks for offset 0 again.
    harness.transport().enqueue(kPath,
                                http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
    show();
    ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    EXPECT_EQ(footer(), Footer::Idle);
    EXPECT_TRUE(harness.driver().isTextVisible("点击加载更多"));

    harness.answer(kPath, page(1, 2, 2));
    ASSERT_TRUE(harness.driver().tapText("点击加载更多"));
    EXPECT_EQ(harness.lastParameters(kPath), request("2", 0));
    EXPECT_EQ(list->dataArray().size(), 2u);
}

}  // namespace
