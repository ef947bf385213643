#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace fees {

// The enterprise billing-rule page, opened from the side menu. The page itself comes with the fee
// display.
class BillingViewController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<BillingViewController> create() { return make<BillingViewController>(); }

  protected:
    BillingViewController() : MenuDestinationController("计费规则", true) {}
};

}  // namespace fees
