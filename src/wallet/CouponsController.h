#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace wallet {

// The coupon list, opened from the side menu. The list itself comes with the wallet.
class CouponsController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<CouponsController> create() { return make<CouponsController>(); }

  protected:
    CouponsController() : MenuDestinationController("优惠券", true) {}
};

}  // namespace wallet
