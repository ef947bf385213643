/*
 * Builds a table cell with two labels and lays them out side by side: the title in a fixed
 * 100-point column at the left margin, then an 8-point gap, then the right-aligned value label
 * across the remaining width.
 */
#include "common/PersonViewCell.h"
#include "common/Theme.h"

namespace common {

namespace {
constexpr double kTitleWidth = 100;
constexpr double kGap = 8;
constexpr double kTitleFontSize = 16;
constexpr double kValueFontSize = 15;
}  // namespace

std::shared_ptr<PersonViewCell> PersonViewCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<PersonViewCell>(new PersonViewCell(reuseIdentifier));
}

PersonViewCell::PersonViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier),
      titlabel(addLabel(kTitleFontSize, Theme::titleText())),
      rigtitlabel(addLabel(kValueFontSize, Theme::detailText(), ui::TextAlignment::Right)) {}

void PersonViewCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    titlabel->setFrame(column(kMargin, kTitleWidth));
    // With a margin of m, the value column starts at m + 108, and widthFrom gives the width left
    // from there.
    double valueX = kMargin + kTitleWidth + kGap;
    rigtitlabel->setFrame(column(valueX, widthFrom(valueX)));
}

}  // namespace common
