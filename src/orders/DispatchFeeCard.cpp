/*
 * Builds the fee card once: a strip with the estimated amount, then a body whose last two rows
 * lastRowsFor picks from the service code. addRow places each row from its row number.
 */
#include "orders/DispatchFeeCard.h"

#include "common/Theme.h"
#include "orders/DispatchTexts.h"
#include "ui/Label.h"

namespace orders {

namespace {

constexpr int kOneHourPackage = 8;
constexpr int kReservation = 2;

// Titles and values for rows 4 and 5. When `shown` is false, both rows are dropped and the body is
// shortened.
struct LastRows {
    std::string mileTitle, mileValue, timeTitle, timeValue;
    bool shown = true;
};

std::string yuan(const std::optional<std::string>& fee) {
    return "¥" + DispatchTexts::twoDecimals(fee) + "(元)";
}

LastRows lastRowsFor(const DispatchFeeCard::Estimate& estimate) {
    // The code is read as an integer, so an absent or non-numeric code is 0 and takes the default:
    // rows 4 and 5 with empty titles and values.
    switch (DispatchTexts::integerOf(estimate.serviceCode)) {
        case 1:
        case 4:
        case 5:
        case 6:
        case 7:
            return {"基础里程", DispatchTexts::twoDecimals(estimate.baseMile) + "(公里)",
                    "基础时长", DispatchTexts::twoDecimals(estimate.baseTime) + "(小时)"};
        case kReservation:
            return {"返空费", yuan(estimate.backFee), "夜间服务费", yuan(estimate.nightFee)};
        case kOneHourPackage:
            return {{}, {}, {}, {}, false};
        default:
            return {};
    }
}

}  // namespace

std::shared_ptr<DispatchFeeCard> DispatchFeeCard::create(const ui::Rect& frame,
                                                         const Estimate& estimate) {
    auto card = std::shared_ptr<DispatchFeeCard>(new DispatchFeeCard(frame));
    card->build(estimate);
    return card;
}

void DispatchFeeCard::build(const Estimate& estimate) {
    setCornerRadius(6);
    double width = bounds().width();
    // The labels take the card width plus 20 as their own width.
    double screenWidth = width + 20;

    auto strip = ui::View::create({0, 0, width, 40});
    strip->setBackgroundColor(common::Theme::green());
    auto price =
        ui::Label::create("预估费:￥" + DispatchTexts::twoDecimals(estimate.amount) + "(元)",
                          {10, 0, screenWidth, 40});
    price->setTextColor(ui::Color::white());
    price->setFont(ui::Font::system(20));
    strip->addSubview(price);
    addSubview(strip);

    LastRows last = lastRowsFor(estimate);
    // Five rows end at 10 + 20×4 + 20 = 110, inside 120; three rows end at 70, inside 80.
    auto body = ui::View::create({0, 40, width, last.shown ? 120.0 : 80.0});
    body->setBackgroundColor(ui::Color::white());
    addRow(*body, 1, "基础价", yuan(estimate.baseFee));
    addRow(*body, 2, "超时单价", yuan(estimate.overtimeFee));
    addRow(*body, 3, "超里程单价", yuan(estimate.overmileFee));
    if (last.shown) {
        addRow(*body, 4, last.mileTitle, last.mileValue);
        addRow(*body, 5, last.timeTitle, last.timeValue);
    }
    addSubview(body);
}

void DispatchFeeCard::addRow(ui::View& body, int row, const std::string& title,
                             const std::string& value) {
    // Rows start 10 points down and stand 20 points apart: row 1 at 10, row 5 at 90.
    double y = 10 + 20 * (row - 1);
    double screenWidth = body.bounds().width() + 20;
    auto caption = ui::Label::create(title, {10, y, screenWidth, 20});
    // The amount is right-aligned in a 120-point box that ends 10 points from the body's right
    // edge.
    auto amount = ui::Label::create(value, {body.bounds().width() - 130, y, 120, 20});
    amount->setTextAlignment(ui::TextAlignment::Right);
    for (const auto& label : {caption, amount}) {
        label->setFont(ui::Font::system(16));
        label->setTextColor(ui::Color::hex(0x616161));
        body.addSubview(label);
    }
}

}  // namespace orders
