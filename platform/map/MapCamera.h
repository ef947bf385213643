#pragma once

#include "map/Geo.h"
#include "ui/Geometry.h"

namespace mapkit {

// Where a map view looks: a centre and a zoom level over the Web Mercator plane, where the whole
// world is 256 points wide at zoom 0 and twice as wide at each level above. Answers where a
// coordinate appears in a view of a given size and which coordinate a point of it shows.
class MapCamera {
  public:
    // City scale: farther out no city's detail shows; nearer in the data has none to add.
    static constexpr double kMinZoom = 9;
    static constexpr double kMaxZoom = 18;
    // Mercator's limit; the poles lie at infinity.
    static constexpr double kMaxLatitude = 85.05112878;

    MapCamera() = default;
    MapCamera(Coordinate center, double zoom);

    Coordinate center() const { return center_; }
    double zoom() const { return zoom_; }

    // Points per world at `zoom`.
    static double worldSize(double zoom);
    // A coordinate's place on the world plane at `zoom`, in points from the top left.
    static ui::Point project(Coordinate at, double zoom);
    static Coordinate unproject(ui::Point world, double zoom);

    // The point of a view of `size` (its bounds' origin at (0, 0)) where `at` appears.
    ui::Point pointFor(Coordinate at, ui::Size size) const;
    Coordinate coordinateAt(ui::Point point, ui::Size size) const;
    // The area a view of `size` shows.
    Region region(ui::Size size) const;

    // The camera showing the whole span around its centre as large as it fits in `size`.
    static MapCamera fitting(const Region& region, ui::Size size);
    // The camera moved so that the content under `from` comes under `to`.
    MapCamera panned(ui::Point from, ui::Point to, ui::Size size) const;
    // The camera at `zoom`, keeping what lies under `anchor` in place.
    MapCamera zoomed(double zoom, ui::Point anchor, ui::Size size) const;

    friend bool operator==(const MapCamera&, const MapCamera&) = default;

  private:
    Coordinate center_{0, 0};
    double zoom_ = kMinZoom;
};

}  // namespace mapkit
