/*
 * Supplies the personal edition's parts of DispatchWaitingController: its two request paths, the
 * order's service code, the cancel body and the personal order list it opens next.
 */
#include "orders/UseCarReasonPersonController.h"

#include "orders/MyPersonTripController.h"

namespace orders {

std::shared_ptr<UseCarReasonPersonController> UseCarReasonPersonController::create() {
    return make<UseCarReasonPersonController>();
}

const DispatchWaitingController::Edition& UseCarReasonPersonController::edition() const {
    // A function-local static, so each call returns a reference to the same Edition.
    static const Edition personal{"PersonalOrder/GetOrderWaiting", "PersonalOrder/OrderCancel"};
    return personal;
}

std::optional<std::string> UseCarReasonPersonController::serviceCode() const {
    return PO_SERVICETYPE;
}

net::Parameters UseCarReasonPersonController::cancelParameters() const {
    net::Parameters parameters = net::Parameters::object();
    // poid is left out while O_ID is null. cancelItem and cancelRemark are always sent as empty
    // strings.
    if (!O_ID.is_null()) {
        parameters["poid"] = O_ID;
    }
    parameters["cancelItem"] = "";
    parameters["cancelRemark"] = "";
    return parameters;
}

std::shared_ptr<TripListController> UseCarReasonPersonController::makeOrderList() const {
    return MyPersonTripController::create();
}

}  // namespace orders
