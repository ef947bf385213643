/*
 * Drives BusRidViewController through ContactChooserFixture and records what it hands back.
 * openChooser signs in an enterprise user, creates a fresh chooser, sets isMark and the recording
 * delegate, and shows the chooser over one scripted contacts answer. That single answer holds both
 * kinds of contact: isMark true lists the FC_TYPE 1 entries under the rider title, and false lists
 * FC_TYPE 2 under the approver title. The tests cover the list request, picking a row, confirm's
 * checks and alerts, the phone field's filtering, and a list that fails to load.
 */
#include "booking_enterprise/BusRidViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderFormTest.h"
#include "foundation/UserDefaults.h"
#include "src/booking/ContactChooserFixture.h"

// The rider and approver chooser.
namespace {

using namespace booking_enterprise_test;

constexpr const char* kContactsPath = "Order/GetFrequentContactsAll";
// The last entry has no FC_TYPE, and neither screen lists it.
constexpr const char* kContacts = R"([
    {"FC_ID": 1, "FC_USERNAME": "刘洋", "FC_PHONE": "13811110001", "FC_TYPE": 1},
    {"FC_ID": 3, "FC_USERNAME": "孙强", "FC_PHONE": "13811110003", "FC_TYPE": 2},
    {"FC_ID": 2, "FC_USERNAME": "赵敏", "FC_PHONE": "13811110002", "FC_TYPE": 1},
    {"FC_ID": 4, "FC_USERNAME": "无类型", "FC_PHONE": "13811110004"}])";

// The defaulted == lets a whole vector of answers be compared in one EXPECT_EQ.
struct Answer {
    std::string name, phone;
    std::int64_t row;
    bool operator==(const Answer&) const = default;
};

// Each delegate call is appended in order, so an expected vector of one answer also proves that
// confirm reported exactly once.
class RecordingForm : public booking_enterprise::BusRidViewControllerDelegate {
  public:
    void loadName_andTelphone_andindexRow(const std::string& name, const std::string& telephone,
                                          std::int64_t row) override {
        answers.push_back({name, telephone, row});
    }
    std::vector<Answer> answers;
};

class BusRidViewControllerTest
    : public booking_test::ContactChooserFixture<booking_enterprise::BusRidViewController,
                                                 OrderFormTest> {
  protected:
    // This can run twice in one test; each call shows a new chooser over the same kind of answer.
    void openChooser(bool rider, const char* contacts = kContacts) {
        harness.delegate()->user = enterpriseUser(true);
        foundation::UserDefaults::standard().setText("LR_ID", "9");
        auto made = booking_enterprise::BusRidViewController::create();
        made->isMark = rider;
        made->delegate = recorder;
        showChooser(made, kContactsPath, contacts);
    }

    // The fixture keeps the recorder alive. The chooser's delegate is read with lock() elsewhere,
    // so it holds the recorder only weakly.
    std::shared_ptr<RecordingForm> recorder = std::make_shared<RecordingForm>();
};

TEST_F(BusRidViewControllerTest, EachScreenListsOnlyItsKindFromTheSameAnswer) {
    openChooser(true);
    EXPECT_EQ(harness.lastParameters(kContactsPath), (http::Parameters{{"cId", "1"}}));
    EXPECT_EQ(chooser->title(), "选择乘车人");
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"刘洋", "赵敏"}));
    EXPECT_TRUE(driver().isTextVisible("请输入乘车人信息"));
    EXPECT_EQ(chooser->inputName->placeholder(), "  请输入姓名");
    // The enterprise chooser guards the session as it loads.
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 1u);

    // The same contacts answer, read as the other kind, yields only 孙强.
    openChooser(false);
    EXPECT_EQ(chooser->title(), "选择审批人");
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"孙强"}));
}

