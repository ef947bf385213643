#include "common/PersonViewCell.h"

namespace common {

namespace {
constexpr double kTitleWidth = 100;
constexpr double kGap = 8;
constexpr double kTitleFontSize = 16;
constexpr double kValueFontSize = 15;
const ui::Color kTitleColor = ui::Color::hex(0x333333);
const ui::Color kValueColor = ui::Color::hex(0x949494);
}  // namespace

std::shared_ptr<PersonViewCell> PersonViewCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<PersonViewCell>(new PersonViewCell(reuseIdentifier));
}

PersonViewCell::PersonViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier),
      titlabel(addLabel(kTitleFontSize, kTitleColor)),
      rigtitlabel(addLabel(kValueFontSize, kValueColor, ui::TextAlignment::Right)) {}

void PersonViewCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    titlabel->setFrame(column(kMargin, kTitleWidth));
    double valueX = kMargin + kTitleWidth + kGap;
    rigtitlabel->setFrame(column(valueX, widthFrom(valueX)));
}

}  // namespace common
