/*
 * Tests the card-number screen and the form it leads to. SetUp pushes the card screen without
 * animation over a plain opener, and the helper taps the field's placeholder to focus it before
 * typing. The tests cover the alert for an empty number, that a number of any length opens the
 * form and survives going back, and that a tap on the background puts the keyboard away. They also
 * check the form's sample card, its placeholders, its number keyboards, and a code button that
 * sends no request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "wallet/BindCardController.h"
#include "wallet/CreaditCardController.h"

namespace {

using wallet::BindCardController;
using wallet::CreaditCardController;

class CardEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        opener = ui::ViewController::create();
        stack = ui::NavigationController::create(opener);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
        // The card screen is pushed without animation so it is on top after one settle.
        card = CreaditCardController::create();
        stack->push(card, false);
        harness.driver().settle();
    }

    bool typeCardNumber(const std::string& number) {
        // The placeholder only shows while the field is empty. If it is not found, the && stops
        // before typing and false comes back.
        return harness.driver().tapText("请输入卡号") && harness.driver().typeText(number);
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> opener;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<CreaditCardController> card;
};

TEST_F(CardEntryTest, AnEmptyCardNumberIsRefusedAndAnyOtherOpensTheForm) {
    EXPECT_EQ(card->navigationItem()->title(), "绑定信用卡");
    // With nothing typed, next shows one alert with a single dismiss button and stays on the card
    // screen.
    ASSERT_TRUE(harness.driver().tapText("下一步"));
    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "提示");
    EXPECT_EQ(alerts[0].message, "请填写卡号");
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"知道了"}));
    ASSERT_TRUE(harness.driver().pressAlertButton("知道了"));
    EXPECT_EQ(harness.driver().topScreen(), card);

    // One character is enough, and nothing limits what is typed.
    for (const char* number : {"6", "62220212345678901234567890"}) {
        SCOPED_TRACE(number);
        // Clearing the field brings its placeholder back so typeCardNumber can tap it; otherwise
        // the second pass would find no placeholder.
        card->cardNumberField->setText("");
        ASSERT_TRUE(typeCardNumber(number));
        EXPECT_EQ(card->cardNumberField->text(), number);
        ASSERT_TRUE(harness.driver().tapText("下一步"));
        harness.driver().settle();
        // The form is found by its type on top of the stack. ASSERT ends the test here rather than
        // going back from the wrong screen.
        ASSERT_TRUE(std::dynamic_pointer_cast<BindCardController>(harness.driver().topScreen()));
        ASSERT_TRUE(harness.driver().back());
        harness.driver().settle();
        EXPECT_EQ(harness.driver().topScreen(), card);
        EXPECT_EQ(card->cardNumberField->text(), number) << "the typed number stays";
    }
}

TEST_F(CardEntryTest, ATapOnTheBackgroundPutsTheKeyboardAway) {
    ASSERT_TRUE(typeCardNumber("62"));
    ASSERT_TRUE(harness.driver().isKeyboardShown());
    // The point (50, 60) is used as a spot on the background outside the field; the typed text
    // must remain after the keyboard goes.
    ASSERT_TRUE(harness.driver().tapAt(harness.driver().screenPoint(50, 60)));
    EXPECT_FALSE(harness.driver().isKeyboardShown());
    EXPECT_EQ(card->cardNumberField->text(), "62");
}

TEST_F(CardEntryTest, TheFormShowsTheSampleCardAndItsCodeButtonDoesNothing) {
    ASSERT_TRUE(typeCardNumber("4000123412341234"));
    ASSERT_TRUE(harness.driver().tapText("下一步"));
    harness.driver().settle();
    auto form = std::dynamic_pointer_cast<BindCardController>(harness.driver().topScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->navigationItem()->title(), "绑定信用卡");
    EXPECT_TRUE(harness.driver().isTextVisible(BindCardController::kSampleBank));
    // The sample card number shows as a pattern of three digits, eleven asterisks and three
    // digits.
    EXPECT_TRUE(harness.driver().isTextVisible("622\\*{11}123"));
    for (const char* placeholder : {"请输入卡背面后三位数字", "月年，示例1215",
                                    "请输入银行预留手机号", "请输入六位数验证码"}) {
        EXPECT_TRUE(harness.driver().isTextVisible(placeholder)) << placeholder;
    }
    // All four form fields use the decimal pad.
    for (const auto& field :
         {form->CVN2Textfield, form->validityTime, form->telphone, form->codeField}) {
        EXPECT_EQ(field->keyboardType(), ui::KeyboardType::DecimalPad);
    }

    ASSERT_TRUE(harness.driver().tapText("请输入六位数验证码"));
    ASSERT_TRUE(harness.driver().typeText("123456"));
    // Counting every request, not only those to one path, shows that the code button sends
    // nothing; the typed code and the button's title stay as they were.
    std::size_t sent = harness.transport().requests().size();
    ASSERT_TRUE(harness.driver().tapText("获取验证码"));
    harness.driver().settle();
    EXPECT_EQ(harness.transport().requests().size(), sent);
    EXPECT_EQ(harness.driver().topScreen(), form);
    EXPECT_TRUE(harness.driver().isTextVisible("获取验证码"));
    EXPECT_EQ(form->codeField->text(), "123456");
}

}  // namespace
