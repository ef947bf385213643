#pragma once

#include <memory>
#include <string>

#include "common/CustomTableCell.h"
#include "models/CounctModel.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace wallet {

// A coupon's row in the coupon list and the coupon chooser: a white ticket with the face value
// on its left and, beside it, the coupon type with its state, the scope it is limited to, its
// condition and its validity period. Every text is the service's own, put into its format
// unchanged; each fill writes all five labels, so a reused row never keeps a line of the coupon
// it showed before.
class CouponsViewCell : public common::CustomTableCell {
  public:
    static constexpr const char* kReuseIdentifier = "Cell";
    static constexpr double kRowHeight = 135;

    static std::shared_ptr<CouponsViewCell> create(
        const std::string& reuseIdentifier = kReuseIdentifier);

    void setAllLableTestwith(const models::CounctModel& coupon);

    std::shared_ptr<ui::Label> priceLabel;
    std::shared_ptr<ui::Label> coupnsType;
    std::shared_ptr<ui::Label> coupnsState;
    std::shared_ptr<ui::Label> coupnsentation;
    std::shared_ptr<ui::Label> timeLabel;

    // The type label's text for a coupon: its type name followed by its state, or the name
    // alone for a state other than unused (2), used (3) or expired (4).
    static std::string typeText(const models::CounctModel& coupon);

  protected:
    explicit CouponsViewCell(const std::string& reuseIdentifier);
    void layoutSubviews() override;

  private:
    std::shared_ptr<ui::Label> addTicketLabel(double fontSize, const ui::Color& color);

    std::shared_ptr<ui::View> ticket_;
    std::shared_ptr<ui::View> divider_;
};

}  // namespace wallet
