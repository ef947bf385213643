/*
 * Tests the coupon chooser for one order. It pages coupons from one service path by oId, shows
 * each with its face value and state, and hands a tapped coupon to its delegate before popping
 * back to the opener. The open helper queues the first page and sets the delegate and order id
 * before the push, since the first request goes out as the chooser loads. Chosen records each
 * delegate call as its four texts. The tests check paging parameters and the footer's end state,
 * the result of a tap, repeated taps during the pop, absent fields, the case with no delegate, and
 * failed or unreadable answers.
 */
#include "wallet/ChooiceDisCountController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/RefreshFooter.h"

namespace {

using wallet::ChooiceDisCountController;

constexpr const char* kPath = "PersonalOrder/GetPreferentialVolumeByOId";

// A page of `count` coupons numbered from `first`, of `total` in all.
std::string page(int first, int count, int total) {
    // Ids, face values and the condition are all built as strings, and state "2" shows as unused.
    // For example, page(11, 2, 12) gives ids 11 and 12, face values "11.00" and "12.00", and
    // iTotalRecords 12.
    auto coupons = nlohmann::json::array();
    for (int id = first; id < first + count; ++id) {
        coupons.push_back({{"PVD_ID", std::to_string(id)},
                           {"PVD_FACEVALUE", std::to_string(id) + ".00"},
                           {"PVD_STATE", "2"},
                           {"PV_PRESENTATION", "券" + std::to_string(id)},
                           {"PV_CONDITIONAMOUNT", "50"}});
    }
    return nlohmann::json{{"iTotalRecords", total}, {"aaData", coupons}}.dump();
}

// Records what the chooser hands back.
struct Chosen : wallet::ChooiceDisCountControllerDelegate {
    // The four texts arrive as face value, presentation, coupon id and condition amount, the order
    // the tap tests compare against.
    void loadReturnText_AndDisCountType_AndDisCountPVD_ID_andConditon(
        const models::Text& faceValue, const models::Text& presentation,
        const models::Text& couponId, const models::Text& conditionAmount) override {
        calls.push_back({faceValue, presentation, couponId, conditionAmount});
    }
    std::vector<std::vector<models::Text>> calls;
};

class ChooiceDisCountControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        opener = ui::ViewController::create();
        stack = ui::NavigationController::create(opener);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
    }

    void open(const std::string& firstPage, bool withDelegate = true) {
        // The page is queued for the path before the controller exists, so the request sent on
        // load finds it.
        harness.answer(kPath, firstPage);
        chooser = ChooiceDisCountController::create();
        if (withDelegate) {
            chooser->delegate = chosen;
        }
        // The order id is sent as the string parameter oId "5011".
        chooser->oid = 5011;
        stack->push(chooser, true);
        harness.driver().settle();
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> opener;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<ChooiceDisCountController> chooser;
    std::shared_ptr<Chosen> chosen = std::make_shared<Chosen>();
};

TEST_F(ChooiceDisCountControllerTest, ListsTheOrdersCouponsPageByPage) {
    open(page(1, 10, 12));
    EXPECT_EQ(chooser->navigationItem()->title(), "优惠券");
    // The first page asks from offset 0 for 10 coupons.
    EXPECT_EQ(
        harness.lastParameters(kPath),
        (http::Parameters{{"oId", "5011"}, {"iDisplayStart", "0"}, {"iDisplayLength", "10"}}));
    EXPECT_TRUE(harness.driver().isTextVisible("¥1\\.00"));
    EXPECT_TRUE(harness.driver().isTextVisible("券1\\(未使用\\)"));

    // Scrolling to the end asks for offset 10. With 10 + 2 equal to the total of 12, the footer
    // reaches NoMoreData and a further scroll sends nothing.
    harness.answer(kPath, page(11, 2, 12));
    ASSERT_TRUE(harness.driver().scrollToEnd(chooser->tbview().get()));
    EXPECT_EQ(
        harness.lastParameters(kPath),
        (http::Parameters{{"oId", "5011"}, {"iDisplayStart", "10"}, {"iDisplayLength", "10"}}));
    EXPECT_EQ(chooser->dataArray().size(), 12U);
    EXPECT_EQ(chooser->tbview()->refreshFooter()->state(), ui::RefreshFooter::State::NoMoreData);
    harness.driver().scrollToEnd(chooser->tbview().get());
    EXPECT_EQ(harness.requestCount(kPath), 2U) << "every coupon is listed";
}

