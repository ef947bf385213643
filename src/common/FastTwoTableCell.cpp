/*
 * Builds the menu row's icon and title once, in the constructor, and places them on each layout.
 * The 24-point icon sits at x = 20, centred vertically, and the title fills the rest of the row up
 * to the right margin.
 */
#include "common/FastTwoTableCell.h"
#include "common/Theme.h"

namespace common {

namespace {
constexpr double kIconX = 20;
constexpr double kIconSide = 24;
// The title starts at 20 + 24 + 14 = 58; a 320-point content view leaves it 247 points.
constexpr double kTitleX = kIconX + kIconSide + 14;
constexpr double kTitleFontSize = 16;
}  // namespace

std::shared_ptr<FastTwoTableCell> FastTwoTableCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<FastTwoTableCell>(new FastTwoTableCell(reuseIdentifier));
}

FastTwoTableCell::FastTwoTableCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier),
      img(addImageView()),
      messagelabel(addLabel(kTitleFontSize, Theme::titleText())) {}

void FastTwoTableCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    img->setFrame(centredSquare(kIconX, kIconSide));
    messagelabel->setFrame(column(kTitleX, widthFrom(kTitleX)));
}

}  // namespace common
