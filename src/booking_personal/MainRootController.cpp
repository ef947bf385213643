#include "booking_personal/MainRootController.h"

#include <array>

#include "places/PostAddressController.h"

namespace booking_personal {

namespace {
// The pictures of the service buttons, by the type's position in the server's list.
constexpr std::array<const char*, 6> kLocalImages{"随叫随到", "预约用车",    "接送机",
                                                  "接送站",   "1小时30公里", "自有车辆"};
}  // namespace

MainRootController::MainRootController()
    : MapHomeController(
          {.title = kTitle,
           .edition = app::Edition::Personal,
           .pins = home::VehiclePins({"img_car_new", "aa", "bb"}, mapkit::PinColor::Purple),
           .locationAccuracy = mapkit::kAccuracyBest,
           .distanceFilter = 100,
           .typesPath = kTypesPath,
           .typePictures = kLocalImages,
           .locatingControlsAtLoad = true,
           .geocodesWhileCovered = true,
           .startsInStoredCity = true}) {}

// They follow the first address answer, which names the city.
std::optional<net::Parameters> MainRootController::serviceTypesRequest() const {
    if (!firtstLocationCity_) {
        return std::nullopt;
    }
    net::Parameters parameters = net::Parameters::object();
    parameters["name"] = *firtstLocationCity_;
    return parameters;
}

// Addresses.

void MainRootController::geocodeAnswered(const mapkit::ReverseGeocodeResult& result,
                                         Geocoded place) {
    // A place picked or panned to since the fix stays the pick-up: only the device's address
    // was new.
    if (place != Geocoded::MapCentre && !pickUpIsDeviceFix()) {
        return;
    }
    takePickUp(result);
    if (firtstLocationCity_ != result.addressDetail.city) {
        firtstLocationCity_ = result.addressDetail.city;
        askServiceTypes();
    }
}

void MainRootController::reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                                     const std::string& lat,
                                                                     const std::string& lng,
                                                                     const std::string& city,
                                                                     bool /*ismark*/) {
    city_ = city;
    placePicked(place, lat, lng, city);
}

void MainRootController::openPlacePicker() {
    auto picker = places::PostAddressController::create();
    picker->delegate = sharedAs<MainRootController>();
    picker->ismark = true;
    if (!locationcityName().empty()) {
        picker->chooiceCityName = locationcityName();
    }
    pushOver(picker, true);
}

// Where the buttons lead.

void MainRootController::openServiceForm(int type) {
    if (auto form = PersonalFormOpener::formFor(type, openingPlaces())) {
        pushOver(form, false);
    }
}

PersonalFormOpener::Places MainRootController::openingPlaces() const {
    PersonalFormOpener::Places places{openingPosition(true), city_};
    // The personal forms read the located city from the stored default, not from the home.
    places.position.City_Name.clear();
    return places;
}

}  // namespace booking_personal
