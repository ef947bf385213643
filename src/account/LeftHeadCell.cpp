/*
 * Lays out the side menu's head row: a fixed round portrait on the left and, to its right, a bold
 * white name over a paler phone line, all on a clear background.
 */
#include "account/LeftHeadCell.h"

#include "ui/Image.h"

namespace account {

namespace {
constexpr double kPortraitSide = 50;
constexpr double kTextGap = 12;
constexpr double kNameTop = 12;
constexpr double kNameHeight = 24;
constexpr double kPhoneHeight = 20;
constexpr double kNameFontSize = 17;
constexpr double kPhoneFontSize = 14;
}  // namespace

std::shared_ptr<LeftHeadCell> LeftHeadCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<LeftHeadCell>(new LeftHeadCell(reuseIdentifier));
}

LeftHeadCell::LeftHeadCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier),
      headimg(addImageView()),
      namelabel(addLabel(kNameFontSize, ui::Color::white())),
      telphoneLabel(addLabel(kPhoneFontSize, ui::Color::white(0.8))) {
    // The menu's artwork shows through the row; the portrait is the cell's own and never changes.
    setBackgroundColor(ui::Color::clear());
    headimg->setImage(ui::Image::named("icon_boy"));
    // A radius of 25, half the 50-point side, makes the portrait round.
    headimg->setCornerRadius(kPortraitSide / 2);
    headimg->setClipsToBounds(true);
    namelabel->setFont(ui::Font::boldSystem(kNameFontSize));
}

void LeftHeadCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    headimg->setFrame(centredSquare(kMargin, kPortraitSide));
    double textX = kMargin + kPortraitSide + kTextGap;
    double width = widthFrom(textX);
    namelabel->setFrame({textX, kNameTop, width, kNameHeight});
    // The phone line starts at 12 + 24 + 4 = 40 and ends at 60.
    telphoneLabel->setFrame({textX, kNameTop + kNameHeight + 4, width, kPhoneHeight});
}

}  // namespace account
