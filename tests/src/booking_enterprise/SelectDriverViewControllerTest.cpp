/*
 * Drives the own-fleet driver chooser: each test opens it on the home's navigation stack with a
 * scripted driver list, then checks its rows, its mark and what the next button does. openChooser
 * must run before a test reads `chooser` or `progressWhileLoading`. It samples the progress after
 * the request goes out but before its answer is delivered, because that state is gone once
 * deliver() runs. The hand-over tests check that the vehicle ids set on the chooser and the marked
 * driver reach the order form. The refusal cases check that the alert leaves the chooser on top
 * with its mark unchanged.
 */
#include "booking_enterprise/SelectDriverViewController.h"

#include <gtest/gtest.h>

#include "OwnFleetTest.h"
#include "booking_enterprise/OwnOrderViewController.h"
#include "http/ScriptedAnswer.h"

// The own-fleet driver chooser: its request and rows, the mark, and the hand-over to the form.
namespace {

using namespace booking_enterprise_test;
using booking_enterprise::OwnOrderViewController;
using booking_enterprise::SelectDriverViewController;

// Holds the chooser and the loading flag shared by openChooser and the test bodies; each
// openChooser call replaces both.
class SelectDriverViewControllerTest : public OwnFleetTest {
  protected:
    // Opens the chooser as the vehicle list does; the drivers answer `drivers`.
    void openChooser(const char* drivers = kDrivers) {
        startHome();
        chooser = SelectDriverViewController::create();
        // The hand-over test expects these same vehicle ids on the form the chooser opens.
        chooser->VL_ID = "3";
        chooser->V_ID = "102";
        // Gives the chooser the home's position, so expectPosition can check the form against it
        // later.
        homePosition().handTo(*chooser);
        // The answer is queued before the push, so the request the chooser sends as it appears is
        // met once deliver() runs.
        harness.answer(kDriversPath, drivers);
        home->push(chooser, false);
        driver().settle();
        // The request has been sent but not answered at this point, which is the only moment its
        // progress can be seen.
        progressWhileLoading = driver().isProgressShownOn(*chooser->view());
        deliver();
    }

    std::shared_ptr<SelectDriverViewController> chooser;
    bool progressWhileLoading = false;
};

TEST_F(SelectDriverViewControllerTest, LoadingShowsEveryDriverWithTheFirstMarked) {
    openChooser();
    EXPECT_EQ(chooser->title(), "选择司机");
    // The chooser covers only its own view while it loads.
    EXPECT_TRUE(progressWhileLoading);
    EXPECT_FALSE(driver().isProgressShownOn(*chooser->view()));
    // The list is asked for with nothing but the business id of the user set up by the fixture.
    EXPECT_EQ(harness.lastParameters(kDriversPath), (http::Parameters{{"bId", "1"}}));
    // Each row reads name, phone, status and mark image; after loading, only the first row carries
    // the pressed image.
    EXPECT_EQ(rows(*chooser->tbview()), (std::vector<std::vector<std::string>>{
                                            {"周建国", "13700000021", "空闲", "btn_choice_press"},
                                            {"吴立新", "13700000022", "下线", "btn_choice_def"}}));
}

TEST_F(SelectDriverViewControllerTest, TheMarkedFreeDriverGoesOnToTheFormWithTheVehicle) {
    openChooser();
    // No row is tapped, so the driver handed on is the first one, which was marked on load.
    ASSERT_TRUE(driver().tapText("下一步"));
    driver().settle();
    auto form = top<OwnOrderViewController>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(home->lastTransitionAnimated());
    EXPECT_EQ(form->D_ID, "21");
    EXPECT_EQ(form->VL_ID, "3");
    EXPECT_EQ(form->V_ID, "102");
    expectPosition(*form);
}

TEST_F(SelectDriverViewControllerTest, BackFromTheFormAnotherMarkedDriverGoesOnInstead) {
    // The first id comes as a number and the second as a string; both must reach the form as the
    // text "21" and "23".
    openChooser(R"({"aaData": [
        {"D_ID": 21, "D_NAME": "周建国", "D_WORKSTATUS": "空闲"},
        {"D_ID": "23", "D_NAME": "郑海涛", "D_WORKSTATUS": "服务中"}]})");
    // The pushed form looks up its city, so that answer is queued before the tap that pushes it.
    harness.answer(kCityIdPath, kShanghai);
    ASSERT_TRUE(driver().tapText("下一步"));
    deliver();
    ASSERT_EQ(top<OwnOrderViewController>()->D_ID, "21");
    ASSERT_TRUE(driver().back());
    driver().settle();
    // Only "下线" keeps a driver back; a driver in service may be chosen.
    ASSERT_TRUE(driver().selectRow(0, 1, chooser->tbview().get()));
    ASSERT_TRUE(driver().tapText("下一步"));
    driver().settle();
    auto form = top<OwnOrderViewController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->D_ID, "23");
    // Going back popped the first form, so the stack holds the home, the chooser and the new form,
    // not four.
    EXPECT_EQ(home->viewControllers().size(), 3u);
}

TEST_F(SelectDriverViewControllerTest, AnOffLineOrMissingDriverIsRefusedAndTheMarkStays) {
    struct Case {
        const char* name;
        const char* answer;
        int tappedRow;  // -1: none
        const char* message;
    };
    // Each case opens a fresh chooser. clearMessages at the end of each case keeps one case's
    // alert from counting in the next.
    const Case cases[] = {
        {"an off-line driver marked", kDrivers, 1, "请选择空闲的司机"},
        {"an empty list", R"({"aaData": []})", -1, "当前无可选司机，请联系管理员！"},
        {"a driver without an id", R"({"aaData": [{"D_NAME": "无名", "D_WORKSTATUS": "空闲"}]})",
         -1, "当前无可选司机，请联系管理员！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openChooser(c.answer);
        // A tappedRow of -1 leaves whatever was marked on load; the two lists in those cases hold
        // no driver with an id.
        if (c.tappedRow >= 0) {
            ASSERT_TRUE(driver().selectRow(0, c.tappedRow, chooser->tbview().get()));
        }
        ASSERT_TRUE(driver().tapText("下一步"));
        driver().settle();
        expectOneAlert(c.message);
        EXPECT_EQ(home->topViewController(), chooser);
        // The refusal does not move the mark back to the first row.
        if (c.tappedRow >= 0) {
            EXPECT_EQ(rows(*chooser->tbview())[static_cast<std::size_t>(c.tappedRow)][3],
                      "btn_choice_press");
        }
        clearMessages();
    }
}

TEST_F(SelectDriverViewControllerTest, AFailedListIsToldAndLeavesNoDriver) {
    startHome();
    // The chooser is shown without vehicle ids, and the failure is queued on the transport in
    // place of a driver list.
    chooser = SelectDriverViewController::create();
    harness.transport().enqueue(
        kDriversPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    show(chooser);
    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "系统错误");
    // A failed list must also take the progress off the chooser's view.
    EXPECT_FALSE(driver().isProgressShownOn(*chooser->view()));
    clearMessages();
    // After the failure there are no drivers, so next gives the same message as an empty list.
    ASSERT_TRUE(driver().tapText("下一步"));
    expectOneAlert("当前无可选司机，请联系管理员！");
}

}  // namespace
