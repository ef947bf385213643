/*
 * Chooses the driver for an order from the shared tables. An order that names a D_ID goes to
 * ownCrew, which reads the own-fleet driver and vehicle tables. Every other order goes to
 * nearestFree, which scans the vehicles for free rows with readable coordinates and keeps the
 * closest one within reach. anyDriverFor loosens both steps. Each path returns a four-key crew
 * object or none.
 */
#include "service/Dispatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "service/RecordTable.h"

namespace service {

namespace {

constexpr double kEarthRadiusMetres = 6371000;
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kFree = "1";

std::string textOf(const nlohmann::json& row, const char* key) {
    return RecordTable::textOf(RecordTable::valueOr(row, key, nullptr));
}

std::optional<double> degreesOf(const nlohmann::json& row, const char* key) {
    std::string text = textOf(row, key);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text must parse, so "", "31.2x", infinity and NaN all count as unreadable.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The keys of a vehicle row that an order takes from its driver.
std::optional<nlohmann::json> crewOf(const nlohmann::json* vehicle) {
    if (vehicle == nullptr) {
        return std::nullopt;
    }
    return RecordTable::pick(*vehicle, {"D_NAME", "D_MOBILE", "V_PLATES", "VB_NAME"});
}

double radians(double degrees) {
    return degrees * kPi / 180;
}

}  // namespace

std::optional<nlohmann::json> Dispatcher::driverFor(const nlohmann::json& order) {
    // Any non-empty D_ID goes only to ownCrew: if that driver is not on the fleet, the answer is
    // none even when free vehicles are near.
    if (!textOf(order, "D_ID").empty()) {
        return ownCrew(order);
    }
    return crewOf(nearestFree(order, kReachMetres));
}

std::optional<nlohmann::json> Dispatcher::anyDriverFor(const nlohmann::json& order) {
    if (auto crew = ownCrew(order)) {
        return crew;
    }
    // With infinite reach, an order without coordinates still finds a free vehicle, as the largest
    // double is within reach.
    const nlohmann::json* driver = nearestFree(order, std::numeric_limits<double>::infinity());
    nlohmann::json& vehicles = state_.table("vehicles").rows();
    // The last fallback is the first vehicle row whether it is free or not; only an empty table
    // gives none.
    if (driver == nullptr && !vehicles.empty()) {
        driver = &vehicles.front();
    }
    return crewOf(driver);
}

std::optional<nlohmann::json> Dispatcher::ownCrew(const nlohmann::json& order) {
    // rowWith compares text, so a D_ID of 7 matches a stored "7".
    const nlohmann::json* driver = rowWith("ownDrivers", "D_ID", textOf(order, "D_ID"));
    if (driver == nullptr) {
        return std::nullopt;
    }
    const nlohmann::json* vehicle = rowWith("ownVehicles", "V_ID", textOf(order, "V_ID"));
    // A missing vehicle still yields a crew, with empty plates and level.
    auto vehicleText = [vehicle](const char* key) {
        return vehicle ? textOf(*vehicle, key) : std::string();
    };
    // The fleet's vehicles carry no brand: their level names them on the dispatch card.
    return nlohmann::json{{"D_NAME", textOf(*driver, "D_NAME")},
                          {"D_MOBILE", textOf(*driver, "D_MOBILE")},
                          {"V_PLATES", vehicleText("V_PLATES")},
                          {"VB_NAME", vehicleText("VL_NAME")}};
}

const nlohmann::json* Dispatcher::rowWith(const char* table, const char* key,
                                          const std::string& value) {
    if (value.empty()) {
        return nullptr;
    }
    for (const auto& row : state_.table(table).rows()) {
        if (textOf(row, key) == value) {
            return &row;
        }
    }
    return nullptr;
}

double Dispatcher::metresBetween(double lat1, double lng1, double lat2, double lng2) {
    double dLat = radians(lat2 - lat1);
    double dLng = radians(lng2 - lng1);
    double a =
        std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::sin(dLng / 2) * std::sin(dLng / 2);
    // The formula is haversine, and min(1.0, a) stops rounding from pushing a above 1, where asin
    // would return NaN. Example: 0.01 degree of latitude gives about 1112 metres.
    return 2 * kEarthRadiusMetres * std::asin(std::sqrt(std::min(1.0, a)));
}

const nlohmann::json* Dispatcher::nearestFree(const nlohmann::json& order, double reachMetres) {
    auto lat = degreesOf(order, "O_BOOKINGLAT");
    auto lng = degreesOf(order, "O_BOOKINGLONG");
    const nlohmann::json* nearest = nullptr;
    // Starting at the reach admits only vehicles within it. Because of <=, a vehicle exactly at
    // the reach counts, and among equal distances the later row wins.
    double nearestMetres = reachMetres;
    for (const auto& vehicle : state_.table("vehicles").rows()) {
        auto vehicleLat = degreesOf(vehicle, "D_LAT");
        auto vehicleLng = degreesOf(vehicle, "D_LONG");
        if (textOf(vehicle, "D_WORKSTATUS") != kFree || !vehicleLat || !vehicleLng) {
            continue;
        }
        // An order without a readable pick-up point is as far from every vehicle as can be.
        double metres = lat && lng ? metresBetween(*lat, *lng, *vehicleLat, *vehicleLng)
                                   : std::numeric_limits<double>::max();
        if (metres <= nearestMetres) {
            nearest = &vehicle;
            nearestMetres = metres;
        }
    }
    return nearest;
}

}  // namespace service
