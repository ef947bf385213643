#pragma once

#include <memory>
#include <string>

#include "common/CustomTableCell.h"

namespace common {

// A row of two texts: a title at the left and its value at the right (common addresses,
// frequent contacts, personal information).
class PersonViewCell : public CustomTableCell {
  public:
    static std::shared_ptr<PersonViewCell> create(const std::string& reuseIdentifier = {});

    std::shared_ptr<ui::Label> titlabel;
    std::shared_ptr<ui::Label> rigtitlabel;

  protected:
    explicit PersonViewCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;
};

}  // namespace common
