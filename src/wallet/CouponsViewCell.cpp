/*
 * Draws one coupon row: the constructor builds a white ticket holding a divider and five labels,
 * setAllLableTestwith fills the labels and the price colour from a coupon, and layoutSubviews
 * places them. The price fills a 100-point column on the left, a one-point divider follows, and
 * the other four labels stack to its right. CouponTable registers create as the factory for
 * kReuseIdentifier.
 */
#include "wallet/CouponsViewCell.h"

#include "common/Theme.h"
#include "foundation/Text.h"

namespace wallet {

namespace {

constexpr double kInset = 10;
constexpr double kPriceWidth = 100;
constexpr double kTextLeft = kPriceWidth + 12;
constexpr double kLineHeight = 22;

// What a field shows: the service's text, or nothing when it left the field out.
std::string shown(const models::Text& text) {
    // Empty text for an absent field, so the formats below still build with a blank in its place.
    return text.value_or("");
}

bool isUnused(const models::CounctModel& coupon) {
    // Only state 2 counts as unused; every other value, 3 and 4 included, makes the price grey.
    return foundation::Text::integerValue(shown(coupon.PVD_STATE)) == 2;
}

}  // namespace

std::shared_ptr<CouponsViewCell> CouponsViewCell::create(const std::string& reuseIdentifier) {
    // new because the constructor is protected.
    return std::shared_ptr<CouponsViewCell>(new CouponsViewCell(reuseIdentifier));
}

CouponsViewCell::CouponsViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier), ticket_(ui::View::create()), divider_(ui::View::create()) {
    setBackgroundColor(common::Theme::formBackground());
    contentView()->setBackgroundColor(common::Theme::formBackground());
    ticket_->setBackgroundColor(ui::Color::white());
    ticket_->setCornerRadius(6);
    contentView()->addSubview(ticket_);
    divider_->setBackgroundColor(common::Theme::line());
    ticket_->addSubview(divider_);

    // addTicketLabel gives a plain system font, which the bold font of the same size then
    // replaces.
    priceLabel = addTicketLabel(26, common::Theme::green());
    priceLabel->setFont(ui::Font::boldSystem(26));
    priceLabel->setTextAlignment(ui::TextAlignment::Center);
    coupnsType = addTicketLabel(16, common::Theme::titleText());
    coupnsState = addTicketLabel(13, common::Theme::detailText());
    coupnsentation = addTicketLabel(13, common::Theme::titleText());
    timeLabel = addTicketLabel(12, common::Theme::detailText());
}

std::shared_ptr<ui::Label> CouponsViewCell::addTicketLabel(double fontSize,
                                                           const ui::Color& color) {
    auto label = ui::Label::create();
    label->setFont(ui::Font::system(fontSize));
    label->setTextColor(color);
    ticket_->addSubview(label);
    return label;
}

std::string CouponsViewCell::typeText(const models::CounctModel& coupon) {
    std::string name = shown(coupon.PV_PRESENTATION);
    // For a type name N, state "4" gives "N(已过期)" and state "7" gives plain "N".
    switch (foundation::Text::integerValue(shown(coupon.PVD_STATE))) {
        case 2:
            return name + "(未使用)";
        case 3:
            return name + "(已使用)";
        case 4:
            return name + "(已过期)";
        default:
            return name;
    }
}

void CouponsViewCell::setAllLableTestwith(const models::CounctModel& coupon) {
    priceLabel->setText("¥" + shown(coupon.PVD_FACEVALUE));
    // A coupon that can no longer be used shows its value in grey.
    priceLabel->setTextColor(isUnused(coupon) ? common::Theme::green()
                                              : common::Theme::detailText());
    coupnsType->setText(typeText(coupon));
    // With PV_INSTRUCTIONS absent this reads "限使用".
    coupnsState->setText("限" + shown(coupon.PV_INSTRUCTIONS) + "使用");
    coupnsentation->setText(shown(coupon.PV_THECONDITIONS));
    // Both dates stay exactly as the service sent them.
    timeLabel->setText("有效期:" + shown(coupon.PVD_EFFECTIVESTARTINGTIME) + "至" +
                       shown(coupon.PVD_ENDTIME));
}

void CouponsViewCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    ui::Rect bounds = contentView()->bounds();
    // The ticket is inset 10 on the left, right and top and not at the bottom, which leaves the
    // gap between rows. A 375 by 135 row gives {10, 10, 355, 125}.
    ticket_->setFrame({kInset, kInset, bounds.width() - 2 * kInset, bounds.height() - kInset});
    ui::Rect ticket = ticket_->bounds();
    priceLabel->setFrame({0, 0, kPriceWidth, ticket.height()});
    // The divider starts at x 100 and runs from 10 down to 10 above the ticket's bottom.
    divider_->setFrame({kPriceWidth, kInset, 1, ticket.height() - 2 * kInset});
    // The text lines start at 112 and end 10 short of the right edge: a 355-wide ticket leaves
    // 233.
    double width = ticket.width() - kTextLeft - kInset;
    const std::shared_ptr<ui::Label> lines[] = {coupnsType, coupnsState, coupnsentation, timeLabel};
    // The lines start at 12, 39, 66 and 93, so the last one ends at 115, inside a 125-tall ticket.
    double top = 12;
    for (const auto& line : lines) {
        line->setFrame({kTextLeft, top, width, kLineHeight});
        top += kLineHeight + 5;
    }
}

}  // namespace wallet
