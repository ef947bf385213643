#pragma once

#include <memory>

#include "orders/TripListController.h"

namespace orders {

// The personal order list with the pages "当前行程" and "历史行程".
class MyPersonTripController : public TripListController {
  public:
    static std::shared_ptr<MyPersonTripController> create() {
        return make<MyPersonTripController>();
    }

  protected:
    MyPersonTripController() = default;
};

}  // namespace orders
