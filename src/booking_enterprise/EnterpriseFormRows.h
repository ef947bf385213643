#pragma once

#include <memory>
#include <string>

#include "booking/FormRow.h"
#include "booking/OrderFormRows.h"

namespace booking_enterprise {

// The rows every enterprise order form starts with, stacked 1 point apart: rider, approver,
// time, pick-up, destination, itinerary and cost centre. They are only laid out here; the form
// wires the row taps and is the fields' delegate, and reads the labels' texts as the order's
// values.
//
//   auto rows = EnterpriseFormRows::create(width, user.name, user.mobile);
//   rows->setApproverShown(user.needsApproval);
//   rows->destinationLabel()->text();   // "请选择目的地" until one is chosen
class EnterpriseFormRows : public booking::OrderFormRows {
  public:
    static constexpr const char* kNoApprover = "审批人";

    static std::shared_ptr<EnterpriseFormRows> create(double width, const std::string& riderName,
                                                      const std::string& riderPhone);

    // The approver row shows only where the company needs approval; hidden, it takes no place.
    void setApproverShown(bool shown);

    // The person row is the rider's.
    const std::shared_ptr<booking::FormRow>& riderRow() const { return personRow(); }
    const std::shared_ptr<ui::Label>& riderNameLabel() const { return personNameLabel(); }
    const std::shared_ptr<ui::Label>& riderPhoneLabel() const { return personPhoneLabel(); }

    const std::shared_ptr<booking::FormRow>& approverRow() const { return approverRow_; }
    const std::shared_ptr<ui::Label>& approverNameLabel() const { return approverName_; }
    const std::shared_ptr<ui::Label>& approverPhoneLabel() const { return approverPhone_; }
    const std::shared_ptr<ui::TextField>& itineraryField() const { return itinerary_; }
    const std::shared_ptr<ui::TextField>& costCentreField() const { return costCentre_; }

  protected:
    explicit EnterpriseFormRows(double width);

  private:
    void build(const std::string& riderName, const std::string& riderPhone);
    std::shared_ptr<ui::TextField> addFieldRow(const std::string& icon,
                                               const std::string& placeholder);

    std::shared_ptr<booking::FormRow> approverRow_;
    std::shared_ptr<ui::Label> approverName_, approverPhone_;
    std::shared_ptr<ui::TextField> itinerary_, costCentre_;
};

}  // namespace booking_enterprise
