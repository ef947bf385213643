/*
 * Builds a personal order panel in one pass: the passenger row with its icon, then the time and
 * place rows with their gaps, then a 15-point system font on the five text labels. When
 * `levelCaption` is set, the level caption is added last, after the place rows.
 */
#include "booking_personal/PersonalFormPanel.h"

namespace booking_personal {

namespace {
constexpr double kWideGap = 10;
constexpr double kCaptionInset = 10;
constexpr double kCaptionHeight = 30;
constexpr double kTextSize = 15;
}  // namespace

std::shared_ptr<PersonalFormPanel> PersonalFormPanel::create(double width, const std::string& name,
                                                             const std::string& phone,
                                                             bool levelCaption) {
    auto panel = std::shared_ptr<PersonalFormPanel>(new PersonalFormPanel(width));
    panel->addPersonRow("icon_chengcheren", name, phone);
    panel->addTimeAndPlaceRows({.time = kWideGap, .pickUp = kWideGap, .destination = kGap});
    for (const auto& label :
         {panel->personNameLabel(), panel->personPhoneLabel(), panel->timeLabel(),
          panel->pickUpLabel(), panel->destinationLabel()}) {
        // The caption is not in this list, because it does not exist yet; addCaption sets the same
        // font on it itself.
        label->setFont(ui::Font::system(kTextSize));
    }
    if (levelCaption) {
        panel->addCaption();
    }
    return panel;
}

PersonalFormPanel::PersonalFormPanel(double width) : booking::OrderFormPanel(width) {}

void PersonalFormPanel::addCaption() {
    // The caption spans the panel's width less 10 on each side and is 30 high. For example, a
    // panel 320 wide gets a caption 300 wide starting at x 10.
    caption_ = ui::Label::create(
        kLevelCaption, {kCaptionInset, 0, frame().width() - 2 * kCaptionInset, kCaptionHeight});
    caption_->setFont(ui::Font::system(kTextSize));
    addRow(caption_, kGap);
}

}  // namespace booking_personal
