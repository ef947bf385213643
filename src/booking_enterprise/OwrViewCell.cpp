/*
 * Builds and lays out one row of the own-fleet choices. The constructor creates the white rounded
 * card, the car picture, the three labels and the choice mark, and shows the mark unchosen.
 * `layoutSubviews` places them from the content bounds on every pass. It works right to left from
 * the mark, so the two text lines get whatever width remains. `setChosen` and `setOffLine` only
 * swap the mark's picture and the state's colour, so a reused cell keeps its last values until
 * they are called again.
 */
#include "booking_enterprise/OwrViewCell.h"

#include "common/Theme.h"

namespace booking_enterprise {

namespace {
constexpr double kCardInset = 8;
constexpr double kCardRadius = 6;
constexpr double kPictureSide = 44;
// The text column starts after the inset, 10 of padding, the 44-point picture and another 10 of
// padding: 8 + 10 + 44 + 10 = 72.
constexpr double kTextX = kCardInset + 10 + kPictureSide + 10;
constexpr double kMarkSide = 22;
constexpr double kStateWidth = 64;
constexpr double kLineHeight = 24;

std::shared_ptr<ui::View> makeCard(ui::View& content) {
    auto card = ui::View::create();
    card->setBackgroundColor(ui::Color::white());
    card->setCornerRadius(kCardRadius);
    content.addSubview(card);
    return card;
}
}  // namespace

std::shared_ptr<OwrViewCell> OwrViewCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<OwrViewCell>(new OwrViewCell(reuseIdentifier));
}

// Members initialise in declaration order, so the card is made and added to the content view
// before the picture, labels and mark are created.
OwrViewCell::OwrViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier),
      backview(makeCard(*contentView())),
      carImage(addImageView()),
      carPlateNumber(addLabel(16, common::Theme::titleText())),
      carMassage(addLabel(14, common::Theme::detailText())),
      carType(addLabel(14, common::Theme::green(), ui::TextAlignment::Right)),
      chooiceType(addImageView()) {
    setBackgroundColor(common::Theme::screenBackground());
    contentView()->setBackgroundColor(common::Theme::screenBackground());
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    carImage->setImage(ui::Image::named("img_car_new"));
    // A fresh row shows "btn_choice_def" until a caller marks it chosen.
    setChosen(false);
}

void OwrViewCell::setChosen(bool chosen) {
    chooiceType->setImage(ui::Image::named(chosen ? kChosenImage : kNotChosenImage));
}

void OwrViewCell::setOffLine(bool offLine) {
    carType->setTextColor(offLine ? common::Theme::detailText() : common::Theme::green());
}

void OwrViewCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    const auto bounds = contentView()->bounds();
    double width = bounds.width();
    double middle = bounds.height() / 2;
    // The card keeps 8 points from each side and 4 from the top and bottom, so an 80-high row gets
    // a 72-high card.
    backview->setFrame(
        {kCardInset, kCardInset / 2, width - 2 * kCardInset, bounds.height() - kCardInset});
    carImage->setFrame({kCardInset + 10, middle - kPictureSide / 2, kPictureSide, kPictureSide});
    // On a 375-wide row the mark sits at 375 − 8 − 10 − 22 = 335, the state at 335 − 6 − 64 = 265,
    // and the texts get 265 − 72 = 193 points.
    double markX = width - kCardInset - 10 - kMarkSide;
    chooiceType->setFrame({markX, middle - kMarkSide / 2, kMarkSide, kMarkSide});
    double stateX = markX - 6 - kStateWidth;
    carType->setFrame({stateX, middle - kLineHeight / 2, kStateWidth, kLineHeight});
    double textWidth = stateX - kTextX;
    // The plate takes the line above the middle and the message the line below; at height 80 these
    // are 16–40 and 40–64.
    carPlateNumber->setFrame({kTextX, middle - kLineHeight, textWidth, kLineHeight});
    carMassage->setFrame({kTextX, middle, textWidth, kLineHeight});
}

}  // namespace booking_enterprise
