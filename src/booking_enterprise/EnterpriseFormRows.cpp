/*
 * Lays out the enterprise rows on the shared order-form rows. The person row holds the rider, and
 * an approver row is kept so it can be hidden. Then come the shared time and place rows and two
 * free-text field rows, whose fields are kept so the form can read them.
 */
#include "booking_enterprise/EnterpriseFormRows.h"

namespace booking_enterprise {

std::shared_ptr<EnterpriseFormRows> EnterpriseFormRows::create(double width,
                                                               const std::string& riderName,
                                                               const std::string& riderPhone) {
    // The constructor is protected, so the object is made with new, which make_shared could not
    // reach. The rows are built only once the object exists.
    auto rows = std::shared_ptr<EnterpriseFormRows>(new EnterpriseFormRows(width));
    rows->build(riderName, riderPhone);
    return rows;
}

EnterpriseFormRows::EnterpriseFormRows(double width) : booking::OrderFormRows(width) {}

void EnterpriseFormRows::build(const std::string& riderName, const std::string& riderPhone) {
    addPersonRow("icon_chengcheren", riderName, riderPhone);
    approverRow_ = makePersonRow("icon_shenpiren", kNoApprover, "", approverName_, approverPhone_);
    addRow(approverRow_);
    addTimeAndPlaceRows({});
    itinerary_ = addFieldRow("icon_jtxc", "请填写具体行程(可不填)");
    costCentre_ = addFieldRow("icon_cbzx", "请填写成本中心(可不填)");
}

void EnterpriseFormRows::setApproverShown(bool shown) {
    approverRow_->setHidden(!shown);
    restack();
}

std::shared_ptr<ui::TextField> EnterpriseFormRows::addFieldRow(const std::string& icon,
                                                               const std::string& placeholder) {
    // Each field row takes the full width of the rows' own frame.
    auto row = booking::FormRow::create(frame().width(), icon);
    auto field = row->addField(placeholder);
    addRow(row);
    return field;
}

}  // namespace booking_enterprise
