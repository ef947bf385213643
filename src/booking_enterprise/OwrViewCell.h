#pragma once

#include <memory>
#include <string>

#include "common/CustomTableCell.h"

namespace booking_enterprise {

// A row of the own-fleet choices, 80 high: a white card with a car picture, three texts and the
// choice mark at the right. The vehicle list shows a vehicle's plate, its level, colour and
// seats, and its state; the driver chooser a driver's name, mobile number and state.
//
//   auto cell = std::static_pointer_cast<OwrViewCell>(table.dequeueReusableCell("Cell"));
//   cell->carPlateNumber->setText("沪A·K0002");
//   cell->setChosen(true);
class OwrViewCell : public common::CustomTableCell {
  public:
    static constexpr double kRowHeight = 80;
    static constexpr const char* kChosenImage = "btn_choice_press";
    static constexpr const char* kNotChosenImage = "btn_choice_def";

    static std::shared_ptr<OwrViewCell> create(const std::string& reuseIdentifier = {});

    std::shared_ptr<ui::View> backview;
    std::shared_ptr<ui::ImageView> carImage;
    std::shared_ptr<ui::Label> carPlateNumber;
    std::shared_ptr<ui::Label> carMassage;
    std::shared_ptr<ui::Label> carType;
    std::shared_ptr<ui::ImageView> chooiceType;

    // The choice mark: "btn_choice_press" on the chosen row, "btn_choice_def" on the others.
    void setChosen(bool chosen);
    // An off-line state reads grey beside the green of those that can be chosen.
    void setOffLine(bool offLine);

  protected:
    explicit OwrViewCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;
};

}  // namespace booking_enterprise
