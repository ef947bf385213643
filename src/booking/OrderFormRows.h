#pragma once

#include <memory>
#include <string>

#include "booking/FormRow.h"
#include "booking/FormRowStack.h"

namespace booking {

// The rows that every order form shows, whatever the edition: the person who rides (a name and
// a phone), the booking time, the pick-up and the destination. An edition's subclass stacks them
// with its own rows between and after them, each with its gap; the form wires the row taps and
// reads the labels' texts as the order's values.
//
//   class MyRows : public OrderFormRows {
//       explicit MyRows(double width) : OrderFormRows(width) {}
//       void build(const std::string& name, const std::string& phone) {
//           addPersonRow("icon_chengcheren", name, phone);
//           addTimeAndPlaceRows({.time = 10, .pickUp = 10});
//       }
//   };
class OrderFormRows : public FormRowStack {
  public:
    static constexpr const char* kNoDestination = "请选择目的地";

    // The gaps above the time, the pick-up and the destination rows.
    struct PlaceGaps {
        double time = kGap;
        double pickUp = kGap;
        double destination = kGap;
    };

    // A row of one label with the arrow, put directly above the time row with the time row's gap
    // over it, for a form that asks for one more thing (the airport forms' flight).
    std::shared_ptr<FormRow> insertRowAboveTime(const std::string& icon, const std::string& text,
                                                std::shared_ptr<ui::Label>& label);

    const std::shared_ptr<FormRow>& personRow() const { return personRow_; }
    const std::shared_ptr<FormRow>& timeRow() const { return timeRow_; }
    const std::shared_ptr<FormRow>& pickUpRow() const { return pickUpRow_; }
    const std::shared_ptr<FormRow>& destinationRow() const { return destinationRow_; }

    const std::shared_ptr<ui::Label>& personNameLabel() const { return personName_; }
    const std::shared_ptr<ui::Label>& personPhoneLabel() const { return personPhone_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return time_; }
    const std::shared_ptr<ui::Label>& pickUpLabel() const { return pickUp_; }
    const std::shared_ptr<ui::Label>& destinationLabel() const { return destination_; }

  protected:
    explicit OrderFormRows(double width);

    // The rider's or passenger's row, on top of the stack.
    void addPersonRow(const std::string& icon, const std::string& name, const std::string& phone);
    void addTimeAndPlaceRows(PlaceGaps gaps);

    // Rows made for the stack, not yet added to it.
    std::shared_ptr<FormRow> makePersonRow(const std::string& icon, const std::string& name,
                                           const std::string& phone,
                                           std::shared_ptr<ui::Label>& nameLabel,
                                           std::shared_ptr<ui::Label>& phoneLabel) const;
    std::shared_ptr<FormRow> makeLabelRow(const std::string& icon, const std::string& text,
                                          std::shared_ptr<ui::Label>& label) const;

  private:
    std::shared_ptr<FormRow> personRow_, timeRow_, pickUpRow_, destinationRow_;
    std::shared_ptr<ui::Label> personName_, personPhone_, time_, pickUp_, destination_;
};

}  // namespace booking