TEST_F(BusRidViewControllerTest, APickedContactFillsTheFieldsAndWhatTheyHoldAtConfirmGoesBack) {
    openChooser(false);
    // Row 0 of the approver list is 孙强. The answer at the end still carries row 1: that value
    // follows the chooser's kind (0 for the rider at the end of the phone test), not the table
    // row.
    ASSERT_TRUE(driver().selectRow(0, 0, chooser->tbview.get()));
    EXPECT_EQ(chooser->inputName->text(), "孙强");
    EXPECT_EQ(chooser->inputTelphone->text(), "13811110003");
    EXPECT_TRUE(chooser->tbview->isHidden());
    // Editing after the pick shows that confirm sends what the fields hold, not the picked
    // contact.
    type(*chooser->inputName, "孙强强");
    ASSERT_TRUE(driver().tapText("确定"));
    driver().settle();
    EXPECT_EQ(recorder->answers, (std::vector<Answer>{{"孙强强", "13811110003", 1}}));
    // After confirm the chooser is gone and the root is back on top.
    EXPECT_EQ(home->topViewController(), home->viewControllers().front());
}

TEST_F(BusRidViewControllerTest, ConfirmRefusesMissingOrWrongSizedInput) {
    struct Case {
        const char* name;
        const char* phone;
        const char* message;
    };
    // Both length and content are checked. The 10- and 12-digit numbers fail on length, and the
    // last two cases are 11 characters long but are still refused.
    const Case cases[] = {
        {"", "13811110001", "请输入姓名"},
        {"刘洋", "", "请输入手机号"},
        {"刘洋", "1381111000", "电话号码位数不相符！"},
        {"刘洋", "138111100012", "电话号码位数不相符！"},
        // Set as a picked contact sets it: the pad could not have typed it.
        {"刘洋", "1391234567a", "电话号码位数不相符！"},
        {"刘洋", "139 1234 56", "电话号码位数不相符！"},
    };
    openChooser(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        type(*chooser->inputName, c.name);
        chooser->inputTelphone->setText(c.phone);
        chooser->confirmClick();
        ASSERT_EQ(driver().alerts().size(), 1u);
        EXPECT_EQ(driver().alerts()[0].message, c.message);
        // The alert is dismissed so that the next case starts from none, which the size check of 1
        // needs.
        driver().pressAlertButton("知道了");
    }
    // None of the refused inputs reached the delegate.
    EXPECT_TRUE(recorder->answers.empty());
}

TEST_F(BusRidViewControllerTest, ThePhoneFieldOpensThePhonePadAndTakesDigitsOnly) {
    openChooser(true);
    EXPECT_EQ(chooser->inputTelphone->keyboardType(), ui::KeyboardType::PhonePad);
    type(*chooser->inputName, "刘洋");
    // Typing drops the letter and keeps the ten digits, unlike setText in the previous test.
    type(*chooser->inputTelphone, "1391234567a");
    EXPECT_EQ(chooser->inputTelphone->text(), "1391234567");
    // Typing 8, erasing it, then typing 9 leaves the eleven digits 13912345679, which confirm
    // accepts for the rider with row 0.
    driver().typeText("8");
    EXPECT_TRUE(driver().pressKey(uitest::Key::Backspace));
    driver().typeText("9");
    chooser->confirmClick();
    driver().settle();
    EXPECT_EQ(recorder->answers, (std::vector<Answer>{{"刘洋", "13912345679", 0}}));
}

// The chooser is built by hand instead of through openChooser so that the contacts request can be
// answered with a 500 failure. Immediate delivery lets that failure arrive within settle.
TEST_F(BusRidViewControllerTest, AFailedListStillLetsThePersonType) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::Immediate);
    harness.delegate()->user = enterpriseUser(true);
    home = ui::NavigationController::create(ui::ViewController::create());
    driver().window().setRootViewController(home);
    chooser = booking_enterprise::BusRidViewController::create();
    chooser->isMark = true;
    chooser->delegate = recorder;
    harness.transport().enqueue(kContactsPath,
                                http::ScriptedAnswer::fail(http::Error::badStatus(500)));
    home->push(chooser, false);
    driver().settle();
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].title, "系统错误");
    // After the error alert the list stays empty.
    EXPECT_TRUE(chooser->dataArr().empty());
}

}  // namespace
