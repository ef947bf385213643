/*
 * Registers the six enterprise booking paths, all answering at the top level, over the shared
 * ServiceState tables and a TripCheck bound to the enterprise edition. Failed checks throw
 * Refusal, which ends the request with that message. Posting an order runs customerOf, then
 * orderOf (form keys, fleet ownership, booked time, points, then the filled order), then the
 * waiting-order check. Only after all of these does it insert, then set O_CODE from the id the
 * insert assigned. The estimate prices the route with FareEstimate under the level row of the same
 * rank in the requested city.
 */
#include "service/EnterpriseBookingRoutes.h"

#include <limits>
#include <string>
#include <vector>

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/BookedTime.h"
#include "service/FareEstimate.h"
#include "service/FleetRoutes.h"
#include "service/OrderFields.h"
#include "service/Refusal.h"
#include "service/TripCheck.h"

namespace service {

namespace {

// Service type code of the own-fleet form, which also posts V_ID and D_ID, both of which must
// belong to the customer's business.
constexpr long long kOwnFleet = 3;

// The keys that every order form posts; the own-fleet and airport forms add their own.
const char* const kOrderKeys[] = {
    "VL_ID",
    "CT_ID",
    "O_NAME",
    "O_PHONE",
    "O_SERVICETYPE",
    "O_BOOKEDTIME",
    "O_PLACEADDRESS",
    "O_PLACELONG",
    "O_PLACELAT",
    "O_FROM",
    "O_BOOKINGADDRESS",
    "O_BOOKINGLONG",
    "O_BOOKINGLAT",
    "O_ORDERADDRESS",
    "O_ORDERLAT",
    "O_ORDERLONG",
    "O_CHECKER",
    "O_CHECKERPHONE",
    "O_SPECIFICITINERARY",
    "O_COSTCENTER",
    "O_WHETHERDESIGDRIVER",
    "B_ID",
};

// Strings pass through unquoted; any other value becomes its JSON text, so 31.2 gives "31.2" and
// true gives "true".
std::string textOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void EnterpriseBookingRoutes::addTo(ApiRouter& router) {
    router.get("Driver/GetCurrentList", EnvelopeForm::TopLevel,
               [this](const RequestParams&) { return vehicles(); });
    router.get("Order/GetEnabledOrderTypeList", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return orderTypes(params); });
    router.get("Order/GetVehcLevelList", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return levels(params); });
    router.post("Order/GetAMOUNT", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return estimate(params); });
    router.get("Order/GetOrderToCid", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return openOrder(params); });
    router.post("Order/NewOrder2", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return newOrder(params); });
}

nlohmann::json EnterpriseBookingRoutes::vehicles() {
    nlohmann::json answer = nlohmann::json::array();
    for (const auto& vehicle : state_.table("vehicles").rows()) {
        nlohmann::json row =
            RecordTable::pick(vehicle, {"D_LAT", "D_LONG", "D_NAME", "D_PHOTO", "D_SEX",
                                        "D_WORKSTATUS", "D_MOBILE", "B_ID", "V_PLATES"});
        // Every picked field that is not null becomes text; nulls, including fields the row lacks,
        // stay null.
        for (auto& [key, value] : row.items()) {
            if (!value.is_null()) {
                value = textOf(value);
            }
        }
        answer.push_back(std::move(row));
    }
    return answer;
}

nlohmann::json EnterpriseBookingRoutes::orderTypes(const RequestParams& params) {
    long long businessId = params.integer("bId");
    // The business must exist; an existing business without order types answers an empty array
    // rather than a refusal.
    if (state_.table("businesses").find("B_ID", businessId) == nullptr) {
        throw Refusal("企业不存在");
    }
    nlohmann::json types = nlohmann::json::array();
    for (const auto& type : state_.table("orderTypes").rows()) {
        // A row without B_ID yields null, which never equals a number, so such rows are never
        // listed.
        if (RecordTable::valueOr(type, "B_ID", nullptr) == businessId) {
            types.push_back(RecordTable::pick(type, {"Text", "Value"}));
        }
    }
    return types;
}

