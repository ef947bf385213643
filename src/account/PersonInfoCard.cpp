/*
 * Lays out the personal information card in fixed rows of kRowHeight points. create first adds
 * every row's icon and title and the separator lines, then adds each row's control in row order.
 * It ends with showSex(false, false), so both sex buttons start with the unchosen image. Every
 * frame is computed once, in create, from the width the card has at that time; a row's top is its
 * index times kRowHeight. The value controls are right-aligned against the right margin.
 */
#include "account/PersonInfoCard.h"

#include "common/Common.h"
#include "common/Theme.h"
#include "ui/Image.h"
#include "ui/ImageView.h"

namespace account {

namespace {

constexpr double kIconSide = 30;
constexpr double kIconTop = 6;
constexpr double kTitleGap = 10;
constexpr double kTitleWidth = 50;
// The last row's title is wider than the others. The value column does not move for it, because
// that row holds only the image button at its right end.
constexpr double kPasswordTitleWidth = 70;
constexpr double kRightMargin = 10;
constexpr double kValueWidth = 150;
constexpr double kSexButtonSide = 44;
constexpr double kSexButtonGap = 10;
constexpr double kRectangleSide = 30;
constexpr double kRectangleInset = 5;

// The enumerators' order is the rows' order from the top, and kRowCount must equal their number
// for the separator loop to stop at the right row.
enum Row { kNameRow, kSexRow, kAgeRow, kPhoneRow, kEmailRow, kPasswordRow };

double rowTop(int row) {
    // For example, kPasswordRow (5) starts at 5 × 44 = 220.
    return row * PersonInfoCard::kRowHeight;
}

// Where a row's value starts: just right of a title of the usual width.
constexpr double kValueLeft = kIconSide + kTitleGap + kTitleWidth + kTitleGap;

}  // namespace

std::shared_ptr<PersonInfoCard> PersonInfoCard::create(const ui::Rect& frame) {
    auto card = std::shared_ptr<PersonInfoCard>(new PersonInfoCard(frame));
    card->addRowChrome();
    card->addNameRow();
    card->addSexRow();
    card->addAgeRow();
    card->addPhoneRow();
    card->addEmailRow();
    card->addPasswordRow();
    // This must come after addSexRow, because it sets images on both sex buttons.
    card->showSex(false, false);
    return card;
}

PersonInfoCard::PersonInfoCard(const ui::Rect& frame) : ui::View(frame) {
    setBackgroundColor(ui::Color::white());
}

// The icons, titles and the lines under all rows but the last.
void PersonInfoCard::addRowChrome() {
    addTitledRow(kNameRow, "icon_chengcheren", "姓名", kTitleWidth);
    addTitledRow(kSexRow, "icon_Office", "性别", kTitleWidth);
    addTitledRow(kAgeRow, "icon_Bank", "年龄段", kTitleWidth);
    addTitledRow(kPhoneRow, "icon_Office", "电话", kTitleWidth);
    addTitledRow(kEmailRow, "icon_email", "E_mail", kTitleWidth);
    addTitledRow(kPasswordRow, "icon_Password", "修改密码", kPasswordTitleWidth);
    // This draws five lines, at y = 43, 87, 131, 175 and 219, each the last point of a row. The
    // last row gets no line.
    for (int row = 0; row < kRowCount - 1; ++row) {
        auto line = ui::View::create({0, rowTop(row + 1) - 1, frame().width(), 1});
        line->setBackgroundColor(common::Theme::line());
        addSubview(line);
    }
}

void PersonInfoCard::addTitledRow(int row, const std::string& icon, const std::string& title,
                                  double titleWidth) {
    double top = rowTop(row);
    auto iconView = ui::ImageView::create(ui::Image::named(icon));
    // The icon is centred vertically in its row: 6 + 30 + 6 = 44.
    iconView->setFrame({0, top + kIconTop, kIconSide, kIconSide});
    addSubview(iconView);

    auto label = ui::Label::create(title, {kIconSide + kTitleGap, top, titleWidth, kRowHeight});
    label->setFont(ui::Font::system(15));
    label->setTextColor(ui::Color::black());
    addSubview(label);
}

void PersonInfoCard::addNameRow() {
    double width = frame().width();
    // The name field is 150 points wide and ends 10 points from the card's right edge; a 300-point
    // card puts it at x = 140.
    name_ = ui::TextField::create(
        {width - kRightMargin - kValueWidth, rowTop(kNameRow), kValueWidth, kRowHeight});
    name_->setTextAlignment(ui::TextAlignment::Right);
    name_->setFont(ui::Font::system(14));
    name_->setTextColor(ui::Color::black());
    name_->setReturnKeyType(ui::ReturnKeyType::Done);
    name_->setAccessibilityIdentifier("name");
    addSubview(name_);
}

void PersonInfoCard::addSexRow() {
    // The girl button sits flush with the right edge, with no margin, and the boy button sits 10
    // points to its left. A 300-point card puts them at x = 256 and x = 202. Both buttons are as
    // tall as the row.
    double girlLeft = frame().width() - kSexButtonSide;
    sexgirl_ = addSexButton("女", kGirlTag, girlLeft);
    sexboy_ = addSexButton("男", kBoyTag, girlLeft - kSexButtonGap - kSexButtonSide);
}

std::shared_ptr<ui::Button> PersonInfoCard::addSexButton(const std::string& title, int tag,
                                                         double x) {
    auto button = ui::Button::create(ui::ButtonType::Custom,
                                     {x, rowTop(kSexRow), kSexButtonSide, kSexButtonSide});
    button->setTitle(title);
    button->setTitleColor(ui::Color::black());
    button->titleLabel().setFont(ui::Font::system(15));
    button->setTag(tag);
    addSubview(button);
    return button;
}

void PersonInfoCard::addAgeRow() {
    ageField_ = addValueField(kAgeRow);
    ageField_->setAccessibilityIdentifier("ageField");
}

void PersonInfoCard::addPhoneRow() {
    double width = frame().width();
    tellphone_ = ui::Label::create(
        ui::Rect{width - kRightMargin - kValueWidth, rowTop(kPhoneRow), kValueWidth, kRowHeight});
    tellphone_->setTextAlignment(ui::TextAlignment::Right);
    tellphone_->setFont(ui::Font::system(15));
    tellphone_->setTextColor(ui::Color::black());
    tellphone_->setAccessibilityIdentifier("tellphone");
    addSubview(tellphone_);
}

void PersonInfoCard::addEmailRow() {
    emailName_ = addValueField(kEmailRow);
    emailName_->setKeyboardType(ui::KeyboardType::EmailAddress);
    emailName_->setReturnKeyType(ui::ReturnKeyType::Done);
    emailName_->setAccessibilityIdentifier("emailName");
}

std::shared_ptr<ui::TextField> PersonInfoCard::addValueField(int row) {
    double width = frame().width();
    // The field runs from x = 100 to 10 points short of the right edge; a 300-point card gives it
    // a width of 190.
    auto field = ui::TextField::create(
        {kValueLeft, rowTop(row), width - kRightMargin - kValueLeft, kRowHeight});
    field->setTextAlignment(ui::TextAlignment::Right);
    field->setFont(ui::Font::system(15));
    field->setTextColor(ui::Color::black());
    addSubview(field);
    return field;
}

void PersonInfoCard::addPasswordRow() {
    double width = frame().width();
    rectangle_ =
        ui::Button::create(ui::ButtonType::Custom, {width - kRectangleInset - kRectangleSide,
                                                    rowTop(kPasswordRow) + kRectangleInset,
                                                    kRectangleSide, kRectangleSide});
    rectangle_->setImage(ui::Image::named("rectangle"));
    rectangle_->setAccessibilityIdentifier("rectangle");
    addSubview(rectangle_);
}

void PersonInfoCard::showSex(bool boy, bool girl) {
    // The chosen state gets "btn_circle2" and the unchosen state "btn_circle1". Passing true for
    // both marks both buttons.
    auto circle = [](bool chosen) {
        return ui::Image::named(chosen ? "btn_circle2" : "btn_circle1");
    };
    sexboy_->setImage(circle(boy));
    sexgirl_->setImage(circle(girl));
}

}  // namespace account
