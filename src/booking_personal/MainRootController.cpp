#include "booking_personal/MainRootController.h"

#include <array>

#include "app/Session.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "map/LocationService.h"
#include "places/PostAddressController.h"
#include "ui/NavigationController.h"

namespace booking_personal {

namespace {
// The pictures of the service buttons, by the type's position in the server's list.
constexpr std::array<const char*, 6> kLocalImages{"随叫随到", "预约用车",    "接送机",
                                                  "接送站",   "1小时30公里", "自有车辆"};
constexpr double kLocationDistanceFilter = 100;
}  // namespace

MainRootController::MainRootController()
    : MapHomeController(kTitle,
                        home::VehiclePins({"img_car_new", "aa", "bb"}, mapkit::PinColor::Purple),
                        {.locatingControlsAtLoad = true, .geocodesWhileCovered = true}) {}

void MainRootController::viewDidLoad() {
    locationcityName_ =
        foundation::UserDefaults::standard().text(kLocationCityKey).value_or(std::string());
    MapHomeController::viewDidLoad();
}

void MainRootController::viewWillAppear(bool animated) {
    MapHomeController::viewWillAppear(animated);
    // Without the types the person cannot order at all, so a failed request is asked again
    // whenever the home comes back.
    if (firtstLocationCity_ && !typesShown_ && !typesCall_.inFlight()) {
        getOrderStatesValue();
    }
}

std::optional<std::string> MainRootController::loginRecordId() const {
    return app::Session::loginRecordId(app::Edition::Personal);
}

void MainRootController::configureLocationService() {
    mapkit::LocationService::setDesiredAccuracy(mapkit::kAccuracyBest);
    mapkit::LocationService::setDistanceFilter(kLocationDistanceFilter);
}

// Addresses.

void MainRootController::geocodeAnswered(const mapkit::ReverseGeocodeResult& result,
                                         bool forDeviceFix) {
    if (forDeviceFix && isfirstLocation_) {
        nowAddress_ = result.address;
        isfirstLocation_ = false;
    }
    // A place picked or panned to since the fix stays the pick-up: only the device's address
    // was new.
    if (forDeviceFix && !pickUpIsDeviceFix()) {
        return;
    }
    takePickUp(result);
}

void MainRootController::takePickUp(const mapkit::ReverseGeocodeResult& result) {
    address_ = result.address;
    showAddress(result.address);
    takeCity(result.addressDetail.city);
    if (firtstLocationCity_ != result.addressDetail.city) {
        firtstLocationCity_ = result.addressDetail.city;
        getOrderStatesValue();
    }
}

// The bar keeps the last address it showed.
void MainRootController::geocodeFailed() {}

void MainRootController::reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                                     const std::string& lat,
                                                                     const std::string& lng,
                                                                     const std::string& city,
                                                                     bool /*ismark*/) {
    city_ = city;
    placePicked(place, lat, lng, city);
}

void MainRootController::openPlacePicker() {
    auto navigation = navigationController();
    if (!navigation) {
        return;
    }
    auto picker = places::PostAddressController::create();
    picker->delegate = sharedAs<MainRootController>();
    picker->ismark = true;
    if (!locationcityName_.empty()) {
        picker->chooiceCityName = locationcityName_;
    }
    navigation->push(picker, true);
}

// Service types.

void MainRootController::requestServiceTypesAtLoad() {
    // They follow the first address answer, which names the city.
}

void MainRootController::getOrderStatesValue() {
    removeFooter();
    typesShown_ = false;
    net::Parameters parameters = net::Parameters::object();
    parameters["name"] = firtstLocationCity_.value_or(std::string());
    common::ServiceCall::get(kTypesPath, std::move(parameters))
        .busy(common::ServiceCall::Busy::Window)
        .latestWins(typesCall_)
        .send(*this, &MainRootController::orderStatesAnswered,
              &MainRootController::orderStatesFailed);
}

void MainRootController::orderStatesAnswered(const common::ServiceCall::Answer& answer) {
    typesShown_ = true;
    createFooterButn(picturedTypes(answer, kLocalImages));
}

void MainRootController::orderStatesFailed(const http::Error& error) {
    foundation::Log::write("Error: " + error.description());
}

// Where the buttons lead.

void MainRootController::openServiceForm(int type) {
    auto navigation = navigationController();
    if (!navigation) {
        return;
    }
    if (auto form = PersonalFormOpener::formFor(type, openingPlaces())) {
        navigation->push(form, false);
    }
}

PersonalFormOpener::Places MainRootController::openingPlaces() const {
    using foundation::Text;
    PersonalFormOpener::Places places;
    places.position.address = address_;
    places.position.yuyuelat = Text::fixed(jingdu());
    places.position.yuyuelng = Text::fixed(weidu());
    places.position.nowAddress = nowAddress_;
    places.position.latitude = Text::fixed(latitude());
    places.position.longtitude = Text::fixed(longtitude());
    places.city = city_;
    return places;
}

}  // namespace booking_personal
