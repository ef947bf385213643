/*
 * Answers the place lookups. These are a city's stations filtered by type and name fragment, the
 * cities an enterprise or a personal user can order in, and a city's id by name. Both city lists
 * come from citiesOf, which walks the cities table and keeps a city when some row of the given
 * services table for it passes the caller's test. offersType checks a services row's serviceTypes
 * array, where type 0 accepts any row.
 */
#include "service/PlaceRoutes.h"

#include <string>

#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

namespace {

// Each row of these tables ties a CT_ID to a serviceTypes array. Enterprise rows also carry a
// B_ID.
constexpr const char* kEnterpriseServices = "cityServices";
constexpr const char* kPersonalServices = "personalCityServices";
// A city list asked for type 0 lists the cities of every type.
constexpr long long kEveryType = 0;
// This is the CT_SERVICESTATUS of a city that is in service.
constexpr long long kInService = 1;

}  // namespace

void PlaceRoutes::addTo(ApiRouter& router) {
    router.get("Order/GetTransferStation", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return stations(params); });
    router.get("Order/GetEnabledCityList", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return enterpriseCities(params); });
    router.get("PersonalOrder/GetEnabledCityList", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return personalCities(params); });
    router.get("PersonalOrder/GetEnabledAllCityList", EnvelopeForm::TopLevel,
               [this](const RequestParams&) { return allPersonalCities(); });
    router.get("Order/GetIdByCityName", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return cityIdByName(params); });
}

nlohmann::json PlaceRoutes::stations(const RequestParams& params) {
    long long cityId = params.integer("ctId");
    // The type must lie between the airport and railway-station codes.
    long long type = params.integerInRange("machineStationType", kAirport, kRailwayStation);
    const std::string& name = params.text("name");
    nlohmann::json found = nlohmann::json::array();
    for (const auto& station : state_.table("stations").rows()) {
        std::string stationName =
            RecordTable::textOf(RecordTable::valueOr(station, "TS_MACHINESTATIONNAME", nullptr));
        // An empty name is found at position 0 of every station name, so "" lists every station of
        // that city and type.
        if (RecordTable::valueOr(station, "CT_ID", nullptr) == cityId &&
            RecordTable::valueOr(station, "TS_MACHINESTATIONTYPE", nullptr) == type &&
            stationName.find(name) != std::string::npos) {
            found.push_back(RecordTable::pick(
                station,
                {"CT_ID", "CT_NAME", "TS_ID", "TS_MACHINESTATIONNAME", "TS_MACHINESTATIONTYPE",
                 "TS_STATIONADDRESS", "TS_STATIONLAT", "TS_STATIONLONG"}));
        }
    }
    return found;
}

nlohmann::json PlaceRoutes::enterpriseCities(const RequestParams& params) {
    long long businessId = params.integer("bId");
    long long type = params.integerInRange("serviceType", kEveryType, kLastServiceType);
    // An unknown bId is refused, while a known business that has no services rows gets an empty
    // list.
    if (state_.table("businesses").find("B_ID", businessId) == nullptr) {
        throw Refusal("企业不存在");
    }
    return citiesOf(kEnterpriseServices, [&](const nlohmann::json& services) {
        return RecordTable::valueOr(services, "B_ID", nullptr) == businessId &&
               offersType(services, type);
    });
}

nlohmann::json PlaceRoutes::personalCities(const RequestParams& params) {
    long long type = params.integerInRange("serviceType", kEveryType, kLastServiceType);
    return citiesOf(kPersonalServices,
                    [&](const nlohmann::json& services) { return offersType(services, type); });
}

// This lists every city that has at least one personal services row, whatever types that row
// holds.
nlohmann::json PlaceRoutes::allPersonalCities() {
    return citiesOf(kPersonalServices, [](const nlohmann::json&) { return true; });
}

nlohmann::json PlaceRoutes::cityIdByName(const RequestParams& params) {
    const nlohmann::json* city = state_.table("cities").find("CT_NAME", params.text("name"));
    // A city that exists but is not in service is answered like an unknown name: success, the
    // not-served message, and CityId 0.
    bool served =
        city != nullptr && RecordTable::valueOr(*city, "CT_SERVICESTATUS", nullptr) == kInService;
    nlohmann::json answer =
        Envelope::result(Envelope::kSuccess, served ? "查询成功" : "当前城市未开通服务");
    answer["CityId"] = served ? RecordTable::valueOr(*city, "CT_ID", 0) : nlohmann::json(0);
    return answer;
}

nlohmann::json PlaceRoutes::citiesOf(const char* servicesTable,
                                     const std::function<bool(const nlohmann::json&)>& offers) {
    // The services table is fetched once, before the city loop.
    RecordTable services = state_.table(servicesTable);
    nlohmann::json cities = nlohmann::json::array();
    // Cities are listed in the cities table's order.
    for (const auto& city : state_.table("cities").rows()) {
        nlohmann::json cityId = RecordTable::valueOr(city, "CT_ID", nullptr);
        for (const auto& row : services.rows()) {
            if (RecordTable::valueOr(row, "CT_ID", nullptr) == cityId && offers(row)) {
                cities.push_back(RecordTable::pick(city, {"CT_ID", "CT_NAME", "CT_SERVICESTATUS"}));
                // Stopping at the first matching row lists a city only once, even when several of
                // its services rows pass.
                break;
            }
        }
    }
    return cities;
}

bool PlaceRoutes::offersType(const nlohmann::json& services, long long serviceType) {
    // A row without serviceTypes counts as offering no type, but it still passes when type 0 is
    // asked for.
    nlohmann::json types = RecordTable::valueOr(services, "serviceTypes", nlohmann::json::array());
    if (serviceType == kEveryType) {
        return true;
    }
    for (const auto& type : types) {
        // The comparison is between JSON values, so a type stored as the text "1" does not match
        // 1.
        if (type == serviceType) {
            return true;
        }
    }
    return false;
}

}  // namespace service
