#pragma once

#include <memory>

#include "ui/TextField.h"

namespace common {

// The bordered text field of the login screen: a thin light-grey outline with rounded corners.
class UITextFieldEx : public ui::TextField {
  public:
    static std::shared_ptr<UITextFieldEx> create(const ui::Rect& frame = {});

  protected:
    explicit UITextFieldEx(const ui::Rect& frame);
};

}  // namespace common
