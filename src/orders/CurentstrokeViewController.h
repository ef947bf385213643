#pragma once

#include <memory>

#include "orders/TripListController.h"

namespace orders {

// The enterprise order list with the pages "当前行程" and "历史行程".
class CurentstrokeViewController : public TripListController {
  public:
    static std::shared_ptr<CurentstrokeViewController> create() {
        return make<CurentstrokeViewController>();
    }

  protected:
    CurentstrokeViewController() = default;
};

}  // namespace orders