nlohmann::json EnterpriseBookingRoutes::levels(const RequestParams& params) {
    long long serviceType =
        params.integerInRange("servicetype", TripCheck::kFirstType, TripCheck::kLastType);
    // The city comes from the customer's row, not from the request, after the customer is proven
    // to belong to bId.
    nlohmann::json& customer = customerOf(params.integer("cId"), params.integer("bId"));
    nlohmann::json cityId = RecordTable::valueOr(customer, "CT_ID", nullptr);
    // A missing or non-integer city, or a type the business does not offer there, answers []
    // instead of refusing.
    if (!cityId.is_number_integer() ||
        !trip_.offers(cityId.get<long long>(), serviceType, customer["B_ID"].get<long long>())) {
        return nlohmann::json::array();
    }
    // The port is read at request time because it is known only once the service serves.
    return trip_.levelList(cityId.get<long long>(),
                           "http://127.0.0.1:" + std::to_string(webPort_()) + "/");
}

nlohmann::json EnterpriseBookingRoutes::estimate(const RequestParams& params) {
    long long serviceType = trip_.serviceType(params);
    // On this path C_ID carries the route's seconds and D_ID its metres, each bounded to 0 through
    // the largest int.
    long long seconds = params.integerInRange("C_ID", 0, std::numeric_limits<int>::max());
    long long metres = params.integerInRange("D_ID", 0, std::numeric_limits<int>::max());
    long long cityId = params.integer("CT_ID");
    if (state_.table("businesses").find("B_ID", params.integer("B_ID")) == nullptr) {
        throw Refusal("企业不存在");
    }
    // The booked time and the points are validated here; the booked time also decides the night
    // fee.
    BookedTime booked = trip_.bookedTime(params);
    trip_.checkPoints(params);
    const nlohmann::json* rule = ruleOf(trip_.level(params.integer("VL_ID")), cityId);
    // A city without a level of that rank is not a refusal: the zero figures go out with Code 0
    // and a Message beside them.
    if (rule == nullptr) {
        nlohmann::json answer = FareEstimate::noRule();
        answer.update(Envelope::result(0, "当前城市没有该车型的计费规则"));
        return answer;
    }
    nlohmann::json answer = FareEstimate(*rule, serviceType).answer(metres, seconds, booked);
    answer.update(Envelope::result(Envelope::kSuccess, "计算成功"));
    return answer;
}

nlohmann::json EnterpriseBookingRoutes::openOrder(const RequestParams& params) {
    long long customerId = params.integer("cId");
    // Called only so that an unknown customer is refused; the row itself is not used.
    AccountTable(state_, AccountKeys::enterprise()).byId(customerId);
    if (state_.orders(Edition::Enterprise).waitingOrderOf(customerId)) {
        return Envelope::result(2, "您当前存在未接订单,请先取消后再重新下单!");
    }
    return Envelope::result(Envelope::kSuccess, "没有未接订单");
}

nlohmann::json EnterpriseBookingRoutes::newOrder(const RequestParams& params) {
    nlohmann::json& customer = customerOf(params.integer("C_ID"), params.integer("B_ID"));
    nlohmann::json order = orderOf(params, customer);
    OrderTable& orders = state_.orders(Edition::Enterprise);
    // This check comes after orderOf, so a malformed form is refused with its own message even
    // when an order is already waiting.
    if (orders.waitingOrderOf(customer["C_ID"].get<long long>())) {
        throw Refusal("您当前存在未接订单,请先取消后再重新下单!");
    }
    nlohmann::json stored = orders.insert(std::move(order));
    long long id = stored["O_ID"].get<long long>();
    // O_CODE depends on the id the insert assigns, so it is set afterwards; id 17 gives
    // "QY202517".
    orders.update(id, [id](nlohmann::json& row) { row["O_CODE"] = "QY2025" + std::to_string(id); });
    nlohmann::json answer = Envelope::result(Envelope::kSuccess, "下单成功");
    answer["O_ID"] = id;
    return answer;
}

