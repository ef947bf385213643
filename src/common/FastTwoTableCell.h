#pragma once

#include <memory>
#include <string>

#include "common/CustomTableCell.h"

namespace common {

// A row of the side menus: an icon and the row's title.
class FastTwoTableCell : public CustomTableCell {
  public:
    static std::shared_ptr<FastTwoTableCell> create(const std::string& reuseIdentifier = {});

    std::shared_ptr<ui::ImageView> img;
    std::shared_ptr<ui::Label> messagelabel;

  protected:
    explicit FastTwoTableCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;
};

}  // namespace common
