#pragma once

#include <memory>
#include "ui/Label.h"

namespace common {

// A label in the application's green: centred text in the 13-point system font.
class CustomLabel : public ui::Label {
  public:
    static std::shared_ptr<CustomLabel> create(const ui::Rect& frame = {});

  protected:
    explicit CustomLabel(const ui::Rect& frame);
};

}  // namespace common
