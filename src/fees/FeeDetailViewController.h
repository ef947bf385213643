#pragma once

#include <memory>

#include "fees/FeeBreakdownController.h"

namespace fees {

// The personal fee screen, opened by the personal order detail's "费用明细" with the order set in
// `detailModel`.
class FeeDetailViewController : public FeeBreakdownController {
  public:
    static std::shared_ptr<FeeDetailViewController> create() {
        return make<FeeDetailViewController>();
    }

  protected:
    FeeDetailViewController() = default;
};

}  // namespace fees
