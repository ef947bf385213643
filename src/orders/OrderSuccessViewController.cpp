/*
 * Supplies the enterprise edition to the dispatch-waiting screen: the waiting and cancellation
 * paths, the service code from O_SERVICETYPE, the cancellation's parameters, the order list it
 * offers and the enterprise session guard run before its calls.
 */
#include "orders/OrderSuccessViewController.h"

#include "app/Session.h"
#include "common/Common.h"
#include "orders/CurentstrokeViewController.h"

namespace orders {

std::shared_ptr<OrderSuccessViewController> OrderSuccessViewController::create() {
    return make<OrderSuccessViewController>();
}

const DispatchWaitingController::Edition& OrderSuccessViewController::edition() const {
    static const Edition enterprise{"Order/GetOrderWaiting", "Order/OrderCancel"};
    return enterprise;
}

std::optional<std::string> OrderSuccessViewController::serviceCode() const {
    return O_SERVICETYPE;
}

net::Parameters OrderSuccessViewController::cancelParameters() const {
    net::Parameters parameters = net::Parameters::object();
    // A null O_ID leaves "oId" out of the cancellation; otherwise the id goes as the posting
    // answer gave it, number or text.
    if (!O_ID.is_null()) {
        parameters["oId"] = O_ID;
    }
    return parameters;
}

std::shared_ptr<TripListController> OrderSuccessViewController::makeOrderList() const {
    return CurentstrokeViewController::create();
}

void OrderSuccessViewController::guardBeforeCall() const {
    // The guard answers by itself later; the call does not wait for it.
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
}

}  // namespace orders
