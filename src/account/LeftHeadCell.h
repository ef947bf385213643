#pragma once

#include <memory>
#include <string>

#include "common/CustomTableCell.h"

namespace account {

// The head row of the enterprise side menu: the cell's own portrait, the customer's name and,
// below it, the mobile number, in white over the menu's artwork.
class LeftHeadCell : public common::CustomTableCell {
  public:
    static std::shared_ptr<LeftHeadCell> create(const std::string& reuseIdentifier = {});

    std::shared_ptr<ui::ImageView> headimg;
    std::shared_ptr<ui::Label> namelabel;
    std::shared_ptr<ui::Label> telphoneLabel;

  protected:
    explicit LeftHeadCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;
};

}  // namespace account
