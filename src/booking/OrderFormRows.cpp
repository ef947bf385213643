/*
 * Builds the rows of an order form on a `FormRowStack`: a person row with name and phone labels
 * side by side, then the time, pick-up and destination rows. Each builder hands its label back
 * through a reference parameter, which the row accessors then read. Extra rows can later go above
 * the time row, so `addTimeAndPlaceRows` must run first.
 */
#include "booking/OrderFormRows.h"

namespace booking {

namespace {
constexpr double kNameWidth = 70;
constexpr double kPhoneWidth = 140;
constexpr double kPhoneGap = 10;
}  // namespace

OrderFormRows::OrderFormRows(double width) : FormRowStack(width) {}

void OrderFormRows::addPersonRow(const std::string& icon, const std::string& name,
                                 const std::string& phone) {
    // The labels land in `personName_` and `personPhone_`.
    personRow_ = makePersonRow(icon, name, phone, personName_, personPhone_);
    addRow(personRow_);
}

void OrderFormRows::addTimeAndPlaceRows(PlaceGaps gaps) {
    timeRow_ = makeLabelRow("icon_clock", "", time_);
    addRow(timeRow_, gaps.time);
    pickUpRow_ = makeLabelRow("icon_on_train", "", pickUp_);
    addRow(pickUpRow_, gaps.pickUp);
    // The destination starts as `kNoDestination`, which the form's destination check compares
    // against. Time and pick-up start empty.
    destinationRow_ = makeLabelRow("icon_up_tran", kNoDestination, destination_);
    addRow(destinationRow_, gaps.destination);
}

std::shared_ptr<FormRow> OrderFormRows::insertRowAboveTime(const std::string& icon,
                                                           const std::string& text,
                                                           std::shared_ptr<ui::Label>& label) {
    auto row = makeLabelRow(icon, text, label);
    row->addArrow();
    // The new row gets the same gap above it as the time row has.
    insertRow(row, *timeRow_, gapAbove(*timeRow_));
    return row;
}

std::shared_ptr<FormRow> OrderFormRows::makePersonRow(
    const std::string& icon, const std::string& name, const std::string& phone,
    std::shared_ptr<ui::Label>& nameLabel, std::shared_ptr<ui::Label>& phoneLabel) const {
    auto row = FormRow::create(frame().width(), icon);
    nameLabel = row->addLabel(FormRow::kContentX, kNameWidth, name);
    // The phone label starts 80 points right of the name's start (70 of name, 10 of gap) and is
    // 140 wide.
    phoneLabel = row->addLabel(FormRow::kContentX + kNameWidth + kPhoneGap, kPhoneWidth, phone);
    row->addArrow();
    return row;
}

std::shared_ptr<FormRow> OrderFormRows::makeLabelRow(const std::string& icon,
                                                     const std::string& text,
                                                     std::shared_ptr<ui::Label>& label) const {
    auto row = FormRow::create(frame().width(), icon);
    // The label runs from `kContentX` to the row's right edge.
    label = row->addLabel(FormRow::kContentX, frame().width() - FormRow::kContentX, text);
    return row;
}

}  // namespace booking
