/*
 * Fills a gift-rule row and lays it out. The constructor makes two green labels,
 * updateDataWithModel fills them from a DevoteModel, and layoutSubviews splits the content width
 * into two columns.
 */
#include "wallet/BilingRulesTableViewCell.h"

namespace wallet {

namespace {

// Each amount sits under its column's caption, 20 points in from its edge.
constexpr double kColumnInset = 20;
constexpr double kTextSize = 15;

ui::Color amountColor() {
    return ui::Color::rgb(56, 166, 89);
}

}  // namespace

std::shared_ptr<BilingRulesTableViewCell> BilingRulesTableViewCell::create(
    const std::string& reuseIdentifier) {
    return std::shared_ptr<BilingRulesTableViewCell>(new BilingRulesTableViewCell(reuseIdentifier));
}

BilingRulesTableViewCell::BilingRulesTableViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier),
      chargeMoney(addLabel(kTextSize, amountColor())),
      devoteMoney(addLabel(kTextSize, amountColor(), ui::TextAlignment::Right)) {}

void BilingRulesTableViewCell::updateDataWithModel(const models::DevoteModel& model) {
    // A missing field gives an empty text, so a reused cell does not keep the previous rule's
    // amount.
    chargeMoney->setText(model.PRS_GIFTAMOUNT.value_or(""));
    devoteMoney->setText(model.PRS_WHETHERTOGIVEAWAY.value_or(""));
}

void BilingRulesTableViewCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    // On a 320-wide content view, half is 160. The left label gets 20 and 140, and the
    // right-aligned label gets 160 and 140, so its text ends 20 points from the right edge.
    double half = contentView()->bounds().width() / 2;
    chargeMoney->setFrame(column(kColumnInset, half - kColumnInset));
    devoteMoney->setFrame(column(half, half - kColumnInset));
}

}  // namespace wallet
