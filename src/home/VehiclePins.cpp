/*
 * Draws a home's vehicles as map pins and gives each pin its view. A pin's tag is its vehicle's
 * index in the held list, so viewFor can trace any pin the map asks about back to its vehicle and
 * that vehicle's work-state picture.
 */
#include "home/VehiclePins.h"

#include "foundation/Text.h"
#include "map/PointAnnotation.h"
#include "ui/Image.h"

namespace home {

void VehiclePins::place(std::vector<models::VehicleLocationModel> vehicles, mapkit::MapView& map) {
    // Vehicles from earlier calls stay, and each call redraws the whole list: placing 3 vehicles
    // onto 2 held gives tags 0 to 4, and the first new vehicle gets tag 2.
    for (auto& vehicle : vehicles) {
        vehicles_.push_back(std::move(vehicle));
    }
    auto held = map.annotations();
    // Every annotation the map holds is removed here, not only the pins placed by this class.
    if (!held.empty()) {
        map.removeAnnotations(held);
    }
    for (std::size_t index = 0; index < vehicles_.size(); ++index) {
        const auto& vehicle = vehicles_[index];
        mapkit::Coordinate at{foundation::Text::doubleValue(vehicle.D_LAT.value_or("")),
                              foundation::Text::doubleValue(vehicle.D_LONG.value_or(""))};
        map.addAnnotation(mapkit::PointAnnotation::create(at, static_cast<int>(index)));
    }
}

std::shared_ptr<mapkit::AnnotationView> VehiclePins::viewFor(
    mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) const {
    auto pin = std::dynamic_pointer_cast<mapkit::PointAnnotation>(annotation);
    // Any other kind of annotation, or a tag outside the held list, gets nullptr, so the map draws
    // its own default view.
    if (!pin || pin->tag() < 0 || static_cast<std::size_t>(pin->tag()) >= vehicles_.size()) {
        return nullptr;
    }
    auto view = map.dequeueReusableAnnotationView(kReuseIdentifier);
    // A reused view still points at its old annotation, so it must be rebound before it is
    // restyled.
    if (view) {
        view->setAnnotation(annotation);
    } else {
        view = mapkit::AnnotationView::create(annotation, kReuseIdentifier);
    }
    const auto& vehicle = vehicles_[static_cast<std::size_t>(pin->tag())];
    view->setImage(ui::Image::named(imageFor(vehicle.D_WORKSTATUS.value_or(""))));
    view->setPinColor(color_);
    view->setAnimatesDrop(true);
    view->setCanShowCallout(false);
    return view;
}

const std::string& VehiclePins::imageFor(const std::string& workStatus) const {
    switch (foundation::Text::intValue(workStatus)) {
        case 1:
            return images_.free;
        case 2:
            return images_.second;
        default:
            return images_.other;
    }
}

}  // namespace home
