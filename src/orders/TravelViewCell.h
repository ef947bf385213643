#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/CustomTableCell.h"
#include "models/OrderModer.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace orders {

// A row of the order lists: a white card with the order's state and service type on its first
// line, then its number, booked time and pick-up address under their captions. The views are
// the cell's own; the references below name the ones that `setAllLableTestwith` fills.
class TravelViewCell : public common::CustomTableCell {
  public:
    static constexpr const char* kReuseIdentifier = "Cell";
    static constexpr double kRowHeight = 160;

    static std::shared_ptr<TravelViewCell> create(
        const std::string& reuseIdentifier = kReuseIdentifier);

    // Shows the order's texts as they came; an absent one shows empty.
    void setAllLableTestwith(const models::OrderModer& order);

    std::shared_ptr<ui::View> backView;
    std::shared_ptr<ui::Label> orderState;
    std::shared_ptr<ui::Label> orderType;
    std::shared_ptr<ui::Label> orderID;
    std::shared_ptr<ui::Label> useCarTime;
    std::shared_ptr<ui::Label> address;

  protected:
    explicit TravelViewCell(const std::string& reuseIdentifier);
    void layoutSubviews() override;

  private:
    std::shared_ptr<ui::Label> addCardLabel(const std::string& text, double fontSize,
                                            const ui::Color& color);

    // The fixed captions in front of the number, the time and the address, in that order.
    std::vector<std::shared_ptr<ui::Label>> captions_;
    std::shared_ptr<ui::View> divider_;
};

}  // namespace orders
