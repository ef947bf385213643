/*
 * Tests the personal passenger chooser through ContactChooserFixture, on top of the on-call form's
 * fixture. It covers listing the personal user's frequent contacts, checking a picked contact's
 * phone when "确定" is tapped, handing the answer back, and a failed list. RecordingForm stands in
 * as the chooser's delegate and records each answer it gets. openChooser logs the personal user
 * in, wires the recorder, then shows the chooser with the contact list answered.
 */
#include "booking_personal/PersonViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PersonalFormTest.h"
#include "src/booking/ContactChooserFixture.h"

// The passenger chooser: the personal variant of the contact chooser.
namespace {

using namespace booking_personal_test;

constexpr const char* kContactsPath = "personalOrder/GetFrequentContactsAll";
constexpr const char* kGuardPath = "Customer/WhetherQuit";
// The third contact has no FC_TYPE and a seven-digit phone, which lets the tests hit the length
// check.
constexpr const char* kContacts = R"([
    {"FC_ID": 1, "FC_USERNAME": "陈明", "FC_PHONE": "13922220001", "FC_TYPE": 1},
    {"FC_ID": 2, "FC_USERNAME": "王芳", "FC_PHONE": "13922220002", "FC_TYPE": 2},
    {"FC_ID": 3, "FC_USERNAME": "无类型", "FC_PHONE": "1392222"}])";

// The defaulted equality lets recorded answers be compared as a whole vector.
struct Answer {
    std::string name, phone;
    std::int64_t row;
    bool operator==(const Answer&) const = default;
};

class RecordingForm : public booking_personal::PersonViewControllerDelegate {
  public:
    void loadName_andTelphone_andindexRow(const std::string& name, const std::string& telephone,
                                          std::int64_t row) override {
        answers.push_back({name, telephone, row});
    }
    std::vector<Answer> answers;
};

class PersonViewControllerTest
    : public booking_test::ContactChooserFixture<booking_personal::PersonViewController,
                                                 PersonalFormTest<ExposedWithinCall>> {
  protected:
    void openChooser(const char* contacts = kContacts) {
        harness.delegate()->userPersonModel = personalUser();
        auto made = booking_personal::PersonViewController::create();
        made->delegate = recorder;
        showChooser(made, kContactsPath, contacts);
    }

    // Shared so the chooser can be handed it as its delegate; resetting it leaves the chooser
    // without a form.
    std::shared_ptr<RecordingForm> recorder = std::make_shared<RecordingForm>();
};

TEST_F(PersonViewControllerTest, ListsEveryContactOfThePersonalUserUnderItsOwnTexts) {
    openChooser();
    auto requests = harness.transport().requestsTo(kContactsPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method(), http::Method::Get);
    // puid is the personal user's PU_ID, and it is sent as a GET parameter.
    EXPECT_EQ(requests[0].parameters, (http::Parameters{{"puid", "1"}}));
    EXPECT_EQ(chooser->title(), "选择乘车人");
    EXPECT_TRUE(driver().isTextVisible("请输入乘车人信息"));
    EXPECT_EQ(chooser->inputName->placeholder(), "请输入姓名");
    EXPECT_EQ(chooser->inputTelphone->placeholder(), "  请输入电话号码");
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"陈明", "王芳", "无类型"}));
    EXPECT_TRUE(driver().isTextVisible("13922220002"));
    EXPECT_EQ(harness.requestCount(kGuardPath), 0u);
}

TEST_F(PersonViewControllerTest, APickedContactIsCheckedAndHandedBackAsRowZeroWithoutAGuard) {
    openChooser();
    // A contact whose phone is not eleven long fills the fields, and "确定" refuses it.
    ASSERT_TRUE(driver().selectRow(0, 2, chooser->tbview.get()));
    EXPECT_TRUE(chooser->tbview->isHidden());
    ASSERT_TRUE(driver().tapText("确定"));
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].message, "电话号码位数不相符！");
    driver().pressAlertButton("知道了");
    EXPECT_EQ(home->topViewController(), chooser);

    type(*chooser->inputTelphone, "13922220003");
    ASSERT_TRUE(driver().tapText("确定"));
    driver().settle();
    // The name is kept from the contact and the phone is the retyped one; the row handed back is
    // always 0.
    EXPECT_EQ(recorder->answers, (std::vector<Answer>{{"无类型", "13922220003", 0}}));
    // Confirming pops back to the root of the home stack.
    EXPECT_EQ(home->topViewController(), home->viewControllers().front());
    EXPECT_EQ(harness.requestCount(kGuardPath), 0u);
}

TEST_F(PersonViewControllerTest, WithoutAFormTheChooserStaysAndAFailedListLeavesTyping) {
    // A 500 is queued for the contact list, so openChooser is given no contacts.
    harness.transport().enqueue(kContactsPath,
                                http::ScriptedAnswer::fail(http::Error::badStatus(500)));
    openChooser(nullptr);
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].title, "系统错误");
    driver().pressAlertButton("确定");
    EXPECT_TRUE(chooser->dataArr().empty());
    // With the recorder released, confirming has no form to answer, so the chooser stays on top.
    recorder.reset();
    type(*chooser->inputName, "陈明");
    type(*chooser->inputTelphone, "13922220001");
    chooser->confirmClick();
    driver().settle();
    EXPECT_EQ(home->topViewController(), chooser);
}

}  // namespace
