/*
 * Answers the personal home and order forms. It reports which order types and vehicle levels a
 * city offers, estimates a fare, tells whether the user already has an order waiting, and posts a
 * new order. City, type and level checks go through a TripCheck member built for the personal
 * edition, and orders live in the personal edition's order table in the shared state. A new order
 * is built from the posted keys and checked for city, level and coupon. It is inserted only if the
 * user has no waiting order, and its O_CODE is then derived from the id the insert assigned.
 */
#include "service/PersonalBookingRoutes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/FareEstimate.h"
#include "service/OrderFields.h"
#include "service/PersonalSummaryRoutes.h"
#include "service/Refusal.h"

namespace service {

namespace {

// Codes up to this one (on-call, reservation) flag a coupon instead of a chosen driver.
constexpr long long kReservation = 2;
// openOrder sends this text as a Code 2 answer, while newOrder throws it as a refusal.
constexpr const char* kOpenOrder = "您当前存在未接订单,请先取消后再重新下单!";

// A button of the home's grid and the order codes that it stands for.
struct OrderType {
    // The button's Value as the form reads it, which is a text and not always one of the codes.
    const char* value;
    const char* text;
    // The button is listed when the city offers any one of these codes.
    std::vector<long long> codes;
};

// The function-local static builds the list once, on the first call, and returns the same list
// thereafter.
const std::vector<OrderType>& orderTypeButtons() {
    static const std::vector<OrderType> kButtons = {
        {"1", "随叫随到", {1}},  {"2", "预约用车", {2}},    {"4", "接送机", {4, 5}},
        {"5", "接送站", {6, 7}}, {"8", "1小时30公里", {8}},
    };
    return kButtons;
}

// The keys that every personal form posts; the on-call and reservation forms flag the coupon
// ("PO_WHETHERFREEVOLUME"), the others a chosen driver, and the airport form adds its flight.
const char* const kOrderKeys[] = {
    "VL_ID",          "CT_ID",           "PO_NAME",           "PO_PHONE",
    "PO_SERVICETYPE", "PO_BOOKEDTIME",   "PO_PLACEADDRESS",   "PO_PLACELONG",
    "PO_PLACELAT",    "PO_FROM",         "PO_BOOKINGADDRESS", "PO_BOOKINGLONG",
    "PO_BOOKINGLAT",  "PO_ORDERADDRESS", "PO_ORDERLAT",       "PO_ORDERLONG",
    "PU_ID",          "PVD_ID",
};

// For an on-call order (type 1) this gives the 18 common keys plus PO_WHETHERFREEVOLUME, 19 in
// all. For an airport type it gives 22: the common keys, PO_WHETHERDESIGDRIVER, the flight number,
// TSH_ID, and either the landing or the departure date.
std::vector<const char*> requiredKeys(long long serviceType) {
    std::vector<const char*> keys(std::begin(kOrderKeys), std::end(kOrderKeys));
    keys.push_back(serviceType <= kReservation ? "PO_WHETHERFREEVOLUME" : "PO_WHETHERDESIGDRIVER");
    if (serviceType == TripCheck::kAirportPickUp || serviceType == TripCheck::kAirportDropOff) {
        keys.insert(keys.end(), {"PO_FLIGHTNUMBER", "TSH_ID",
                                 serviceType == TripCheck::kAirportPickUp ? "PO_LANDINGDATE"
                                                                          : "PO_DEPARTUREDATE"});
    }
    return keys;
}

// Route seconds and metres as the forms send them: "%@" of a number, which may have decimals, or
// "(null)" before a route is known.
long long routeFigure(const RequestParams& params, const char* key) {
    // A missing key reads as "", and it counts as 0 just as "(null)" does.
    std::string text = params.optionalText(key).value_or("");
    if (text.empty() || text == "(null)") {
        return 0;
    }
    auto value = RequestParams::parseDecimal(text);
    // A text that does not parse as a decimal, or a negative figure, is refused and names the key.
    if (!value || *value < 0) {
        throw Refusal(std::string("参数格式不正确：") + key);
    }
    // The fraction is dropped and the result is capped at the largest int. So "1234.9" gives 1234,
    // and 1e12 gives 2147483647.
    return static_cast<long long>(
        std::min(std::floor(*value), static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

void PersonalBookingRoutes::addTo(ApiRouter& router) {
    router.get("PersonalOrder/GetEnabledOrderTypeList", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return orderTypes(params); });
    router.get("PersonalOrder/GetVehcLevelList", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return levels(params); });
    router.post("PersonalOrder/GetAMOUNT", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return estimate(params); });
    router.get("PersonalOrder/GetOrderToCid", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return openOrder(params); });
    router.post("PersonalOrder/NewOrder", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return newOrder(params); });
}

