#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace fees {

// The personal billing-rule page, opened from the side menu. The page itself comes with the fee
// display.
class JiFeeViewController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<JiFeeViewController> create() { return make<JiFeeViewController>(); }

  protected:
    JiFeeViewController() : MenuDestinationController("计费规则", true) {}
};

}  // namespace fees
