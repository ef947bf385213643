/*
 * Builds the contact cell's icon and two labels once, in the constructor, through the base
 * helpers, and positions them on each layout. The icon is a 30-point square at the left margin,
 * the name sits in a fixed 120-point column, and the right-aligned phone label takes the rest of
 * the width up to the right margin.
 */
#include "common/FastCarViewCell.h"
#include "common/Theme.h"

namespace common {

namespace {
constexpr double kIconSide = 30;
// The name starts at 30 + 25 = 55.
constexpr double kNameX = kIconSide + 25;
constexpr double kNameWidth = 120;
constexpr double kNameFontSize = 16;
constexpr double kPhoneFontSize = 15;
}  // namespace

std::shared_ptr<FastCarViewCell> FastCarViewCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<FastCarViewCell>(new FastCarViewCell(reuseIdentifier));
}

FastCarViewCell::FastCarViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier),
      img(addImageView()),
      namelabel(addLabel(kNameFontSize, Theme::titleText())),
      Tellabel(addLabel(kPhoneFontSize, Theme::detailText(), ui::TextAlignment::Right)) {}

void FastCarViewCell::layoutSubviews() {
    // The base layout runs first so the content view's bounds are current before the frames are
    // computed.
    CustomTableCell::layoutSubviews();
    img->setFrame(centredSquare(kMargin, kIconSide));
    namelabel->setFrame(column(kNameX, kNameWidth));
    // The phone starts at 55 + 120 = 175; a 320-point content view leaves it 130 points.
    double phoneX = kNameX + kNameWidth;
    Tellabel->setFrame(column(phoneX, widthFrom(phoneX)));
}

}  // namespace common
