#pragma once

#include <memory>
#include <string>

#include "booking/FormRow.h"
#include "booking/FormRowStack.h"

namespace booking_enterprise {

// The rows every enterprise order form starts with, stacked: rider, approver, time, pick-up,
// destination, itinerary and cost centre. The panel only lays them out; the form wires the row
// taps and is the fields' delegate, and reads the labels' texts as the order's values.
//
//   auto panel = OrderFormPanel::create(width, user.name, user.mobile);
//   panel->setApproverShown(user.needsApproval);
//   panel->destinationLabel()->text();   // "请选择目的地" until one is chosen
class OrderFormPanel : public booking::FormRowStack {
  public:
    static constexpr const char* kNoApprover = "审批人";
    static constexpr const char* kNoDestination = "请选择目的地";

    static std::shared_ptr<OrderFormPanel> create(double width, const std::string& riderName,
                                                  const std::string& riderPhone);

    // The approver row shows only where the company needs approval; hidden, it takes no place.
    void setApproverShown(bool shown);
    // A row of one label with the arrow, put directly above the time row, for a form that asks
    // for one more thing (the airport form's flight).
    std::shared_ptr<booking::FormRow> insertRowAboveTime(const std::string& icon,
                                                         const std::string& text,
                                                         std::shared_ptr<ui::Label>& label);

    const std::shared_ptr<booking::FormRow>& riderRow() const { return riderRow_; }
    const std::shared_ptr<booking::FormRow>& approverRow() const { return approverRow_; }
    const std::shared_ptr<booking::FormRow>& timeRow() const { return timeRow_; }
    const std::shared_ptr<booking::FormRow>& pickUpRow() const { return pickUpRow_; }
    const std::shared_ptr<booking::FormRow>& destinationRow() const { return destinationRow_; }

    const std::shared_ptr<ui::Label>& riderNameLabel() const { return riderName_; }
    const std::shared_ptr<ui::Label>& riderPhoneLabel() const { return riderPhone_; }
    const std::shared_ptr<ui::Label>& approverNameLabel() const { return approverName_; }
    const std::shared_ptr<ui::Label>& approverPhoneLabel() const { return approverPhone_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return time_; }
    const std::shared_ptr<ui::Label>& pickUpLabel() const { return pickUp_; }
    const std::shared_ptr<ui::Label>& destinationLabel() const { return destination_; }
    const std::shared_ptr<ui::TextField>& itineraryField() const { return itinerary_; }
    const std::shared_ptr<ui::TextField>& costCentreField() const { return costCentre_; }

  protected:
    explicit OrderFormPanel(double width);

  private:
    void addPersonRows(const std::string& riderName, const std::string& riderPhone);
    std::shared_ptr<booking::FormRow> addPersonRow(const std::string& icon, const std::string& name,
                                                   const std::string& phone,
                                                   std::shared_ptr<ui::Label>& nameLabel,
                                                   std::shared_ptr<ui::Label>& phoneLabel);
    std::shared_ptr<booking::FormRow> addLabelRow(const std::string& icon, const std::string& text,
                                                  std::shared_ptr<ui::Label>& label);
    std::shared_ptr<ui::TextField> addFieldRow(const std::string& icon,
                                               const std::string& placeholder);

    std::shared_ptr<booking::FormRow> riderRow_, approverRow_, timeRow_, pickUpRow_,
        destinationRow_;
    std::shared_ptr<ui::Label> riderName_, riderPhone_, approverName_, approverPhone_;
    std::shared_ptr<ui::Label> time_, pickUp_, destination_;
    std::shared_ptr<ui::TextField> itinerary_, costCentre_;
};

}  // namespace booking_enterprise
