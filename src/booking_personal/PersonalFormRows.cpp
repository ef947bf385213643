/*
 * Builds the rows of a personal order form in one pass: the passenger row with its icon, then the
 * time and place rows with their gaps, then a 15-point system font on the five text labels. When
 * `levelCaption` is set, the level caption is added last, below the place rows.
 */
#include "booking_personal/PersonalFormRows.h"

namespace booking_personal {

namespace {
constexpr double kWideGap = 10;
constexpr double kCaptionInset = 10;
constexpr double kCaptionHeight = 30;
constexpr double kTextSize = 15;
}  // namespace

std::shared_ptr<PersonalFormRows> PersonalFormRows::create(double width, const std::string& name,
                                                           const std::string& phone,
                                                           bool levelCaption) {
    auto rows = std::shared_ptr<PersonalFormRows>(new PersonalFormRows(width));
    rows->addPersonRow("icon_chengcheren", name, phone);
    rows->addTimeAndPlaceRows({.time = kWideGap, .pickUp = kWideGap, .destination = kGap});
    for (const auto& label : {rows->personNameLabel(), rows->personPhoneLabel(), rows->timeLabel(),
                              rows->pickUpLabel(), rows->destinationLabel()}) {
        // The caption is left out here because it is not created yet; addCaption gives it the same
        // font.
        label->setFont(ui::Font::system(kTextSize));
    }
    if (levelCaption) {
        rows->addCaption();
    }
    return rows;
}

PersonalFormRows::PersonalFormRows(double width) : booking::OrderFormRows(width) {}

void PersonalFormRows::addCaption() {
    // The caption is as wide as the rows less 10 on each side and 30 high. For example, rows 375
    // wide give a caption 355 wide at x 10.
    caption_ = ui::Label::create(
        kLevelCaption, {kCaptionInset, 0, frame().width() - 2 * kCaptionInset, kCaptionHeight});
    caption_->setFont(ui::Font::system(kTextSize));
    addRow(caption_, kGap);
}

}  // namespace booking_personal
