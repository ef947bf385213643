#pragma once

#include "ui/Button.h"

namespace common {

// Hears the taps on the service-type grid. The button's tag is the tapped type's code.
class ButtonsViewDelegate {
  public:
    virtual ~ButtonsViewDelegate() = default;

    virtual void buttionClick(ui::Button& button) = 0;
};

}  // namespace common
