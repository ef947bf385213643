#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/AnnotationView.h"
#include "map/MapView.h"
#include "models/VehicleLocationModel.h"

namespace home {

// The service's vehicles as pins on a home's map. Each pin carries its vehicle's position in the
// list, and its view shows the picture of that vehicle's work state. Placing the pins never moves
// the map: the map centre is the person's pick-up point, and a vehicle is not one.
//
//   home::VehiclePins pins({"img_car_new", "bb", "aa"});   // states 1, 2, anything else
//   pins.place(models::Mapper::list<models::VehicleLocationModel>(answer), *mapView);
//   // in viewForAnnotation: return pins.viewFor(map, annotation);
class VehiclePins {
  public:
    // The pictures of the work states 1 and 2, and of any other state.
    struct Images {
        std::string free;
        std::string second;
        std::string other;
    };
    static constexpr const char* kReuseIdentifier = "myAnnotation";

    // The pin colour shows where a picture is missing.
    explicit VehiclePins(Images images, mapkit::PinColor color = mapkit::PinColor::Red)
        : images_(std::move(images)), color_(color) {}

    // Appends the vehicles, then replaces the map's pins by one for each vehicle held.
    void place(std::vector<models::VehicleLocationModel> vehicles, mapkit::MapView& map);
    // The view of one of these pins, or nullptr for any other mark (the map's own then).
    std::shared_ptr<mapkit::AnnotationView> viewFor(
        mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) const;

    const std::vector<models::VehicleLocationModel>& VehicleLocationArr() const {
        return vehicles_;
    }
    // The picture for a work state as the server writes it.
    const std::string& imageFor(const std::string& workStatus) const;

  private:
    Images images_;
    mapkit::PinColor color_;
    std::vector<models::VehicleLocationModel> vehicles_;
};

}  // namespace home
