#pragma once

#include <memory>

#include "map/Annotation.h"

namespace mapkit {

// A plain mark at a coordinate, with a tag that links it to whatever it stands for (the homes
// keep their vehicle's position in the list there).
//
//   auto pin = mapkit::PointAnnotation::create({31.2304, 121.4737}, vehicleIndex);
//   mapView->addAnnotation(pin);
class PointAnnotation : public Annotation {
  public:
    static std::shared_ptr<PointAnnotation> create(Coordinate at, int tag = 0);

    Coordinate coordinate() const override { return coordinate_; }
    // Moving a mark that is on a map: the map places its view anew at its next layout.
    void setCoordinate(Coordinate at) { coordinate_ = at; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  private:
    PointAnnotation(Coordinate at, int tag) : coordinate_(at), tag_(tag) {}

    Coordinate coordinate_;
    int tag_;
};

}  // namespace mapkit
