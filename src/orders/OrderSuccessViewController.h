#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orders/DispatchWaitingController.h"

namespace orders {

// The enterprise dispatch-waiting screen. The reason step pushes it right after posting an order,
// with the order's id, the service code, the route's figures and the estimate; it asks the
// service once whether a driver took the order and shows the driver or the manual-dispatch
// notice.
//
//     auto screen = orders::OrderSuccessViewController::create();
//     screen->O_ID = answer["O_ID"];          // a number or a text, as the posting answer gave it
//     screen->O_SERVICETYPE = "1";
//     screen->distance = "12999";             // metres
//     screen->duration = "3599";              // seconds
//     screen->O_Amount = "35.5";              // and the seven fee items
//     navigation->push(screen, true);
class OrderSuccessViewController : public DispatchWaitingController {
  public:
    static std::shared_ptr<OrderSuccessViewController> create();

    // The order's service code in decimal (1 on-call ... 8 one-hour package).
    std::optional<std::string> O_SERVICETYPE;
    // The vehicle level; held only.
    std::optional<std::string> VL_ID;

  protected:
    OrderSuccessViewController() = default;

    const Edition& edition() const override;
    std::optional<std::string> serviceCode() const override;
    net::Parameters cancelParameters() const override;
    std::shared_ptr<TripListController> makeOrderList() const override;
    void guardBeforeCall() const override;
};

}  // namespace orders
