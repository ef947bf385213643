#include "booking_enterprise/RootViewController.h"

#include <array>

#include "app/Session.h"
#include "booking_enterprise/FastCarViewController.h"
#include "booking_enterprise/OneHourController.h"
#include "booking_enterprise/OwnCarViewController.h"
#include "booking_enterprise/PlaneAirController.h"
#include "booking_enterprise/StationViewController.h"
#include "booking_enterprise/SubcribViewController.h"
#include "foundation/Text.h"
#include "home/ServiceButtons.h"
#include "map/LocationService.h"
#include "models/User.h"
#include "places/NowAddressViewController.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

namespace {
// The pictures of the service buttons, by the type's position in the server's list.
constexpr std::array<const char*, 6> kLocalImages{"随叫随到", "预约用车", "自有车辆",
                                                  "接送机",   "接送站",   "1小时30公里"};
constexpr double kLocationAccuracy = 100;
constexpr double kLocationDistanceFilter = 101;
}  // namespace

RootViewController::RootViewController()
    : MapHomeController(kTitle, home::VehiclePins({"img_car_new", "bb", "aa"}), Conduct{}) {}

void RootViewController::viewWillAppear(bool animated) {
    runSessionGuard();
    MapHomeController::viewWillAppear(animated);
    // Without the types the person cannot order at all, so a failed request is asked again
    // whenever the home comes back.
    if (!typesReceived_) {
        getOrderStatesValue();
    }
}

std::optional<std::string> RootViewController::loginRecordId() const {
    return app::Session::loginRecordId(app::Edition::Enterprise);
}

void RootViewController::configureLocationService() {
    mapkit::LocationService::setDesiredAccuracy(kLocationAccuracy);
    mapkit::LocationService::setDistanceFilter(kLocationDistanceFilter);
}

// Service types.

void RootViewController::requestServiceTypesAtLoad() {
    getOrderStatesValue();
}

void RootViewController::getOrderStatesValue() {
    auto user = app::Session::enterpriseUser();
    net::Parameters parameters = net::Parameters::object();
    parameters["bId"] = user && user->B_ID ? *user->B_ID : std::string();
    common::ServiceCall::get(kTypesPath, std::move(parameters))
        .busy(common::ServiceCall::Busy::Window)
        .silentFailure()
        .refuseWhileInFlight(typesCall_)
        .send(*this, &RootViewController::orderStatesAnswered);
}

void RootViewController::orderStatesAnswered(const common::ServiceCall::Answer& answer) {
    typesReceived_ = true;
    createFooterButn(picturedTypes(answer, kLocalImages));
}

// Addresses.

void RootViewController::geocodeAnswered(const mapkit::ReverseGeocodeResult& result,
                                         bool forDeviceFix) {
    if (isfirstLocation_ && forDeviceFix) {
        nowAddress_ = result.address;
        isfirstLocation_ = false;
        // A place picked before the fix stays the pick-up: only the device's address is new.
        if (pickUpIsDeviceFix()) {
            takeCity(result.addressDetail.city);
            showAddress(result.address);
        }
        return;
    }
    address_ = result.address;
    showAddress(result.address);
    takeCity(result.addressDetail.city);
}

void RootViewController::geocodeFailed() {
    address_.clear();
}

void RootViewController::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool /*addType*/,
    const std::optional<std::string>& city, bool /*ismark*/) {
    placePicked(place, lat, lng, city);
}

// Where the buttons lead.

// Each service type opens its form (own fleet first lists the company's vehicles); a type this
// version does not know opens nothing.
void RootViewController::openServiceForm(int type) {
    switch (type) {
        case home::ServiceButtons::kOnCall:
            // The on-call form has always appeared at once, without the push's slide.
            openOrderForm(FastCarViewController::create(), true, false);
            break;
        case home::ServiceButtons::kReservation:
            openOrderForm(SubcribViewController::create(), true, true);
            break;
        case home::ServiceButtons::kOwnFleet:
            openOwnFleetList();
            break;
        case home::ServiceButtons::kAirport:
            openOrderForm(PlaneAirController::create(), false, true);
            break;
        case home::ServiceButtons::kStation:
            openOrderForm(StationViewController::create(), false, true);
            break;
        case home::ServiceButtons::kOneHour:
            openOrderForm(OneHourController::create(), false, true);
            break;
        default:
            break;
    }
}

void RootViewController::openOrderForm(const std::shared_ptr<EnterpriseOrderForm>& form,
                                       bool withPickUp, bool animated) {
    auto navigation = navigationController();
    if (!navigation) {
        return;
    }
    openingPosition(withPickUp).handTo(*form);
    navigation->push(form, animated);
}

void RootViewController::openOwnFleetList() {
    auto navigation = navigationController();
    if (!navigation) {
        return;
    }
    auto list = OwnCarViewController::create();
    openingPosition(true).handTo(*list);
    navigation->push(list, true);
}

booking::OpeningPosition RootViewController::openingPosition(bool withPickUp) const {
    using foundation::Text;
    booking::OpeningPosition position;
    position.City_Name = locationcityName_;
    if (withPickUp) {
        position.address = address_;
        position.yuyuelat = Text::fixed(jingdu());
        position.yuyuelng = Text::fixed(weidu());
    }
    position.nowAddress = nowAddress_;
    position.latitude = Text::fixed(latitude());
    position.longtitude = Text::fixed(longtitude());
    return position;
}

void RootViewController::openPlacePicker() {
    runSessionGuard();
    auto navigation = navigationController();
    if (!navigation) {
        return;
    }
    auto picker = places::NowAddressViewController::create();
    picker->delegate = sharedAs<RootViewController>();
    picker->ismark = true;
    navigation->push(picker, true);
}

}  // namespace booking_enterprise
