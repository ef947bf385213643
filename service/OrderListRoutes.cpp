/*
 * Serves both list paths of one edition from a single handler. It checks that the customer exists,
 * walks that customer's orders newest first, keeps those on the requested side of the history
 * split and pages the rows that remain.
 */
#include "service/OrderListRoutes.h"

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/OrderFields.h"
#include "service/OrderRow.h"
#include "service/OrderStates.h"

namespace service {

void OrderListRoutes::addTo(ApiRouter& router) {
    router.get(keys_.currentListPath, EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return list(params, false); });
    router.get(keys_.historyListPath, EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return list(params, true); });
}

nlohmann::json OrderListRoutes::list(const RequestParams& params, bool history) {
    long long customerId = params.integer(keys_.customerParam);
    // Called only so that an unknown customer is refused before any order is read; the account row
    // itself is not used.
    AccountTable(state_, keys_.accounts).byId(customerId);
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& order : state_.orders(keys_.edition).ofOwner(customerId)) {
        if (OrderStates::isHistory(OrderRow::text(order, "O_ORDERSTATUS")) == history) {
            rows.push_back(OrderFields::listRow(order));
        }
    }
    return RecordTable::page(rows, params);
}

}  // namespace service
