#pragma once

#include <memory>

#include "orders/OrderDetailController.h"

namespace orders {

// The enterprise order detail. Every appearance runs the session guard and puts up the bar's
// buttons afresh; "取消订单" opens the cancellation with the order's id and the list row's texts,
// "服务评价" the rating and "费用明细" the enterprise fee screen. A finished order's card has the
// cost-centre row.
class OrderDetailViewController : public OrderDetailController {
  public:
    static std::shared_ptr<OrderDetailViewController> create() {
        return make<OrderDetailViewController>();
    }

    void CancelClick() override;

  protected:
    OrderDetailViewController() = default;

    const Edition& edition() const override;
    void appearing() override;
    std::shared_ptr<ui::ViewController> makeFees() const override;
};

}  // namespace orders
