/*
 * Drives the contact entry form through the UI driver: each bad name and phone pair must raise one
 * alert naming the first check that failed, and each valid pair must reach the delegate exactly as
 * typed. Receiver records every delegate call in order so that tests can count and compare the
 * calls. AddPersonTest::open builds and configures a form and pushes it. save fills both fields,
 * taps the save button and lets the UI settle. The rider flag picks the titles and the type code
 * that is handed back, and a form without a delegate keeps valid input to itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerTest.h"
#include "places/AddPersonViewController.h"

// The contact entry form: its checks, in the order the person reads them, and what it hands back.
namespace test_places {

namespace {

// The three arguments of one delegate call, kept by Receiver in the order the calls arrive.
struct Handed {
    std::string name;
    std::string phone;
    std::string type;
};

class Receiver : public places::AddPersonViewControllerDelegate {
  public:
    void reloadUserName_andPhone_andFCType(const std::string& name, const std::string& phone,
                                           const std::string& type) override {
        handed.push_back({name, phone, type});
    }
    std::vector<Handed> handed;
};

class AddPersonTest : public PickerTest {
  protected:
    // An empty rider leaves addpersonType at the form's default, which the second test shows acts
    // like false: approver titles and type "2". The delegate is assigned before push, so it is
    // already in place when the form is shown.
    std::shared_ptr<places::AddPersonViewController> open(std::optional<bool> rider,
                                                          bool withDelegate = true) {
        auto form = places::AddPersonViewController::create();
        if (rider) {
            form->addpersonType = *rider;
        }
        if (withDelegate) {
            form->delegate = receiver;
        }
        push(form);
        return form;
    }

    // setText puts the text straight into the fields and bypasses the digit filter that typing
    // goes through. That is why a phone containing a letter can reach the length check at all. The
    // ASSERT only returns from save, not from the calling test.
    void save(places::AddPersonViewController& form, const std::string& name,
              const std::string& phone) {
        form.NameField->setText(name);
        form.TelField->setText(phone);
        ASSERT_TRUE(driver().tapText("保存"));
        driver().settle();
    }

    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
};

TEST_F(AddPersonTest, TheFirstFailingCheckIsNamedAndTheFormKeepsWhatWasTyped) {
    struct Case {
        const char* name;
        const char* phone;
        const char* message;
    };
    // The cases follow the order of the checks. An empty name wins even when the phone is valid,
    // then an empty phone is caught. After that, anything other than eleven digits gets the same
    // length message: ten digits, twelve digits, a letter, and "+8613800000", which is eleven
    // characters but not all digits.
    const Case cases[] = {
        {"", "", "请输入姓名"},
        {"", "13800000001", "请输入姓名"},
        {"张三", "", "请输入手机号"},
        {"张三", "1380000000", "电话号码位数不相符！"},
        {"张三", "138000000011", "电话号码位数不相符！"},
        {"张三", "1391234567a", "电话号码位数不相符！"},
        {"张三", "+8613800000", "电话号码位数不相符！"},
    };
    // One form serves every case, so each round also proves that dismissing the alert leaves the
    // form on top with both texts still in place for the next attempt.
    auto form = open(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.phone);
        save(*form, c.name, c.phone);
        auto alerts = driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message, c.message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
        ASSERT_TRUE(driver().pressAlertButton("知道了"));
        driver().settle();
        EXPECT_EQ(home->topViewController(), form);
        EXPECT_EQ(form->NameField->text(), c.name);
        EXPECT_EQ(form->TelField->text(), c.phone);
    }
    // No failed check reaches the delegate.
    EXPECT_TRUE(receiver->handed.empty());
}

// The texts go back exactly as typed; the form stays until its receiver has saved them.
TEST_F(AddPersonTest, ElevenDigitsAndABlankNameAreHandedBackAsTypedAndTheFormStays) {
    struct Case {
        std::optional<bool> rider;
        const char* title;
        const char* heading;
        const char* name;
        const char* phone;
        const char* type;
    };
    // Names are not trimmed: " 李四 " and a name of two spaces come back unchanged, so only an empty
    // name is refused. The third case shows that a form whose rider is never set gets approver
    // titles and type "2".
    const Case cases[] = {
        {true, "添加乘车人", "请输入乘车人的信息", " 李四 ", "13900000009", "1"},
        {false, "添加审批人", "请输入审批人的信息", "  ", "13800000001", "2"},
        {std::nullopt, "添加审批人", "请输入审批人的信息", "王五", "13800000002", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + c.type);
        // The fixture's receiver lives across iterations, so it is cleared to keep each case's
        // count at one.
        receiver->handed.clear();
        auto form = open(c.rider);
        EXPECT_EQ(form->title(), c.title);
        EXPECT_TRUE(driver().isTextVisible(c.heading));
        save(*form, c.name, c.phone);
        EXPECT_TRUE(driver().alerts().empty());
        ASSERT_EQ(receiver->handed.size(), 1u);
        EXPECT_EQ(receiver->handed[0].name, c.name);
        EXPECT_EQ(receiver->handed[0].phone, c.phone);
        EXPECT_EQ(receiver->handed[0].type, c.type);
        // The receiver closes the form once the service has saved the contact.
        EXPECT_FALSE(openerOnTop());
    }
}

TEST_F(AddPersonTest, ThePhoneTakesDigitsOnlyAndBothClearButtonsShowWhole) {
    auto form = open(true);
    // The phone field combines a phone keypad with a filter on typed text: typing "1391234567a8"
    // drops the letter and keeps the eleven digits "13912345678".
    EXPECT_EQ(form->TelField->keyboardType(), ui::KeyboardType::PhonePad);
    ASSERT_TRUE(driver().tapView(*form->TelField));
    driver().typeText("1391234567a8");
    EXPECT_EQ(form->TelField->text(), "13912345678");

    // For each field, the clear button that text makes visible is converted to window coordinates,
    // and its right edge must not pass the window width.
    double screenWidth = driver().window().bounds().width();
    for (const auto& field : {form->NameField, form->TelField}) {
        SCOPED_TRACE(field->placeholder());
        field->setText("张三");
        ASSERT_TRUE(field->isClearButtonVisible());
        ui::Rect button = field->clearButtonRect();
        ui::Point rightEdge = field->convertToWindow({button.maxX(), button.maxY()});
        EXPECT_LE(rightEdge.x, screenWidth);
    }
}

TEST_F(AddPersonTest, WithoutADelegateAValidSaveStaysAndBackHandsNothing) {
    // false as the second argument leaves the delegate unset, so a valid save has nowhere to go
    // and the form stays on top without an alert.
    auto form = open(true, false);
    save(*form, "张三", "13800000001");
    EXPECT_EQ(home->topViewController(), form);
    EXPECT_TRUE(driver().alerts().empty());

    // The form is popped without animation and reopened with a delegate. Pressing back with valid
    // text returns to the opener and calls the delegate nothing.
    home->pop(false);
    driver().settle();
    form = open(true);
    form->NameField->setText("张三");
    form->TelField->setText("13800000001");
    ASSERT_TRUE(driver().back());
    driver().settle();
    EXPECT_TRUE(openerOnTop());
    EXPECT_TRUE(receiver->handed.empty());
}

}  // namespace

}  // namespace test_places
