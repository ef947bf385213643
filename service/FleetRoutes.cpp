/*
 * Lists a business's own vehicles or drivers under the listing envelope, and gives the static
 * ownership checks used when an own-fleet order is posted.
 */
#include "service/FleetRoutes.h"

#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

namespace {

bool fleetHas(ServiceState& state, const char* table, const char* key, long long businessId,
              long long id) {
    const nlohmann::json* row = state.table(table).find(key, id);
    // A missing row, or one without B_ID or with another business's id, is not in the fleet.
    return row != nullptr && RecordTable::valueOr(*row, "B_ID", nullptr) == businessId;
}

}  // namespace

void FleetRoutes::addTo(ApiRouter& router) {
    router.get("Order/GetVehcToBid", EnvelopeForm::TopLevel, [this](const RequestParams& params) {
        return fleet(params, "ownVehicles",
                     {"D_ID", "V_ID", "VL_ID", "VL_NAME", "V_CAPACITY", "D_WORKSTATUS",
                      "O_BOOKEDTIME", "V_COLOR", "V_PLATES"});
    });
    router.get("Order/GetDriverToBid", EnvelopeForm::TopLevel, [this](const RequestParams& params) {
        return fleet(
            params, "ownDrivers",
            {"D_ID", "V_ID", "D_NAME", "D_MOBILE", "D_WORKSTATUS", "WORKSTATUS", "O_BOOKEDTIME"});
    });
}

bool FleetRoutes::hasVehicle(ServiceState& state, long long businessId, long long vehicleId) {
    return fleetHas(state, "ownVehicles", "V_ID", businessId, vehicleId);
}

bool FleetRoutes::hasDriver(ServiceState& state, long long businessId, long long driverId) {
    return fleetHas(state, "ownDrivers", "D_ID", businessId, driverId);
}

nlohmann::json FleetRoutes::fleet(const RequestParams& params, const char* table,
                                  std::initializer_list<const char*> keys) {
    long long businessId = params.integer("bId");
    // An unknown business is refused; a known one without any fleet gets Code 1 with zero records.
    if (state_.table("businesses").find("B_ID", businessId) == nullptr) {
        throw Refusal("企业不存在");
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : state_.table(table).rows()) {
        if (RecordTable::valueOr(row, "B_ID", nullptr) == businessId) {
            rows.push_back(RecordTable::pick(row, keys));
        }
    }
    nlohmann::json answer = Envelope::result(Envelope::kSuccess, "查询成功");
    // The count is that of the filtered rows, so it always equals the length of aaData.
    answer["iTotalRecords"] = rows.size();
    answer["aaData"] = std::move(rows);
    return answer;
}

}  // namespace service
