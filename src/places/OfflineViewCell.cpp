/*
 * Builds a row of the offline lists: a name, a size, a button and a right-aligned "已下载" label that
 * starts hidden, laid out in columns with the button at the right edge and centred vertically. A
 * tap on the button runs whatever downblock the screen last set, reaching the cell through a weak
 * pointer. sizeText and outline are static helpers the lists also use for their rows and headers.
 */
#include "places/OfflineViewCell.h"

#include <cstdio>

#include "common/Theme.h"

namespace places {

namespace {
constexpr double kNameWidth = 150;
constexpr double kSizeWidth = 70;
constexpr double kButtonWidth = 60;
constexpr double kButtonHeight = 30;
constexpr double kFontSize = 15;
}  // namespace

std::shared_ptr<OfflineViewCell> OfflineViewCell::create(const std::string& reuseIdentifier) {
    auto cell = std::shared_ptr<OfflineViewCell>(new OfflineViewCell(reuseIdentifier));
    std::weak_ptr<OfflineViewCell> weak = cell;
    // The weak capture keeps the handler held by the cell's own button from keeping the cell
    // alive; a tap with no downblock set does nothing.
    cell->downButn->addTarget(ui::ControlEvent::TouchUpInside, [weak](ui::Control&) {
        auto self = weak.lock();
        if (self && self->downblock) {
            // A copy: the action may reload the list, which refills this very row.
            auto action = self->downblock;
            action(*self->downButn);
        }
    });
    return cell;
}

OfflineViewCell::OfflineViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier),
      cityName(addLabel(kFontSize, common::Theme::titleText())),
      boxSix(addLabel(kFontSize - 2, common::Theme::detailText())),
      downButn(ui::Button::create()),
      lblAreadDownLoad(addLabel(kFontSize, common::Theme::detailText(), ui::TextAlignment::Right)) {
    downButn->titleLabel().setFont(ui::Font::system(kFontSize));
    contentView()->addSubview(downButn);
    lblAreadDownLoad->setText("已下载");
    lblAreadDownLoad->setHidden(true);
}

std::string OfflineViewCell::sizeText(int bytes) {
    // Whole kilobytes first, as the lists always have shown it: 5000000 bytes read 4.8M.
    const int kilobytes = bytes / 1024;
    char text[32];
    // Anything under 1024 bytes reads "0.0M".
    std::snprintf(text, sizeof text, "%.1fM", kilobytes * (1.0 / 1024));
    return text;
}

void OfflineViewCell::outline(ui::Button& button, const ui::Color& border) {
    button.setCornerRadius(8);
    button.setClipsToBounds(true);
    button.setBorderWidth(1);
    button.setBorderColor(border);
}

void OfflineViewCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    cityName->setFrame(column(kMargin, kNameWidth));
    boxSix->setFrame(column(kMargin + kNameWidth, kSizeWidth));
    const ui::Rect content = contentView()->bounds();
    const double buttonX = content.width() - kMargin - kButtonWidth;
    downButn->setFrame(
        {buttonX, (content.height() - kButtonHeight) / 2, kButtonWidth, kButtonHeight});
    // The label starts 20 left of the button and is 20 wider, covering the button's place and the
    // space before it, where it shows when the button is hidden.
    lblAreadDownLoad->setFrame(column(buttonX - 20, kButtonWidth + 20));
}

}  // namespace places
