#pragma once

#include <optional>
#include <string>

#include "app/Session.h"
#include "net/ZOTAHttp.h"
#include "requests/CallSlot.h"
#include "ui/ViewController.h"

namespace orders {

// One screen's way of cancelling an order with the service: the cancellation screen sends it
// with the reason, the personal detail sends a new order's without one. Each edition has its own
// path and its own key for the order ("Order/OrderCancel" with "oId", "PersonalOrder/OrderCancel"
// with "poid"). The answer is shown in the alert "提示": "取消成功！", after which the screen's
// navigation stack returns to its first screen, "订单不存在", or "服务正在进行中，无法取消", after
// which the screen stays as it was. A failed request shows "系统错误" with the error, and that
// alert only closes: acknowledging a failure never cancels again.
//
// A cancellation cannot be taken back, so a second one is refused while the first is in flight.
//
//     OrderCancellation cancellation_;                  // a member of the screen
//     cancellation_.send(*this, app::Edition::Personal, oId);   // a new order: no reason
//     cancellation_.send(*this, app::Edition::Enterprise, oId, OrderCancellation::Reason{"2", ""});
class OrderCancellation {
  public:
    // The reason as the cancellation screen sends it: the number of a fixed reason ("1" to "4")
    // or the empty text, and the customer's own words or the empty text.
    struct Reason {
        std::string cancelItem;
        std::string cancelRemark;
    };

    static constexpr int kCancelled = 1;
    static constexpr int kNoSuchOrder = 2;

    OrderCancellation() = default;
    OrderCancellation(const OrderCancellation&) = delete;
    OrderCancellation& operator=(const OrderCancellation&) = delete;

    static const char* path(app::Edition edition);
    // The parameters in the order they are sent: the order id under the edition's key (left out
    // when absent, so that the service refuses rather than the application guessing), then the
    // reason's two keys when there is a reason.
    static net::Parameters parameters(app::Edition edition, std::optional<double> orderId,
                                      const std::optional<Reason>& reason);
    // What the customer is told for an answer's "Code".
    static const char* answerText(int code);

    // Sends the cancellation for `screen`, which the request keeps alive until the answer.
    // Answers false, sending nothing, while a cancellation of this object is in flight.
    bool send(ui::ViewController& screen, app::Edition edition, std::optional<double> orderId,
              const std::optional<Reason>& reason = {});
    bool inFlight() const { return calls_.inFlight(); }

  private:
    requests::CallSlot calls_;
};

}  // namespace orders
