#include "booking_enterprise/RootViewController.h"

#include <array>

#include "app/Session.h"
#include "booking_enterprise/FastCarViewController.h"
#include "booking_enterprise/OneHourController.h"
#include "booking_enterprise/OwnCarViewController.h"
#include "booking_enterprise/PlaneAirController.h"
#include "booking_enterprise/StationViewController.h"
#include "booking_enterprise/SubcribViewController.h"
#include "home/ServiceButtons.h"
#include "models/User.h"
#include "places/NowAddressViewController.h"

namespace booking_enterprise {

namespace {
// The pictures of the service buttons, by the type's position in the server's list.
constexpr std::array<const char*, 6> kLocalImages{"随叫随到", "预约用车", "自有车辆",
                                                  "接送机",   "接送站",   "1小时30公里"};
}  // namespace

RootViewController::RootViewController()
    : MapHomeController({.title = kTitle,
                         .edition = app::Edition::Enterprise,
                         .pins = home::VehiclePins({"img_car_new", "bb", "aa"}),
                         .locationAccuracy = 100,
                         .distanceFilter = 101,
                         .typesPath = kTypesPath,
                         .typePictures = kLocalImages,
                         .guardsOnAppearing = true,
                         .failedAddressForgetsPickUp = true}) {}

std::optional<net::Parameters> RootViewController::serviceTypesRequest() const {
    auto user = app::Session::enterpriseUser();
    net::Parameters parameters = net::Parameters::object();
    parameters["bId"] = user && user->B_ID ? *user->B_ID : std::string();
    return parameters;
}

// Addresses.

void RootViewController::geocodeAnswered(const mapkit::ReverseGeocodeResult& result,
                                         Geocoded place) {
    if (place != Geocoded::FirstFix) {
        takePickUp(result);
        return;
    }
    // A place picked before the fix stays the pick-up: only the device's address is new.
    if (pickUpIsDeviceFix()) {
        takeCity(result.addressDetail.city);
        showAddress(result.address);
    }
}

void RootViewController::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool /*addType*/,
    const std::optional<std::string>& city, bool /*ismark*/) {
    placePicked(place, lat, lng, city);
}

void RootViewController::openPlacePicker() {
    runSessionGuard();
    auto picker = places::NowAddressViewController::create();
    picker->delegate = sharedAs<RootViewController>();
    picker->ismark = true;
    pushOver(picker, true);
}

// Where the buttons lead.

// Each service type opens its form (own fleet first lists the company's vehicles); a type this
// version does not know opens nothing.
void RootViewController::openServiceForm(int type) {
    switch (type) {
        case home::ServiceButtons::kOnCall:
            // The on-call form has always appeared at once, without the push's slide.
            open(FastCarViewController::create(), true, false);
            break;
        case home::ServiceButtons::kReservation:
            open(SubcribViewController::create(), true, true);
            break;
        case home::ServiceButtons::kOwnFleet:
            open(OwnCarViewController::create(), true, true);
            break;
        case home::ServiceButtons::kAirport:
            open(PlaneAirController::create(), false, true);
            break;
        case home::ServiceButtons::kStation:
            open(StationViewController::create(), false, true);
            break;
        case home::ServiceButtons::kOneHour:
            open(OneHourController::create(), false, true);
            break;
        default:
            break;
    }
}

}  // namespace booking_enterprise
