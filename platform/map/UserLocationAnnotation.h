#pragma once

#include "map/Annotation.h"

namespace mapkit {

// The device's position as a map view marks it; the map moves it with each location update.
class UserLocationAnnotation : public Annotation {
  public:
    Coordinate coordinate() const override { return coordinate_; }
    bool isUserLocation() const override { return true; }

    void setCoordinate(Coordinate at) { coordinate_ = at; }
    // How far off the position may be, in metres.
    double horizontalAccuracy() const { return horizontalAccuracy_; }
    void setHorizontalAccuracy(double metres) { horizontalAccuracy_ = metres; }

  private:
    Coordinate coordinate_;
    double horizontalAccuracy_ = 0;
};

}  // namespace mapkit
