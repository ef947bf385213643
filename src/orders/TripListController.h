#pragma once

#include <string>

#include "common/MenuDestinationController.h"

namespace orders {

// What the two editions' order lists ("我的订单") share: opened from the side menu their back
// button returns to the home stack without animation; pushed (`pushType` true) it pops their own
// stack to its root instead. The pages of trips come with the orders subsystem.
class TripListController : public common::MenuDestinationController {
  public:
    bool pushType = false;

  protected:
    TripListController() : MenuDestinationController("我的订单", false) {}
    void back() override;
};

}  // namespace orders
