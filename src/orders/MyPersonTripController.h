#pragma once

#include <memory>
#include <string>

#include "orders/TripListController.h"

namespace orders {

// The personal order list: the person's orders by "puid". The session guard runs on every
// segment change only.
class MyPersonTripController : public TripListController {
  public:
    static std::shared_ptr<MyPersonTripController> create() {
        return make<MyPersonTripController>();
    }

  protected:
    MyPersonTripController() = default;

    void guardAt(GuardMoment moment) override;
    std::string pagePath(Segment segment) const override;
    net::Parameters customerParameters() const override;
    std::shared_ptr<ui::ViewController> makeDetail(const models::OrderModer& order,
                                                   Segment segment) const override;
};

}  // namespace orders
