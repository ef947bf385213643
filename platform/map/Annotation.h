#pragma once

#include "map/Geo.h"

namespace mapkit {

// Something marked on a map at a coordinate. The map asks its delegate for a view of each
// (MapViewDelegate::viewForAnnotation) and keeps that view on the coordinate.
class Annotation {
  public:
    virtual ~Annotation() = default;
    virtual Coordinate coordinate() const = 0;
    // The device's own position, which the map shows as a blue dot.
    virtual bool isUserLocation() const { return false; }
};

}  // namespace mapkit
