#pragma once

#include <memory>

#include "fees/FeeBreakdownController.h"

namespace fees {

// The enterprise fee screen, opened by the enterprise order detail's "费用明细" with the order set
// in `detailModel`.
class CostDetailViewController : public FeeBreakdownController {
  public:
    static std::shared_ptr<CostDetailViewController> create() {
        return make<CostDetailViewController>();
    }

  protected:
    CostDetailViewController() = default;
};

}  // namespace fees
