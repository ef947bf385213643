/*
 * Checks and looks up the trip fields of an order request for one edition. Every key is the field
 * name under the edition's prefix, and numbers and coordinates go through RequestParams' range
 * checks. Vehicle levels and city services come from the demo tables in ServiceState. Failures
 * throw a Refusal, except in levelIn, which answers null and leaves the choice to its caller.
 */
#include "service/TripCheck.h"

#include "service/Refusal.h"

namespace service {

namespace {

constexpr double kLatitudeLimit = 90;
constexpr double kLongitudeLimit = 180;

const char* const kServiceNames[] = {"",         "随叫随到", "预约用车", "托管订单",   "接机订单",
                                     "送机订单", "接站订单", "送站订单", "1小时30公里"};

}  // namespace

TripCheck::TripCheck(ServiceState& state, Edition edition)
    : state_(state), edition_(edition), prefix_(edition == Edition::Enterprise ? "O_" : "PO_") {}

std::string TripCheck::key(const char* name) const {
    return prefix_ + name;
}

long long TripCheck::serviceType(const RequestParams& params) const {
    return params.integerInRange(key("SERVICETYPE"), kFirstType, kLastType);
}

BookedTime TripCheck::bookedTime(const RequestParams& params) const {
    auto booked = BookedTime::parse(params.text(key("BOOKEDTIME")));
    if (!booked) {
        throw Refusal("用车时间格式不正确");
    }
    return *booked;
}

void TripCheck::checkPoints(const RequestParams& params) const {
    // For the enterprise edition this reads O_BOOKINGLAT, O_BOOKINGLONG, O_ORDERLAT and
    // O_ORDERLONG, with latitude within ±90 and longitude within ±180; the values are only checked
    // and are discarded.
    for (const char* point : {"BOOKING", "ORDER"}) {
        params.decimalInRange(key(point) + "LAT", -kLatitudeLimit, kLatitudeLimit);
        params.decimalInRange(key(point) + "LONG", -kLongitudeLimit, kLongitudeLimit);
    }
}

const nlohmann::json& TripCheck::level(long long levelId) const {
    const nlohmann::json* found = state_.table("vehicleLevels").find("VL_ID", levelId);
    if (found == nullptr) {
        throw Refusal("车型不存在");
    }
    return *found;
}

const nlohmann::json* TripCheck::levelIn(const nlohmann::json& levelId, long long cityId) const {
    const nlohmann::json* found = state_.table("vehicleLevels").find("VL_ID", levelId);
    // A level without CT_ID compares as null and never equals a city id, so it belongs to no city.
    if (found == nullptr || RecordTable::valueOr(*found, "CT_ID", nullptr) != cityId) {
        return nullptr;
    }
    return found;
}

bool TripCheck::offers(long long cityId, long long serviceType, long long businessId) const {
    bool enterprise = edition_ == Edition::Enterprise;
    // Enterprise rows of cityServices must match both the city and B_ID; personal rows of
    // personalCityServices match on the city alone. A row without serviceTypes offers nothing.
    for (const auto& row :
         state_.table(enterprise ? "cityServices" : "personalCityServices").rows()) {
        if (RecordTable::valueOr(row, "CT_ID", nullptr) != cityId ||
            (enterprise && RecordTable::valueOr(row, "B_ID", nullptr) != businessId)) {
            continue;
        }
        for (const auto& type :
             RecordTable::valueOr(row, "serviceTypes", nlohmann::json::array())) {
            if (type == serviceType) {
                return true;
            }
        }
    }
    return false;
}

nlohmann::json TripCheck::levelList(long long cityId, const std::string& webBase) const {
    nlohmann::json answer = nlohmann::json::array();
    for (const auto& level : state_.table("vehicleLevels").rows()) {
        if (RecordTable::valueOr(level, "CT_ID", nullptr) == cityId) {
            nlohmann::json row = RecordTable::pick(
                level, {"VL_ID", "CT_ID", "CRD_BASEPRICE", "CR_MILEAGEPRICE", "CR_TIMEPRICE",
                        "CR_IDLERUNFEE", "VL_LEVEL", "VL_LOGO", "VL_NAME"});
            // The stored logo is prefixed with webBase, so a base "W" and a logo "a.png" give
            // "Wa.png".
            row["VL_LOGO"] = webBase + RecordTable::textOf(row["VL_LOGO"]);
            answer.push_back(std::move(row));
        }
    }
    return answer;
}

const char* TripCheck::serviceName(long long serviceType) {
    if (serviceType < kFirstType || serviceType > kLastType) {
        return "";
    }
    // kServiceNames is indexed by the type number itself, after the check above has answered ""
    // for anything outside kFirstType to kLastType.
    return kServiceNames[serviceType];
}

}  // namespace service
