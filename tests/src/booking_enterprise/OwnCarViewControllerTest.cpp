/*
 * Tests the own-fleet vehicle list pushed on a home stack by the OwnFleetTest fixture. Each case
 * opens the list with the home's position, holds its vehicle request to check the busy indicator,
 * then delivers the answer and reads the rows back through their cells. Row taps move the single
 * mark and record the tapped record. "下一步" either pushes the driver chooser with the marked
 * vehicle's level and id as text, or shows one "提示" alert and leaves the stack as it was. Back and
 * going on each run the session guard once, checked by counting its requests before and after.
 */
#include "booking_enterprise/OwnCarViewController.h"

#include <gtest/gtest.h>

#include "OwnFleetTest.h"
#include "booking_enterprise/SelectDriverViewController.h"
#include "http/ScriptedAnswer.h"

// The own-fleet vehicle list: its request and rows, the single mark, and what "下一步" lets on.
namespace {

using namespace booking_enterprise_test;
using booking_enterprise::OwnCarViewController;
using booking_enterprise::SelectDriverViewController;

// Adds the list under test and whether the busy indicator showed while the vehicle request was
// still held.
class OwnCarViewControllerTest : public OwnFleetTest {
  protected:
    // Opens the list with the home's position; the vehicles answer `vehicles`.
    void openList(const char* vehicles = kVehicles) {
        startHome();
        list = OwnCarViewController::create();
        // The home's seven values are handed over before the push, so the list already holds them
        // when it is shown and can pass them on to the chooser.
        homePosition().handTo(*list);
        // The answer is only returned by deliver, so the list's request stays outstanding through
        // the push and settle below.
        harness.answer(kVehiclesPath, vehicles);
        home->push(list, false);
        driver().settle();
        // Read before deliver, while the request is still held: this is what loading looks like.
        busyWhileLoading = driver().isBusyIndicatorShown();
        deliver();
    }

    void tapRow(int row) {
        // Only section 0 exists; a row that cannot be selected fails the test here.
        ASSERT_TRUE(driver().selectRow(0, row, list->tbview().get()));
        driver().settle();
    }