nlohmann::json PersonalBookingRoutes::orderTypes(const RequestParams& params) {
    nlohmann::json types = nlohmann::json::array();
    // An unknown name, or a city whose CT_ID is not an integer, gives an empty array rather than a
    // refusal.
    auto cityId = cityNamed(params.text("name"));
    if (!cityId) {
        return types;
    }
    for (const auto& button : orderTypeButtons()) {
        if (std::any_of(button.codes.begin(), button.codes.end(),
                        [&](long long code) { return trip_.offers(*cityId, code); })) {
            types.push_back({{"Text", button.text}, {"Value", button.value}});
        }
    }
    return types;
}

nlohmann::json PersonalBookingRoutes::levels(const RequestParams& params) {
    const std::string& name = params.text("name");
    // servicetype is range-checked before the city is looked up, so a bad type is refused even
    // when the city is unknown.
    long long serviceType =
        params.integerInRange("servicetype", TripCheck::kFirstType, TripCheck::kLastType);
    auto cityId = cityNamed(name);
    if (!cityId || !trip_.offers(*cityId, serviceType)) {
        return nlohmann::json::array();
    }
    // The port is read from webPort_ on each call, so the base address always uses the port at the
    // time of the request.
    return trip_.levelList(*cityId, "http://127.0.0.1:" + std::to_string(webPort_()) + "/");
}

nlohmann::json PersonalBookingRoutes::estimate(const RequestParams& params) {
    // The forms send route seconds under PU_ID and route metres under D_ID. These are not the user
    // and driver ids.
    long long serviceType = trip_.serviceType(params);
    long long seconds = routeFigure(params, "PU_ID");
    long long metres = routeFigure(params, "D_ID");
    // The booked time and the points are read and checked before the rule lookup, so their checks
    // apply whether or not a fare rule exists.
    BookedTime booked = trip_.bookedTime(params);
    trip_.checkPoints(params);
    // A CT_ID or VL_ID that does not parse yields no rule rather than a refusal.
    auto cityId = RequestParams::parseInteger(params.text("CT_ID"));
    auto levelId = RequestParams::parseInteger(params.text("VL_ID"));
    const nlohmann::json* rule = cityId && levelId && trip_.offers(*cityId, serviceType)
                                     ? trip_.levelIn(*levelId, *cityId)
                                     : nullptr;
    nlohmann::json answer = rule == nullptr
                                ? FareEstimate::noRule()
                                : FareEstimate(*rule, serviceType).answer(metres, seconds, booked);
    // The personal forms read the total under their own key; a negative one means "no rule".
    answer["PO_AMOUNT"] = rule == nullptr ? nlohmann::json("-1") : answer["O_AMOUNT"];
    // Removing O_AMOUNT leaves PO_AMOUNT as the only key that carries the total.
    answer.erase("O_AMOUNT");
    return answer;
}

nlohmann::json PersonalBookingRoutes::openOrder(const RequestParams& params) {
    long long userId = params.integer("puid");
    // The user is looked up before the search for a waiting order.
    AccountTable(state_, AccountKeys::personal()).byId(userId);
    if (state_.orders(Edition::Personal).waitingOrderOf(userId)) {
        // Code 2 here is an ordinary answer telling the form that an order is already waiting. It
        // is not a refusal.
        return Envelope::result(2, kOpenOrder);
    }
    return Envelope::result(Envelope::kSuccess, "没有未接订单");
}

nlohmann::json PersonalBookingRoutes::newOrder(const RequestParams& params) {
    long long userId = params.integer("PU_ID");
    AccountTable(state_, AccountKeys::personal()).byId(userId);
    // The order is built and checked before the waiting-order test, so a malformed form is refused
    // before any existing order is considered.
    nlohmann::json order = orderOf(params, userId);
    OrderTable& orders = state_.orders(Edition::Personal);
    if (orders.waitingOrderOf(userId)) {
        throw Refusal(kOpenOrder);
    }
    // insert assigns O_ID, so the code can only be set afterwards. For example, id 17 gives O_CODE
    // "GR202517".
    long long id = orders.insert(std::move(order))["O_ID"].get<long long>();
    orders.update(id, [id](nlohmann::json& row) { row["O_CODE"] = "GR2025" + std::to_string(id); });
    nlohmann::json answer = Envelope::result(Envelope::kSuccess, "下单成功");
    answer["O_ID"] = id;
    return answer;
}

