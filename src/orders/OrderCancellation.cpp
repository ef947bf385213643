/*
 * Sends one cancellation and reports its answer. `path` and `parameters` pick the edition's
 * endpoint and keys, and `answerText` maps the answer's code to the alert text. `send` ties them
 * to one request, which `calls_` refuses to overlap.
 */
#include "orders/OrderCancellation.h"

#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/AlertView.h"
#include "ui/NavigationController.h"

namespace orders {

const char* OrderCancellation::path(app::Edition edition) {
    return edition == app::Edition::Personal ? "PersonalOrder/OrderCancel" : "Order/OrderCancel";
}

net::Parameters OrderCancellation::parameters(app::Edition edition, std::optional<double> orderId,
                                              const std::optional<Reason>& reason) {
    net::Parameters parameters = net::Parameters::object();
    if (orderId) {
        // The key follows the edition, while the value is the same number for both.
        parameters[edition == app::Edition::Personal ? "poid" : "oId"] = *orderId;
    }
    if (reason) {
        parameters["cancelItem"] = reason->cancelItem;
        parameters["cancelRemark"] = reason->cancelRemark;
    }
    return parameters;
}

const char* OrderCancellation::answerText(int code) {
    // Any code other than 1 or 2 falls to the "under way" text.
    switch (code) {
        case kCancelled:
            return "取消成功！";
        case kNoSuchOrder:
            return "订单不存在";
        default:
            return "服务正在进行中，无法取消";
    }
}

bool OrderCancellation::send(ui::ViewController& screen, app::Edition edition,
                             std::optional<double> orderId, const std::optional<Reason>& reason) {
    // Captures nothing: the screen arrives as `sender` when the answer comes.
    auto answered = [](ui::ViewController& sender, const requests::ServiceCall::Answer& answer) {
        int code = net::Envelope::code(answer);
        ui::AlertView::create("提示", answerText(code), {}, "知道了")->show();
        // The alert shows for every code, but only a successful cancellation leaves the screen.
        if (code != kCancelled) {
            return;
        }
        // A screen that is no longer in a navigation stack just keeps its alert.
        if (auto navigation = sender.navigationController()) {
            navigation->popToRoot(true);
        }
    };
    // Acknowledging a failure only closes its alert: the customer decides whether to try again.
    return requests::ServiceCall::changingGet(path(edition), parameters(edition, orderId, reason))
        .failureAlert("系统错误")
        .refuseWhileInFlight(calls_)
        .send(screen, answered);
}

}  // namespace orders
