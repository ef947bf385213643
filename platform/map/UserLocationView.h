#pragma once

#include <memory>

#include "map/AnnotationView.h"

namespace mapkit {

// The map's own mark of the device's position: a blue dot in a white ring, inside a pale circle
// as wide as the position's accuracy.
class UserLocationView : public AnnotationView {
  public:
    static constexpr double kDotDiameter = 14;
    static constexpr double kRingWidth = 3;
    static constexpr const char* kReuseIdentifier = "userLocation";

    static std::shared_ptr<UserLocationView> create(std::shared_ptr<Annotation> annotation);

    // The radius of the accuracy circle, in points; the map sets it from the accuracy in metres
    // at the current zoom.
    void setAccuracyRadius(double points);
    double accuracyRadius() const { return accuracyRadius_; }

    ui::Point anchor() const override;
    std::string className() const override { return "MapUserLocationView"; }
    void draw(ui::Canvas& canvas) override;

  private:
    explicit UserLocationView(std::shared_ptr<Annotation> annotation);

    double accuracyRadius_ = 0;
};

}  // namespace mapkit
