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
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double radians(double degrees) {
    return degrees * kPi / 180;
}

}  // namespace

const nlohmann::json* Dispatcher::driverFor(const nlohmann::json& order) {
    std::string chosen = textOf(order, "D_ID");
    if (!chosen.empty()) {
        for (const auto& vehicle : state_.table("vehicles").rows()) {
            if (RecordTable::textOf(RecordTable::valueOr(vehicle, "D_ID", nullptr)) == chosen) {
                return &vehicle;
            }
        }
    }
    return nearestFree(order, kReachMetres);
}

const nlohmann::json* Dispatcher::anyDriverFor(const nlohmann::json& order) {
    const nlohmann::json* driver = nearestFree(order, std::numeric_limits<double>::infinity());
    nlohmann::json& vehicles = state_.table("vehicles").rows();
    if (driver == nullptr && !vehicles.empty()) {
        driver = &vehicles.front();
    }
    return driver;
}

double Dispatcher::metresBetween(double lat1, double lng1, double lat2, double lng2) {
    double dLat = radians(lat2 - lat1);
    double dLng = radians(lng2 - lng1);
    double a =
        std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * kEarthRadiusMetres * std::asin(std::sqrt(std::min(1.0, a)));
}

const nlohmann::json* Dispatcher::nearestFree(const nlohmann::json& order, double reachMetres) {
    auto lat = degreesOf(order, "O_BOOKINGLAT");
    auto lng = degreesOf(order, "O_BOOKINGLONG");
    const nlohmann::json* nearest = nullptr;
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
