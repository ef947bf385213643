/*
 * Checks the look of the app's shared controls: CustomButton's title and named images, the two
 * segmented-control factories, UITextFieldEx's border and CustomLabel's text style. Each test
 * creates one control and reads back its properties. expectApplicationLook holds the settings both
 * segmented-control factories share, so each factory test only adds what differs.
 */
#include <gtest/gtest.h>

#include "CommonTestSupport.h"
#include "common/CustomButton.h"
#include "common/CustomLabel.h"
#include "common/UISegmentedControlCustem.h"
#include "common/UITextFieldEx.h"

namespace {

using common::UISegmentedControlCustem;

// The green used for segmented-control tint and normal titles.
const ui::Color kControlGreen = ui::Color::rgb(50, 165, 75);

TEST(CustomButtonTest, TextsSetTheTitleAndTheNamedImages) {
    auto button = common::CustomButton::create({0, 0, 40, 40});
    EXPECT_EQ(button->buttonType(), ui::ButtonType::Custom);

    // The background image name applies to both Normal and Selected, while the image name is
    // checked for Normal only.
    button->setBtnTitle("定位");
    button->setBtnImg("icon_fuwei");
    button->setBtnBackImg("start_loction");

    EXPECT_EQ(button->btnTitle(), "定位");
    EXPECT_EQ(button->title(ui::ControlState::Normal), "定位");
    EXPECT_EQ(button->image(ui::ControlState::Normal)->name(), "icon_fuwei");
    EXPECT_EQ(button->backgroundImage(ui::ControlState::Normal)->name(), "start_loction");
    EXPECT_EQ(button->backgroundImage(ui::ControlState::Selected)->name(), "start_loction");
    EXPECT_EQ(button->btnBackImg(), "start_loction");
}

// An unknown name is still stored as given, but the image shown is empty rather than null.
TEST(CustomButtonTest, UnknownImageNameShowsNothing) {
    auto button = common::CustomButton::create();
    button->setBtnImg("no_such_icon");
    EXPECT_EQ(button->btnImg(), "no_such_icon");
    EXPECT_TRUE(button->currentImage()->isEmpty());
}

// The shared look is green normal titles and white selected titles, a 1-point border in the
// divider colour, and corner radius 3 with clipping. The divider image is a 1 by 1 solid image in
// that same colour.
void expectApplicationLook(const ui::SegmentedControl& control, const ui::Color& divider) {
    EXPECT_EQ(control.titleColor(ui::ControlState::Normal), kControlGreen);
    EXPECT_EQ(control.titleColor(ui::ControlState::Selected), ui::Color::white());
    EXPECT_EQ(control.borderColor(), divider);
    EXPECT_EQ(control.borderWidth(), 1);
    EXPECT_EQ(control.cornerRadius(), 3);
    EXPECT_TRUE(control.clipsToBounds());
    ASSERT_EQ(control.dividerImage()->kind(), ui::Image::Kind::SolidColor);
    EXPECT_EQ(control.dividerImage()->color(), divider);
    EXPECT_EQ(control.dividerImage()->size(), (ui::Size{1, 1}));
}

TEST(SegmentedControlFactoryTest, ShortFormIsWhiteWithGreenOutlineAndTitles) {
    ui::Rect frame{60, 7, 200, 30};
    auto control =
        UISegmentedControlCustem::customWithItems_frame({"企业用户登录", "个人用户登录"}, frame);
    EXPECT_EQ(control->segmentTitles(), (std::vector<std::string>{"企业用户登录", "个人用户登录"}));
    EXPECT_EQ(control->frame(), frame);
    EXPECT_EQ(control->backgroundColor(), ui::Color::white());
    EXPECT_EQ(control->tintColor(), kControlGreen);
    expectApplicationLook(*control, kControlGreen);
}

// The long factory applies the background, divider and tint colours. Its two title colours, red
// and black here, are not used: titles keep the green and white checked by expectApplicationLook.
TEST(SegmentedControlFactoryTest, LongFormTakesItsColoursButNotTheTitleColours) {
    const auto back = ui::Color::hex(0xF1F1F1);
    const auto divider = ui::Color::hex(0x35B05A);
    const auto tint = ui::Color::hex(0x007AFF);
    auto control = UISegmentedControlCustem::
        customWithItems_frame_backColor_dividerColor_tintColor_normalTitleColor_selectTitleColor(
            {"常用地址", "常用联系人"}, {0, 0, 300, 30}, back, divider, tint, ui::Color::redColor(),
            ui::Color::black());
    EXPECT_EQ(control->backgroundColor(), back);
    EXPECT_EQ(control->tintColor(), tint);
    expectApplicationLook(*control, divider);
}

// The border is 1 point of 0xB3B3B3 at 0.8 alpha with radius 6, and className still reports
// UITextField.
TEST(UITextFieldExTest, HasAThinGreyRoundedBorder) {
    auto field = common::UITextFieldEx::create({20, 100, 280, 40});
    EXPECT_EQ(field->borderWidth(), 1);
    EXPECT_EQ(field->borderColor(), ui::Color::hex(0xB3B3B3, 0.8));
    EXPECT_EQ(field->cornerRadius(), 6);
    EXPECT_EQ(field->className(), "UITextField");
}

// Font, colour 53, 176, 90 and centred alignment are set at creation, and className reports
// UILabel.
TEST(CustomLabelTest, IsCentredGreenThirteenPointText) {
    auto label = common::CustomLabel::create({0, 0, 100, 20});
    EXPECT_EQ(label->font(), ui::Font::system(13));
    EXPECT_EQ(label->textColor(), ui::Color::rgb(53, 176, 90));
    EXPECT_EQ(label->textAlignment(), ui::TextAlignment::Center);
    EXPECT_EQ(label->className(), "UILabel");
}

}  // namespace
