#pragma once

#include "map/MapFeatures.h"
#include "ui/Color.h"
#include "ui/StrokeStyle.h"

namespace mapkit {

// How the map looks: the colours a person knows from city maps (blue water, green parks, pale
// land, white streets, orange expressways) and the width of each road class at a zoom.
class MapStyle {
  public:
    MapStyle() = delete;

    static ui::Color sea() { return ui::Color::hex(0xAAD3DF); }
    static ui::Color land() { return ui::Color::hex(0xEEEBE3); }
    static ui::Color city() { return ui::Color::hex(0xF5F2EB); }
    static ui::Color green() { return ui::Color::hex(0xCDEBB0); }
    static ui::Color water() { return ui::Color::hex(0xAAD3DF); }
    static ui::Color boundary() { return ui::Color::hex(0xA59FC4); }

    // District boundaries show from this zoom.
    static constexpr double kBoundaryZoom = 10;
    // Rivers are never thinner than this, in points, so that a narrow creek still shows.
    static constexpr double kMinRiverWidth = 1.5;

    // Whether roads of the class are drawn at `zoom`: the smaller the road, the nearer.
    static bool showsRoad(RoadClass roadClass, double zoom);
    // The road's fill and its casing (the darker outline under it) at `zoom`.
    static ui::StrokeStyle roadFill(RoadClass roadClass, RoadLevel level, double zoom);
    static ui::StrokeStyle roadCasing(RoadClass roadClass, RoadLevel level, double zoom);
    static ui::StrokeStyle boundaryStroke();
};

}  // namespace mapkit
