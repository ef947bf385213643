#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orders/DispatchWaitingController.h"

namespace orders {

// The personal dispatch-waiting screen, pushed by the personal order forms once the order is
// posted. It behaves as the enterprise one with the personal requests, the personal order list
// and no session guard before calling the driver.
//
//     auto screen = orders::UseCarReasonPersonController::create();
//     screen->O_ID = answer["O_ID"];
//     screen->PO_SERVICETYPE = "2";
//     ...                                      // route figures and the estimate
//     navigation->push(screen, true);
class UseCarReasonPersonController : public DispatchWaitingController {
  public:
    static std::shared_ptr<UseCarReasonPersonController> create();

    // The order's service code in decimal.
    std::optional<std::string> PO_SERVICETYPE;

  protected:
    UseCarReasonPersonController() = default;

    const Edition& edition() const override;
    std::optional<std::string> serviceCode() const override;
    net::Parameters cancelParameters() const override;
    std::shared_ptr<TripListController> makeOrderList() const override;
};

}  // namespace orders
