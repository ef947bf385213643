#pragma once

#include <memory>
#include <string>

#include "common/CustomTableCell.h"

namespace common {

// A frequent contact in the rider and approver choices: an icon, the name, and the phone at the
// right. The choosers fill the labels; the enterprise chooser hides the icon.
class FastCarViewCell : public CustomTableCell {
  public:
    static std::shared_ptr<FastCarViewCell> create(const std::string& reuseIdentifier = {});

    std::shared_ptr<ui::ImageView> img;
    std::shared_ptr<ui::Label> namelabel;
    std::shared_ptr<ui::Label> Tellabel;

  protected:
    explicit FastCarViewCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;
};

}  // namespace common
