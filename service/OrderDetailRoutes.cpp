/*
 * Adds the edition's GetByInfo path. It finds the order through the edition's order parameter in
 * that edition's table and answers the detail fields at the top level.
 */
#include "service/OrderDetailRoutes.h"

#include <string>

#include "service/ApiRouter.h"
#include "service/OrderFields.h"

namespace service {

void OrderDetailRoutes::addTo(ApiRouter& router) {
    router.get(std::string(keys_.paths) + "GetByInfo", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return detail(params); });
}

nlohmann::json OrderDetailRoutes::detail(const RequestParams& params) {
    return OrderFields::detail(state_.orders(keys_.edition).byId(params.integer(keys_.orderParam)));
}

}  // namespace service