std::optional<long long> PersonalBookingRoutes::cityNamed(const std::string& name) {
    const nlohmann::json* city = state_.table("cities").find("CT_NAME", name);
    nlohmann::json id =
        city == nullptr ? nlohmann::json() : RecordTable::valueOr(*city, "CT_ID", nullptr);
    // A missing city, or one whose CT_ID is absent or not an integer, gives no id.
    if (!id.is_number_integer()) {
        return std::nullopt;
    }
    return id.get<long long>();
}

nlohmann::json PersonalBookingRoutes::orderOf(const RequestParams& params, long long userId) {
    long long serviceType = trip_.serviceType(params);
    nlohmann::json order = OrderFields::blankOrder();
    // The form's values are kept under the order's own names ("PO_NAME" as "O_NAME").
    for (const char* key : requiredKeys(serviceType)) {
        std::string name = key;
        // "PO_NAME" becomes "O_NAME" by dropping its first letter. Keys without the prefix, such
        // as VL_ID and PU_ID, keep their names.
        order[name.rfind("PO_", 0) == 0 ? name.substr(1) : name] = params.text(key);
    }
    BookedTime booked = trip_.bookedTime(params);
    trip_.checkPoints(params);
    auto cityId = RequestParams::parseInteger(params.text("CT_ID"));
    // A CT_ID that does not parse is refused the same way as a city that does not offer the type.
    if (!cityId || !trip_.offers(*cityId, serviceType)) {
        throw Refusal("该城市未开通服务");
    }
    auto levelId = RequestParams::parseInteger(params.text("VL_ID"));
    // levelIn looks the level up within this city only, so a level of another city gives null and
    // is refused below.
    const nlohmann::json* level = levelId ? trip_.levelIn(*levelId, *cityId) : nullptr;
    if (level == nullptr) {
        throw Refusal("请选择车型");
    }
    // The coupon is checked only after the city and the level have passed.
    checkCoupon(params.text("PVD_ID"), userId);
    // If VL_NAME is missing, the name falls back to "", and the order stores it under both names.
    std::string levelName = RecordTable::textOf(RecordTable::valueOr(*level, "VL_NAME", ""));
    // This replaces the posted texts of PU_ID, VL_ID and CT_ID with their parsed numbers and sets
    // the edition's waiting state. serviceCode keeps the numeric type beside the named
    // O_SERVICETYPE.
    order.update({{"PU_ID", userId},
                  {"VL_ID", *levelId},
                  {"CT_ID", *cityId},
                  {"O_BOOKEDTIME", booked.text()},
                  {"O_SERVICETYPE", TripCheck::serviceName(serviceType)},
                  {"serviceCode", serviceType},
                  {"O_ORDERSTATUS", state_.orders(Edition::Personal).waitingState()},
                  {"O_VLIDNAME", levelName},
                  {"VL_NAME", levelName},
                  {"O_SCORE", "0"},
                  {"O_ISSHOWCOUPON", "0"}});
    return order;
}

void PersonalBookingRoutes::checkCoupon(const std::string& couponId, long long userId) {
    // An empty PVD_ID means the order uses no coupon, and it passes.
    if (couponId.empty()) {
        return;
    }
    auto id = RequestParams::parseInteger(couponId);
    const nlohmann::json* coupon = id ? state_.table("coupons").find("PVD_ID", *id) : nullptr;
    // An id that does not parse, an id missing from the table, and a coupon of another user are
    // all refused alike as not existing.
    if (coupon == nullptr || RecordTable::valueOr(*coupon, "PU_ID", nullptr) != userId) {
        throw Refusal("优惠券不存在");
    }
    // Only an unused coupon, state 2, passes. A used (3) or expired (4) coupon is refused.
    if (RecordTable::valueOr(*coupon, "PVD_STATE", nullptr) != PersonalSummaryRoutes::kUnused) {
        throw Refusal("该优惠券不可用");
    }
}

}  // namespace service
