/*
 * Builds and lays out one row of the order lists. The constructor makes a white rounded card
 * inside the content view and adds every label to it through addCardLabel. setAllLableTestwith
 * copies an order's five texts into the value labels, and layoutSubviews places the card and its
 * labels from the content view's bounds each time the cell is laid out. Captions and value labels
 * are paired by index, so both must list number, time and address in the same order.
 */
#include "orders/TravelViewCell.h"

#include "common/Theme.h"

namespace orders {

namespace {
constexpr double kCardInset = 10;
constexpr double kPadding = 12;
constexpr double kLineHeight = 26;
constexpr double kCaptionWidth = 75;
// The state and type labels take this height, and the divider sits at its bottom edge; the caption
// rows begin 8 points below it.
constexpr double kFirstLineHeight = 40;

// An absent text becomes "", so every fill overwrites all five value labels and a reused cell
// shows none of the previous order's texts.
std::string shown(const models::Text& text) {
    return text.value_or("");
}
}  // namespace

std::shared_ptr<TravelViewCell> TravelViewCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<TravelViewCell>(new TravelViewCell(reuseIdentifier));
}

TravelViewCell::TravelViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier), backView(ui::View::create()) {
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    setBackgroundColor(common::Theme::screenBackground());
    contentView()->setBackgroundColor(common::Theme::screenBackground());
    backView->setBackgroundColor(ui::Color::white());
    backView->setCornerRadius(6);
    contentView()->addSubview(backView);

    orderState = addCardLabel("", 16, common::Theme::green());
    orderType = addCardLabel("", 15, common::Theme::titleText());
    orderType->setTextAlignment(ui::TextAlignment::Right);
    divider_ = ui::View::create();
    divider_->setBackgroundColor(common::Theme::line());
    backView->addSubview(divider_);
    // This order must match the values array in layoutSubviews, because line i pairs captions_[i]
    // with values[i].
    for (const char* caption : {"订单编号：", "用车时间：", "上车地址："}) {
        captions_.push_back(addCardLabel(caption, 14, common::Theme::detailText()));
    }
    orderID = addCardLabel("", 14, common::Theme::titleText());
    useCarTime = addCardLabel("", 14, common::Theme::titleText());
    address = addCardLabel("", 14, common::Theme::titleText());
}

std::shared_ptr<ui::Label> TravelViewCell::addCardLabel(const std::string& text, double fontSize,
                                                        const ui::Color& color) {
    auto label = ui::Label::create();
    label->setText(text);
    label->setFont(ui::Font::system(fontSize));
    label->setTextColor(color);
    backView->addSubview(label);
    return label;
}

void TravelViewCell::setAllLableTestwith(const models::OrderModer& order) {
    backView->setCornerRadius(6);
    orderState->setText(shown(order.O_ORDERSTATUS));
    orderType->setText(shown(order.O_SERVICETYPE));
    orderID->setText(shown(order.O_CODE));
    useCarTime->setText(shown(order.O_BOOKEDTIME));
    address->setText(shown(order.O_BOOKINGADDRESS));
}

void TravelViewCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    ui::Rect bounds = contentView()->bounds();
    // The card is inset 10 on the left, right and top only. The next card's top inset makes the
    // gap between cards. For a 375×160 content view the card is 355×150 at (10, 10).
    backView->setFrame(
        {kCardInset, kCardInset, bounds.width() - 2 * kCardInset, bounds.height() - kCardInset});
    // The usable width inside the padding. With a 355-wide card it is 331, so state and type get
    // 165.5 each.
    double width = backView->bounds().width() - 2 * kPadding;
    orderState->setFrame({kPadding, 0, width / 2, kFirstLineHeight});
    orderType->setFrame({kPadding + width / 2, 0, width / 2, kFirstLineHeight});
    divider_->setFrame({kPadding, kFirstLineHeight, width, 1});
    const std::shared_ptr<ui::Label> values[] = {orderID, useCarTime, address};
    // Caption rows start at 48 and step by 32 (26 high plus a 6 gap): 48, 80, 112. The last ends
    // at 138, inside a 150-high card.
    double top = kFirstLineHeight + 8;
    for (std::size_t line = 0; line < captions_.size(); ++line) {
        captions_[line]->setFrame({kPadding, top, kCaptionWidth, kLineHeight});
        // The value column starts right after the 75-wide caption. With width 331 it sits at x 87
        // and is 256 wide.
        values[line]->setFrame({kPadding + kCaptionWidth, top, width - kCaptionWidth, kLineHeight});
        top += kLineHeight + 6;
    }
}

}  // namespace orders