nlohmann::json& EnterpriseBookingRoutes::customerOf(long long customerId, long long businessId) {
    nlohmann::json& customer = AccountTable(state_, AccountKeys::enterprise()).byId(customerId);
    // A customer row without B_ID yields null and is refused like a customer of another business.
    if (RecordTable::valueOr(customer, "B_ID", nullptr) != businessId) {
        throw Refusal("用户不属于该企业");
    }
    return customer;
}

const nlohmann::json* EnterpriseBookingRoutes::ruleOf(const nlohmann::json& level,
                                                      long long cityId) {
    // The first row in table order with the same city and the same VL_LEVEL wins; the pointer
    // refers into the table's rows.
    for (const auto& row : state_.table("vehicleLevels").rows()) {
        if (RecordTable::valueOr(row, "CT_ID", nullptr) == cityId &&
            RecordTable::valueOr(row, "VL_LEVEL", nullptr) == level["VL_LEVEL"]) {
            return &row;
        }
    }
    return nullptr;
}

nlohmann::json EnterpriseBookingRoutes::orderOf(const RequestParams& params,
                                                const nlohmann::json& customer) {
    long long serviceType = trip_.serviceType(params);
    // The shared keys, plus V_ID and D_ID for the own fleet, or the flight keys with O_LANDINGDATE
    // for pick-up and O_DEPARTUREDATE for drop-off.
    std::vector<const char*> required(std::begin(kOrderKeys), std::end(kOrderKeys));
    if (serviceType == kOwnFleet) {
        required.insert(required.end(), {"V_ID", "D_ID"});
    } else if (serviceType == TripCheck::kAirportPickUp ||
               serviceType == TripCheck::kAirportDropOff) {
        required.insert(
            required.end(),
            {"O_FLIGHTNUMBER", "TSH_ID",
             serviceType == TripCheck::kAirportPickUp ? "O_LANDINGDATE" : "O_DEPARTUREDATE"});
    }
    nlohmann::json order = OrderFields::blankOrder();
    for (const char* key : required) {
        // Each required key is copied as posted text; O_BOOKEDTIME and O_SERVICETYPE are replaced
        // by normalised values in the update below.
        order[key] = params.text(key);
    }
    // Called only to check CT_ID as an integer; its text was already copied by the loop.
    params.integer("CT_ID");
    long long businessId = customer["B_ID"].get<long long>();
    // Fleet ownership is checked only for own-fleet orders.
    if (serviceType == kOwnFleet &&
        (!FleetRoutes::hasVehicle(state_, businessId, params.integer("V_ID")) ||
         !FleetRoutes::hasDriver(state_, businessId, params.integer("D_ID")))) {
        throw Refusal("车辆或司机不属于本企业");
    }
    BookedTime booked = trip_.bookedTime(params);
    trip_.checkPoints(params);
    std::string levelName = RecordTable::textOf(
        RecordTable::valueOr(trip_.level(params.integer("VL_ID")), "VL_NAME", ""));
    // An absent business leaves B_SHORTNAME empty instead of refusing.
    const nlohmann::json* business = state_.table("businesses").find("B_ID", customer["B_ID"]);
    // These values override the form's own, including the waiting state that waitingOrderOf later
    // looks for.
    order.update({{"C_ID", customer["C_ID"]},
                  {"O_CAUSES", params.optionalText("O_CAUSES").value_or("")},
                  {"O_USERREMARK", params.optionalText("O_USERREMARK").value_or("")},
                  {"O_BOOKEDTIME", booked.text()},
                  {"O_SERVICETYPE", TripCheck::serviceName(serviceType)},
                  {"serviceCode", serviceType},
                  {"O_ORDERSTATUS", state_.orders(Edition::Enterprise).waitingState()},
                  {"O_VLIDNAME", levelName},
                  {"VL_NAME", levelName},
                  {"B_SHORTNAME", business == nullptr ? ""
                                                      : RecordTable::textOf(RecordTable::valueOr(
                                                            *business, "B_SHORTNAME", ""))},
                  {"O_SCORE", "0"},
                  {"O_ISSHOWCOUPON", "1"}});
    return order;
}

}  // namespace service