    std::shared_ptr<OwnCarViewController> list;
    bool busyWhileLoading = false;
};

// The first row is marked on load although that vehicle is off line; marks are image names, press
// for the marked row and def for the rest.
TEST_F(OwnCarViewControllerTest, LoadingShowsEveryVehicleWithTheFirstMarked) {
    openList();
    EXPECT_EQ(list->title(), "选择车辆");
    EXPECT_TRUE(busyWhileLoading);
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    EXPECT_EQ(harness.requestCount(kVehiclesPath), 1u);
    // The company id matches the B_ID "1" that enterpriseUser gives the logged-in user.
    EXPECT_EQ(harness.lastParameters(kVehiclesPath), (http::Parameters{{"bId", "1"}}));
    // Seats carry their unit; a vehicle without a seat count keeps the two trailing blanks.
    EXPECT_EQ(rows(*list->tbview()),
              (std::vector<std::vector<std::string>>{
                  {"沪A·K0001", "舒适型  黑色  5座", "下线", "btn_choice_press"},
                  {"沪A·K0002", "商务型  白色  7座", "空闲", "btn_choice_def"},
                  {"沪A·K0003", "经济型  银色  ", "空闲", "btn_choice_def"}}));
    EXPECT_TRUE(driver().isTextVisible("沪A·K0002"));
}

TEST_F(OwnCarViewControllerTest, AbsentTextsShowAsEmptyNeverAsNull) {
    // The one record has null plates and no name, colour, capacity or status; the middle text is
    // then "" + two blanks + "" + two blanks + "", four spaces in all.
    openList(R"({"aaData": [{"V_ID": 1, "VL_ID": 1, "V_PLATES": null}]})");
    EXPECT_EQ(rows(*list->tbview()),
              (std::vector<std::vector<std::string>>{{"", "    ", "", "btn_choice_press"}}));
}

TEST_F(OwnCarViewControllerTest, ATappedRowTakesTheOnlyMark) {
    openList();
    // Tapping the same row twice keeps it marked instead of clearing the mark.
    tapRow(2);
    tapRow(2);
    std::vector<std::string> marks;
    for (const auto& row : rows(*list->tbview())) {
        marks.push_back(row[3]);
    }
    EXPECT_EQ(marks,
              (std::vector<std::string>{"btn_choice_def", "btn_choice_def", "btn_choice_press"}));
    // The tapped record is held as the list's chosen model.
    ASSERT_NE(list->oldmodel(), nullptr);
    EXPECT_EQ(list->oldmodel()->V_PLATES, "沪A·K0003");
}

TEST_F(OwnCarViewControllerTest, AFreeVehicleGoesOnToTheDriverChooserWithItsIdsAsText) {
    openList();
    tapRow(1);
    // Counted before the tap, so expectGuardAfter can require exactly one more guard request.
    auto guards = harness.requestCount(kGuardPath);
    ASSERT_TRUE(driver().tapText("下一步"));
    driver().settle();
    auto chooser = top<SelectDriverViewController>();
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(home->lastTransitionAnimated());
    // Row 1 is 沪A·K0002 with VL_ID 3 and V_ID 102; the chooser gets them as the strings "3" and
    // "102".
    EXPECT_EQ(chooser->VL_ID, "3");
    EXPECT_EQ(chooser->V_ID, "102");
    expectPosition(*chooser);
    expectGuardAfter(guards);
}

TEST_F(OwnCarViewControllerTest, NoFreeVehicleWithAnIdOpensNothing) {
    struct Case {
        const char* name;
        const char* answer;
        const char* message;
    };
    // Only the first case has a usable marked record, which is off line; every other answer yields
    // no usable vehicle and the no-vehicle message.
    const Case cases[] = {
        {"the first, marked vehicle is off line", kVehicles, "请选择空闲的车辆"},
        {"an empty list", R"({"Code": 1, "aaData": []})", "当前无可选车辆，请联系管理员！"},
        {"an answer without a list", R"({"Code": 0, "Message": "企业不存在"})",
         "当前无可选车辆，请联系管理员！"},
        {"a list of no records", R"({"aaData": ["沪A·K0002", 102, null]})",
         "当前无可选车辆，请联系管理员！"},
        {"an answer that is no dictionary", R"([{"V_ID": 102, "VL_ID": 3}])",
         "当前无可选车辆，请联系管理员！"},
        {"a vehicle without its id", R"({"aaData": [{"VL_ID": 3, "D_WORKSTATUS": "空闲"}]})",
         "当前无可选车辆，请联系管理员！"},
        {"a vehicle without its level", R"({"aaData": [{"V_ID": 102, "D_WORKSTATUS": "空闲"}]})",
         "当前无可选车辆，请联系管理员！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // startHome builds a fresh home stack each round, and clearMessages empties the alerts, so
        // no case sees the previous one's screens or alerts.
        openList(c.answer);
        ASSERT_TRUE(driver().tapText("下一步"));
        driver().settle();
        expectOneAlert(c.message);
        EXPECT_EQ(home->topViewController(), list);
        clearMessages();
    }
}

TEST_F(OwnCarViewControllerTest, AFailedListIsToldAndLeavesNothingToChoose) {
    startHome();
    list = OwnCarViewController::create();
    // A connection failure is queued instead of an answer; show delivers it while the list loads.
    harness.transport().enqueue(
        kVehiclesPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    show(list);
    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "系统错误");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    clearMessages();
    // With the failed list there is no record to go on with, so the no-vehicle message follows.
    ASSERT_TRUE(driver().tapText("下一步"));
    expectOneAlert("当前无可选车辆，请联系管理员！");
}

// Once a vehicle went on, an off-line one chosen afterwards must not send the earlier one again.
TEST_F(OwnCarViewControllerTest, AnOffLineVehicleAfterAnEarlierSuccessOpensNothing) {
    openList();
    tapRow(1);
    ASSERT_TRUE(driver().tapText("下一步"));
    driver().settle();
    ASSERT_TRUE(top<SelectDriverViewController>());
    // Delivers what the chooser asked as it opened, so nothing stays held when going back.
    deliver();
    ASSERT_TRUE(driver().back());
    driver().settle();
    ASSERT_EQ(home->topViewController(), list);

    // Row 0 is the off-line vehicle; the earlier free choice must not be reused for it.
    tapRow(0);
    ASSERT_TRUE(driver().tapText("下一步"));
    driver().settle();
    expectOneAlert("请选择空闲的车辆");
    EXPECT_EQ(home->topViewController(), list);
    // Home and list only: no second chooser was pushed.
    EXPECT_EQ(home->viewControllers().size(), 2u);
}

TEST_F(OwnCarViewControllerTest, BackRunsTheSessionGuardAndReturnsToTheHome) {
    openList();
    auto guards = harness.requestCount(kGuardPath);
    ASSERT_TRUE(driver().back());
    driver().settle();
    expectGuardAfter(guards);
    // Only the empty root remains, reached by an animated pop.
    EXPECT_EQ(home->viewControllers().size(), 1u);
    EXPECT_TRUE(home->lastTransitionAnimated());
}

}  // namespace
