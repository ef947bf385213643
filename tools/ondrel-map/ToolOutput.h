#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "map/Address.h"
#include "map/DrivingRoute.h"
#include "map/Place.h"
#include "map/SearchError.h"

namespace maptool {

// How the tool writes its answers: a line or two of text for a person, or JSON (--json) for a
// script.
class ToolOutput {
  public:
    ToolOutput(std::ostream& out, bool json) : out_(out), json_(json) {}

    bool isJson() const { return json_; }

    void route(const mapkit::DrivingRouteResult& result, mapkit::SearchError error,
               double microsecondsEach, int repeat);
    void places(const mapkit::PlaceSearchResult& result, mapkit::SearchError error);
    void address(const mapkit::ReverseGeocodeResult& result, mapkit::SearchError error);
    void json(const nlohmann::ordered_json& value);
    void line(const std::string& text);

    static nlohmann::ordered_json toJson(mapkit::Coordinate point);

  private:
    std::ostream& out_;
    bool json_;
};

}  // namespace maptool
