/*
 * Builds the stack of rows that every enterprise order form starts with. `create` adds them in
 * order: rider, approver, time, pick-up, destination, itinerary and cost centre. Each `add…`
 * helper builds one `FormRow`, stores its label or field through the reference it is given, and
 * appends the row. `insertRowAboveTime` needs the time row, so it works only on a panel from
 * `create`.
 */
#include "booking_enterprise/OrderFormPanel.h"

namespace booking_enterprise {

namespace {
// The name label's width in a person row. The phone label starts `kNameWidth + kPhoneGap`, that is
// 80, to the right of the content start.
constexpr double kNameWidth = 70;
constexpr double kPhoneWidth = 140;
constexpr double kPhoneGap = 10;
}  // namespace

std::shared_ptr<OrderFormPanel> OrderFormPanel::create(double width, const std::string& riderName,
                                                       const std::string& riderPhone) {
    // The constructor is protected, so the panel is built with `new` inside this static function
    // and wrapped right away.
    auto panel = std::shared_ptr<OrderFormPanel>(new OrderFormPanel(width));
    panel->addPersonRows(riderName, riderPhone);
    // The time and pick-up labels start empty; the form fills them in later.
    panel->timeRow_ = panel->addLabelRow("icon_clock", "", panel->time_);
    panel->pickUpRow_ = panel->addLabelRow("icon_on_train", "", panel->pickUp_);
    // The destination label starts as `kNoDestination`, which the form reads back to tell that no
    // destination was chosen yet.
    panel->destinationRow_ =
        panel->addLabelRow("icon_up_tran", kNoDestination, panel->destination_);
    // The itinerary and cost-centre rows hold text fields with placeholders, not labels, and have
    // no arrow.
    panel->itinerary_ = panel->addFieldRow("icon_jtxc", "请填写具体行程(可不填)");
    panel->costCentre_ = panel->addFieldRow("icon_cbzx", "请填写成本中心(可不填)");
    return panel;
}

OrderFormPanel::OrderFormPanel(double width) : booking::FormRowStack(width) {}

void OrderFormPanel::setApproverShown(bool shown) {
    // After hiding or showing the row, `restack` lays the rows out again so a hidden approver row
    // takes no space.
    approverRow_->setHidden(!shown);
    restack();
}

std::shared_ptr<booking::FormRow> OrderFormPanel::insertRowAboveTime(
    const std::string& icon, const std::string& text, std::shared_ptr<ui::Label>& label) {
    // The row is laid out like a label row, with its label running from `kContentX` to the right
    // edge, but it also gets an arrow.
    auto row = booking::FormRow::create(frame().width(), icon);
    label = row->addLabel(booking::FormRow::kContentX,
                          frame().width() - booking::FormRow::kContentX, text);
    row->addArrow();
    // The new row goes just above the time row, so `timeRow_` must already exist.
    insertRow(row, *timeRow_);
    return row;
}

void OrderFormPanel::addPersonRows(const std::string& riderName, const std::string& riderPhone) {
    riderRow_ = addPersonRow("icon_chengcheren", riderName, riderPhone, riderName_, riderPhone_);
    // The approver row starts with `kNoApprover` and an empty phone; these texts go into the order
    // unchanged while no approver is chosen.
    approverRow_ = addPersonRow("icon_shenpiren", kNoApprover, "", approverName_, approverPhone_);
}

std::shared_ptr<booking::FormRow> OrderFormPanel::addPersonRow(
    const std::string& icon, const std::string& name, const std::string& phone,
    std::shared_ptr<ui::Label>& nameLabel, std::shared_ptr<ui::Label>& phoneLabel) {
    auto row = booking::FormRow::create(frame().width(), icon);
    nameLabel = row->addLabel(booking::FormRow::kContentX, kNameWidth, name);
    // The phone label starts at `kContentX + 70 + 10` and is 140 wide.
    phoneLabel =
        row->addLabel(booking::FormRow::kContentX + kNameWidth + kPhoneGap, kPhoneWidth, phone);
    row->addArrow();
    addRow(row);
    return row;
}

std::shared_ptr<booking::FormRow> OrderFormPanel::addLabelRow(const std::string& icon,
                                                              const std::string& text,
                                                              std::shared_ptr<ui::Label>& label) {
    // Label rows get no arrow here, unlike person rows and the inserted row.
    auto row = booking::FormRow::create(frame().width(), icon);
    label = row->addLabel(booking::FormRow::kContentX,
                          frame().width() - booking::FormRow::kContentX, text);
    addRow(row);
    return row;
}

std::shared_ptr<ui::TextField> OrderFormPanel::addFieldRow(const std::string& icon,
                                                           const std::string& placeholder) {
    auto row = booking::FormRow::create(frame().width(), icon);
    auto field = row->addField(placeholder);
    addRow(row);
    return field;
}

}  // namespace booking_enterprise
