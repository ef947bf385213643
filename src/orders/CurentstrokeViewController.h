#pragma once

#include <memory>
#include <string>

#include "orders/TripListController.h"

namespace orders {

// The enterprise order list: the company customer's orders by "cId". The session guard runs on
// every appearance, pull-to-refresh and change to either segment; an empty list says
// "无相关数据".
class CurentstrokeViewController : public TripListController {
  public:
    static std::shared_ptr<CurentstrokeViewController> create() {
        return make<CurentstrokeViewController>();
    }

  protected:
    CurentstrokeViewController() = default;

    void guardAt(GuardMoment moment) override;
    std::string pagePath(Segment segment) const override;
    net::Parameters customerParameters() const override;
    std::shared_ptr<ui::ViewController> makeDetail(const models::OrderModer& order,
                                                   Segment segment) const override;
    bool showsEmptyLabel() const override { return true; }
};

}  // namespace orders
