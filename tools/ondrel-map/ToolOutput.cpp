/*
 * Writes the answers of route, search and geocode to one stream, either as indented JSON or as
 * short lines of text. The choice is fixed when the object is made. In JSON each answer carries
 * the numeric error code. In text a failed answer prints "error N" in place of a result.
 */
#include "ToolOutput.h"

#include <cstdio>

namespace maptool {

namespace {

// The same integer that the JSON answers put under "error".
std::string errorText(mapkit::SearchError error) {
    return "error " + std::to_string(static_cast<int>(error));
}

// Fills a 64-byte buffer, which cuts longer text. For example, "%.1f" with 12.34 gives "12.3".
std::string format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

nlohmann::ordered_json ToolOutput::toJson(mapkit::Coordinate point) {
    return {{"latitude", point.latitude}, {"longitude", point.longitude}};
}

void ToolOutput::json(const nlohmann::ordered_json& value) {
    // Indents by two spaces and writes one document per call, each ending in a newline.
    out_ << value.dump(2) << "\n";
}

void ToolOutput::line(const std::string& text) {
    out_ << text << "\n";
}

void ToolOutput::route(const mapkit::DrivingRouteResult& result, mapkit::SearchError error,
                       double microsecondsEach, int repeat) {
    if (json_) {
        nlohmann::ordered_json answer = {{"error", static_cast<int>(error)}};
        // Distance, duration and path appear only when a route exists, and only the first route is
        // written. Points are [latitude, longitude] pairs, not the objects that toJson makes.
        if (!result.routes.empty()) {
            const auto& route = result.routes.front();
            auto path = nlohmann::ordered_json::array();
            for (const auto& point : route.path) {
                path.push_back({point.latitude, point.longitude});
            }
            answer["distance"] = route.distance;
            answer["duration"] = {{"days", route.duration.days},
                                  {"hours", route.duration.hours},
                                  {"minutes", route.duration.minutes},
                                  {"seconds", route.duration.seconds}};
            answer["path"] = std::move(path);
        }
        // Timing appears only for a repeated run; a single run leaves both fields out.
        if (repeat > 1) {
            answer["repeat"] = repeat;
            answer["microsecondsEach"] = microsecondsEach;
        }
        json(answer);
        return;
    }
    // In text the error is shown only when there is no route; a found route hides the code.
    if (result.routes.empty()) {
        line(errorText(error));
    } else {
        const auto& route = result.routes.front();
        // Meters become km with one decimal, and totalSeconds splits by integer division. For
        // example, 12340 m and 754 s begin "12.3 km, 12 min 34 s".
        line(format("%.1f km", route.distance / 1000.0) + ", " +
             std::to_string(route.duration.totalSeconds() / 60) + " min " +
             std::to_string(route.duration.totalSeconds() % 60) + " s (" +
             std::to_string(route.distance) + " m, " + std::to_string(route.path.size()) +
             " points)");
    }
    if (repeat > 1) {
        // The average time of one route, with one decimal.
        line(std::to_string(repeat) + " routes, " + format("%.1f", microsecondsEach) + " µs each");
    }
}

void ToolOutput::places(const mapkit::PlaceSearchResult& result, mapkit::SearchError error) {
    if (json_) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& place : result.places) {
            list.push_back({{"uid", place.uid},
                            {"name", place.name},
                            {"address", place.address},
                            {"city", place.city},
                            {"district", place.district},
                            {"location", toJson(place.location)}});
        }
        // The page fields and totalCount are written even when the list is empty.
        json({{"error", static_cast<int>(error)},
              {"totalCount", result.totalCount},
              {"pageIndex", result.pageIndex},
              {"pageCount", result.pageCount},
              {"places", std::move(list)}});
        return;
    }
    if (result.places.empty()) {
        line(errorText(error));
        return;
    }
    for (const auto& place : result.places) {
        // City, district and address are joined with no separator, and coordinates have six
        // decimals.
        line(place.name + "  " + place.city + place.district + place.address + "  " +
             format("%.6f", place.location.latitude) + "," +
             format("%.6f", place.location.longitude));
    }
    // This is the result's totalCount, not the number of lines printed above.
    line(std::to_string(result.totalCount) + " found");
}

void ToolOutput::address(const mapkit::ReverseGeocodeResult& result, mapkit::SearchError error) {
    if (json_) {
        const auto& detail = result.addressDetail;
        json({{"error", static_cast<int>(error)},
              {"address", result.address},
              {"addressDetail",
               {{"province", detail.province},
                {"city", detail.city},
                {"district", detail.district},
                {"streetName", detail.streetName},
                {"streetNumber", detail.streetNumber}}},
              {"location", toJson(result.location)}});
        return;
    }
    // Text prints the address only when the error is None; the JSON branch writes every field
    // whatever the error.
    line(error == mapkit::SearchError::None ? result.address : errorText(error));
}

}  // namespace maptool