TEST_F(ChooiceDisCountControllerTest, ATappedCouponIsHandedBackAndTheChooserCloses) {
    open(page(1, 3, 3));
    // Row 1 holds the second coupon, so "2.00", its presentation, id "2" and condition "50" are
    // handed back, and the chooser pops to the opener.
    ASSERT_TRUE(harness.driver().selectRow(0, 1, chooser->tbview().get()));
    harness.driver().settle();

    ASSERT_EQ(chosen->calls.size(), 1U);
    EXPECT_EQ(chosen->calls[0], (std::vector<models::Text>{"2.00", "券2", "2", "50"}));
    EXPECT_EQ(harness.driver().topScreen(), opener);
}

TEST_F(ChooiceDisCountControllerTest, ASecondTapDuringThePopChoosesNothingMore) {
    open(page(1, 3, 3));
    // Calling the table delegate directly skips the driver's settling, so all three selections
    // arrive while the first pop is still running. Only the first one, row 1 with id "2", reaches
    // the delegate.
    auto table = chooser->tbview();
    auto rows = table->delegate();
    ASSERT_TRUE(rows);
    // The taps come before the pop's animation has ended.
    rows->didSelectRow(*table, {0, 1});
    rows->didSelectRow(*table, {0, 2});
    rows->didSelectRow(*table, {0, 1});
    harness.driver().settle();

    ASSERT_EQ(chosen->calls.size(), 1U);
    EXPECT_EQ(chosen->calls[0][2], "2");
    EXPECT_EQ(harness.driver().topScreen(), opener);
}

TEST_F(ChooiceDisCountControllerTest, ACouponWithoutAConditionIsHandedBackWithItAbsent) {
    // Numeric PVD_ID and PVD_FACEVALUE come back as the texts "8" and "15". The missing
    // presentation and condition come back as nullopt, not as empty text.
    open(R"({"iTotalRecords": 1, "aaData": [{"PVD_ID": 8, "PVD_FACEVALUE": 15}]})");
    ASSERT_TRUE(harness.driver().selectRow(0, 0, chooser->tbview().get()));
    harness.driver().settle();
    ASSERT_EQ(chosen->calls.size(), 1U);
    EXPECT_EQ(chosen->calls[0], (std::vector<models::Text>{"15", std::nullopt, "8", std::nullopt}));
}

TEST_F(ChooiceDisCountControllerTest, BackOrATapWithoutADelegateChoosesNothing) {
    // Without a delegate, a tap leaves the chooser on top. Back pops it and no call is recorded.
    open(page(1, 3, 3), false);
    ASSERT_TRUE(harness.driver().selectRow(0, 0, chooser->tbview().get()));
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), chooser) << "nobody to hand the coupon to";

    ASSERT_TRUE(harness.driver().back());
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), opener);
    EXPECT_TRUE(chosen->calls.empty());
}

TEST_F(ChooiceDisCountControllerTest, AFailedPageIsToldAndAnUnreadableOneListsNothing) {
    // No open helper here: no oId is set, so the parameters leave that key out, and the timeout's
    // message becomes the alert's message.
    harness.transport().enqueue(
        kPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut, "超时")));
    chooser = ChooiceDisCountController::create();
    stack->push(chooser, true);
    harness.driver().settle();

    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, "系统错误");
    EXPECT_EQ(alerts[0].message, "超时");
    EXPECT_EQ(harness.lastParameters(kPath),
              (http::Parameters{{"iDisplayStart", "0"}, {"iDisplayLength", "10"}}))
        << "an order without an id leaves its key out";

    ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    harness.driver().settle();
    // Each pass pops to the opener without animation and opens a fresh chooser. A Code/Message
    // object and a bare array both give an empty list and no alert.
    for (const char* answer : {R"({"Code": 0, "Message": "订单不存在"})", "[1]"}) {
        SCOPED_TRACE(answer);
        stack->popToRoot(false);
        open(answer);
        EXPECT_TRUE(chooser->dataArray().empty());
        EXPECT_TRUE(harness.driver().alerts().empty());
    }
}

}  // namespace
