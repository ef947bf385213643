/*
 * Runs a map home whose behaviour the Conduct given at construction switches: which city it starts
 * in, when the locating controls appear, whether it guards on appearing, and how geocoding and
 * failures are handled. The map fills the view, with the address bar over its top, the
 * service-type grid at its foot and a marker at its centre for the pick-up point. Two coordinate
 * pairs are kept: latitude_ and longtitude_ for the device's fix, jingdu_ and weidu_ for the
 * pick-up point set by panning, picking a place or a recentring fix. Reverse geocoding answers are
 * sorted by which geocoder sent them: fixGeocoder_ marks the one that searched the device's fix,
 * and every other answer counts as the map centre's.
 */
#include "home/MapHomeController.h"

#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "models/Mapper.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"

namespace home {

namespace {
constexpr double kSpanDegrees = 0.1;
const ui::Rect kAddressBarFrameInset{10, 10, 20, 40};
constexpr double kAddressFontSize = 15;
constexpr double kAddressCornerRadius = 6;
constexpr double kRecentreSize = 50;
constexpr double kMarkerSize = 30;
constexpr const char* kNotLocatedTitle = "提示";
constexpr const char* kNotLocatedMessage = "尚未定位成功";
constexpr const char* kLocationOffTitle = "温馨提示";
constexpr const char* kLocationOffMessage =
    "定位已关闭，请到->设置->隐私->定位服务->Velqor专车->开启定位功能";
}  // namespace

MapHomeController::MapHomeController(Conduct conduct)
    : HomeScreenController(conduct.title, conduct.edition), conduct_(std::move(conduct)) {}

MapHomeController::~MapHomeController() {
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
    if (locService_) {
        locService_->stop();
    }
}

void MapHomeController::viewDidLoad() {
    if (conduct_.startsInStoredCity) {
        locationcityName_ =
            foundation::UserDefaults::standard().text(kLocationCityKey).value_or(std::string());
    }
    HomeScreenController::viewDidLoad();
    buildMap();
    // The address bar is built after the map so it lies above it.
    buildAddressBar();
    if (conduct_.locatingControlsAtLoad) {
        addLocatingControls();
    }
    // The notification arms islocation_, so the next fix recentres the map on the device.
    foundation::NotificationCenter::defaultCenter().addObserver(
        this, kIsLocationNotification, whileAlive([this] { isLocation(); }));
    driverAddressRequest();
    // The types are asked for at load as well as on appearing, where the retry guard stops a
    // second request while this one is under way.
    askServiceTypes();
    auto status = mapkit::LocationService::authorizationStatus();
    // Only a restricted or denied authorization alerts here; an undecided one does not.
    if (status == mapkit::AuthorizationStatus::Restricted ||
        status == mapkit::AuthorizationStatus::Denied) {
        showLocationAlert(kLocationOffTitle, kLocationOffMessage);
    }
}

void MapHomeController::buildMap() {
    // The map fills the home's view, so that its centre, the pick-up point, is the view's
    // centre where the marker stands.
    mapView_ = mapkit::MapView::create(view()->bounds());
    mapView_->setShowsUserLocation(true);
    mapView_->setDelegate(sharedAs<MapHomeController>());
    view()->addSubview(mapView_);
    // Accuracy and distance filter are set on LocationService itself, before the instance is made.
    mapkit::LocationService::setDesiredAccuracy(conduct_.locationAccuracy);
    mapkit::LocationService::setDistanceFilter(conduct_.distanceFilter);
    locService_ = mapkit::LocationService::create();
    locService_->setDelegate(sharedAs<MapHomeController>());
    // The first geocoder for map-centre searches, with this home as its delegate.
    geocodesearch_ = newGeocoder();
}

void MapHomeController::buildAddressBar() {
    addressLabel_ = ui::Label::create(kLocatingText);
    addressLabel_->setFont(ui::Font::system(kAddressFontSize));
    addressLabel_->setTextColor(ui::Color::black());
    addressLabel_->setBackgroundColor(ui::Color::white());
    addressLabel_->setCornerRadius(kAddressCornerRadius);
    addressLabel_->setClipsToBounds(true);
    view()->addSubview(addressLabel_);
    // The bar is a label; a clear button over it takes its taps, and reads as the bar's text.
    addressTap_ = ui::Button::create();
    addressTap_->setAccessibilityIdentifier("addressBar");
    addressTap_->setAccessibilityLabel(kLocatingText);
    addressTap_->addTarget(ui::ControlEvent::TouchUpInside,
                           whileAlive([this] { openPlacePicker(); }));
    view()->addSubview(addressTap_);
    layoutMapControls();
}

void MapHomeController::viewDidLayoutSubviews() {
    layoutMapControls();
}

void MapHomeController::layoutMapControls() {
    auto bounds = view()->bounds();
    // The map's frame is only reset when it differs from the bounds.
    if (mapView_ && mapView_->frame() != bounds) {
        mapView_->setFrame(bounds);
    }
    // The inset rect gives margins: on a 375-wide view the bar is {10, 10, 355, 40}.
    ui::Rect bar{kAddressBarFrameInset.x(), kAddressBarFrameInset.y(),
                 bounds.width() - kAddressBarFrameInset.width(), kAddressBarFrameInset.height()};
    if (addressLabel_) {
        addressLabel_->setFrame(bar);
        addressTap_->setFrame(bar);
    }
    services_.layout(bounds);
    if (fuweiButton_) {
        // The recentre button hangs under the bar's right end: with that bar it is {315, 50, 50,
        // 50}.
        fuweiButton_->setFrame(
            {bar.maxX() - kRecentreSize, bar.maxY(), kRecentreSize, kRecentreSize});
        centreMarker_->setFrame({bounds.width() / 2 - kMarkerSize / 2,
                                 bounds.height() / 2 - kMarkerSize / 2, kMarkerSize, kMarkerSize});
    }
}

void MapHomeController::viewWillAppear(bool animated) {
    // Only the homes whose Conduct asks for it run the guard on each appearance.
    if (conduct_.guardsOnAppearing) {
        runSessionGuard();
    }
    HomeScreenController::viewWillAppear(animated);
    mapView_->viewWillAppear();
    mapView_->setDelegate(sharedAs<MapHomeController>());
    // Locating runs only while the home is on screen; viewWillDisappear stops it.
    locService_->start();
    // The next fix shows the device's position again.
    mapView_->setShowsUserLocation(false);
    // Without the types the person cannot order at all, so a failed request is asked again
    // whenever the home comes back.
    if (!typesShown_ && !typesCall_.inFlight()) {
        askServiceTypes();
    }
}

void MapHomeController::viewWillDisappear(bool animated) {
    HomeScreenController::viewWillDisappear(animated);
    mapView_->viewWillDisappear();
    // With the delegate cleared, map events while covered do not reach this home.
    mapView_->setDelegate({});
    locService_->stop();
    if (!conduct_.geocodesWhileCovered) {
        // When the Conduct says so, an answer from the shared geocoder no longer reaches this home
        // while it is covered.
        geocodesearch_->setDelegate({});
    }
}

// Locating.

void MapHomeController::didUpdateUserLocation(mapkit::LocationService& /*service*/,
                                              const mapkit::UserLocation& location) {
    // Every fix updates the device's dot, whichever branch follows.
    mapView_->updateLocationData(location);
    mapView_->setShowsUserLocation(true);
    // Without a recentring armed, only the first fix, while the device's pair is still zero, is
    // stored and geocoded; later fixes move only the dot.
    if (!islocation_) {
        // A place picked before the first fix keeps the map where the person put it, but the
        // device's own position is still needed for ordering.
        if (latitude_ == 0 && longtitude_ == 0) {
            latitude_ = location.coordinate.latitude;
            longtitude_ = location.coordinate.longitude;
            // A fresh geocoder, registered as the fix's, so its answer is sorted as the device's
            // place.
            reverseGeocodeFix(newGeocoder(), location.coordinate);
        }
        return;
    }
    // A recentring fix sets the pick-up point and the device's fix to the same coordinate.
    jingdu_ = latitude_ = location.coordinate.latitude;
    weidu_ = longtitude_ = location.coordinate.longitude;
    setRegion(location.coordinate);
    // A geocoder of its own, so that its answer is known to be the device's place even when a
    // search of a panned map is still under way.
    geocodesearch_ = newGeocoder();
    reverseGeocodeFix(geocodesearch_, location.coordinate);
    // Disarmed, so each notification recentres on one fix only.
    islocation_ = false;
}

void MapHomeController::reverseGeocodeFix(const std::shared_ptr<mapkit::ReverseGeocoder>& geocoder,
                                          mapkit::Coordinate fix) {
    // Remembered before searching, so the answer can be matched to this geocoder.
    fixGeocoder_ = geocoder;
    geocoder->reverseGeocode(fix);
}

void MapHomeController::isLocation() {
    islocation_ = true;
    // The shared geocoder is replaced here too, alongside arming the recentring.
    geocodesearch_ = newGeocoder();
}

void MapHomeController::regionDidChange(mapkit::MapView& map, bool /*animated*/) {
    // Panning moves only the pick-up point; the device's fix is untouched.
    auto centre = map.centerCoordinate();
    jingdu_ = centre.latitude;
    weidu_ = centre.longitude;
    coor_ = centre;
    // Each pan searches with a new geocoder that is not the fix's, so its answer is sorted as the
    // map centre's.
    geocodesearch_ = newGeocoder();
    geocodesearch_->reverseGeocode(coor_);
}

void MapHomeController::onReverseGeocodeResult(mapkit::ReverseGeocoder& geocoder,
                                               const mapkit::ReverseGeocodeResult& result,
                                               mapkit::SearchError error) {
    if (error != mapkit::SearchError::None) {
        // The label is left as it was; only the Conduct decides whether the pick-up address is
        // forgotten.
        if (conduct_.failedAddressForgetsPickUp) {
            address_.clear();
        }
        return;
    }
    auto fix = fixGeocoder_.lock();
    // An answer from any geocoder other than the fix's, or any answer once that geocoder is gone,
    // is the map centre's.
    if (fix.get() != &geocoder) {
        geocodeAnswered(result, Geocoded::MapCentre);
        return;
    }
    // Cleared so a fix geocoder's answer is taken as the fix's only once.
    fixGeocoder_.reset();
    if (!isfirstLocation_) {
        geocodeAnswered(result, Geocoded::LaterFix);
        return;
    }
    // The first answer for the device's own fix names the device's place.
    nowAddress_ = result.address;
    isfirstLocation_ = false;
    geocodeAnswered(result, Geocoded::FirstFix);
}

void MapHomeController::fuweiClick() {
    // Searches with the shared geocoder, so its answer is usually sorted as the map centre's.
    coor_ = {latitude_, longtitude_};
    setRegion(coor_);
    bool sent = geocodesearch_->reverseGeocode(coor_);
    foundation::Log::write(sent ? "反geo检索发送成功" : "反geo检索发送失败");
}

void MapHomeController::placePicked(const std::string& place, const std::string& lat,
                                    const std::string& lng,
                                    const std::optional<std::string>& city) {
    // A picked place disarms a pending recentring, so the next fix does not move the map off it.
    islocation_ = false;
    showAddress(place);
    // A place with no city leaves the city empty.
    locationcityName_ = city.value_or("");
    address_ = place;
    // The text coordinates become the pick-up point and the map moves there.
    jingdu_ = foundation::Text::doubleValue(lat);
    weidu_ = foundation::Text::doubleValue(lng);
    coor_ = {jingdu_, weidu_};
    setRegion(coor_);
}

void MapHomeController::setRegion(mapkit::Coordinate centre) {
    // A span of 0.1 degrees each way around the centre.
    mapView_->setRegion({centre, {kSpanDegrees, kSpanDegrees}}, true);
}

std::shared_ptr<mapkit::ReverseGeocoder> MapHomeController::newGeocoder() {
    auto geocoder = mapkit::ReverseGeocoder::create();
    geocoder->setDelegate(sharedAs<MapHomeController>());
    return geocoder;
}

void MapHomeController::showAddress(const std::string& text) {
    addressLabel_->setText("位置:" + text);
    // The clear button's label follows the text so it reads as the bar.
    addressTap_->setAccessibilityLabel(addressLabel_->text());
}

void MapHomeController::takeCity(const std::string& city) {
    // Stored under the key that the personal fee page reads as the located city.
    foundation::UserDefaults::standard().setText(kLocationCityKey, city);
    locationcityName_ = city;
}

void MapHomeController::takePickUp(const mapkit::ReverseGeocodeResult& result) {
    address_ = result.address;
    showAddress(result.address);
    takeCity(result.addressDetail.city);
}

booking::OpeningPosition MapHomeController::openingPosition(bool withPickUp) const {
    using foundation::Text;
    booking::OpeningPosition position;
    position.City_Name = locationcityName_;
    // Without the pick-up, the address and the yuyue pair are left at their defaults.
    if (withPickUp) {
        position.address = address_;
        position.yuyuelat = Text::fixed(jingdu_);
        position.yuyuelng = Text::fixed(weidu_);
    }
    position.nowAddress = nowAddress_;
    position.latitude = Text::fixed(latitude_);
    position.longtitude = Text::fixed(longtitude_);
    return position;
}

void MapHomeController::pushOver(std::shared_ptr<ui::ViewController> screen, bool animated) {
    // Without a navigation controller nothing is pushed.
    if (auto navigation = navigationController()) {
        navigation->push(std::move(screen), animated);
    }
}

bool MapHomeController::pickUpIsDeviceFix() const {
    // Exact equality: true after a recentring fix, or while all four are still zero.
    return jingdu_ == latitude_ && weidu_ == longtitude_;
}

// Vehicles.

void MapHomeController::driverAddressRequest() {
    requests::ServiceCall::get("Driver/GetCurrentList")
        .silentFailure()
        .send(*this, &MapHomeController::vehiclesAnswered);
}

void MapHomeController::vehiclesAnswered(const requests::ServiceCall::Answer& answer) {
    // A failed vehicle request is silent and leaves the map's pins as they were.
    if (!answer) {
        return;
    }
    conduct_.pins.place(models::Mapper::list<models::VehicleLocationModel>(*answer), *mapView_);
}

std::shared_ptr<mapkit::AnnotationView> MapHomeController::viewForAnnotation(
    mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) {
    return conduct_.pins.viewFor(map, annotation);
}

// Service types.

void MapHomeController::askServiceTypes() {
    auto parameters = serviceTypesRequest();
    // With no parameters nothing is sent and the shown grid stays.
    if (!parameters) {
        return;
    }
    // The grid of another city goes while its types are asked for.
    orderStatesArray_.clear();
    services_.clear();
    typesShown_ = false;
    requests::ServiceCall::get(conduct_.typesPath, std::move(*parameters))
        .busy(requests::ServiceCall::Busy::Window)
        .latestWins(typesCall_)
        .send(*this, &MapHomeController::serviceTypesAnswered,
              &MapHomeController::serviceTypesFailed);
}

void MapHomeController::serviceTypesAnswered(const requests::ServiceCall::Answer& answer) {
    // An absent answer still counts as shown; it yields no types and so the not-served bar.
    typesShown_ = true;
    createFooterButn(picturedTypes(answer, conduct_.typePictures));
}

void MapHomeController::serviceTypesFailed(const http::Error& error) {
    // Only logged: typesShown_ stays false, so the next appearance asks again.
    foundation::Log::write("Error: " + error.description());
}

void MapHomeController::createFooterButn(std::vector<models::OrderStatesModel> types) {
    orderStatesArray_ = std::move(types);
    services_.show(orderStatesArray_, *view(), sharedAs<MapHomeController>());
    if (const auto& arrow = services_.arrow()) {
        // Each showing makes a new arrow, so the tap is wired on that new button.
        arrow->addTarget(ui::ControlEvent::TouchUpInside,
                         whileAlive([this] { services_.filterBtnClick(); }));
    }
    if (!conduct_.locatingControlsAtLoad) {
        // For these homes the controls are added after the grid, which puts them above it.
        addLocatingControls();
    }
}

std::vector<models::OrderStatesModel> MapHomeController::picturedTypes(
    const requests::ServiceCall::Answer& answer, std::span<const char* const> pictures) {
    auto received = answer ? models::Mapper::list<models::OrderStatesModel>(*answer)
                           : std::vector<models::OrderStatesModel>();
    std::vector<models::OrderStatesModel> types;
    for (std::size_t position = 0; position < received.size(); ++position) {
        models::OrderStatesModel type;
        // Pictures go by position: with 5 types and 4 pictures the fifth type gets an empty image
        // name. Only Text and Value are copied from the answer.
        type.imgurl = position < pictures.size() ? pictures[position] : "";
        type.Text = received[position].Text;
        type.Value = received[position].Value;
        types.push_back(std::move(type));
    }
    return types;
}

void MapHomeController::addLocatingControls() {
    // The controls are made once; later calls add the same two buttons again and relay them.
    if (!fuweiButton_) {
        fuweiButton_ = common::CustomButton::create();
        fuweiButton_->setBtnImg("icon_fuwei");
        fuweiButton_->setAccessibilityLabel("recentre");
        fuweiButton_->addTarget(ui::ControlEvent::TouchUpInside,
                                whileAlive([this] { fuweiClick(); }));
        centreMarker_ = common::CustomButton::create();
        centreMarker_->setBtnImg("start_loction");
        // The marker takes no touches, so the map pans beneath it.
        centreMarker_->setUserInteractionEnabled(false);
    }
    // Above the map and the grid, as they were made after them.
    view()->addSubview(fuweiButton_);
    view()->addSubview(centreMarker_);
    layoutMapControls();
}

void MapHomeController::buttionClick(ui::Button& button) {
    if (!isLocated()) {
        showLocationAlert(kNotLocatedTitle, kNotLocatedMessage);
        return;
    }
    // The button's tag is what selects the service form.
    openServiceForm(button.tag());
}

bool MapHomeController::isLocated() const {
    // Located means the bar no longer reads the placeholder and the device's pair is nonzero.
    return addressLabel_->text() != kLocatingText && latitude_ != 0 && longtitude_ != 0;
}

// Alerts: every button of the home's alerts leads to the location settings.

void MapHomeController::showLocationAlert(const std::string& title, const std::string& message) {
    // One "确定" button, with this home as the alert's delegate.
    ui::AlertView::create(title, message, sharedAs<MapHomeController>(), {}, {"确定"})->show();
}

void MapHomeController::alertViewClickedButton(ui::AlertView& /*alert*/, int /*buttonIndex*/) {
    // Whatever alert or button was tapped, the settings URL opens.
    ui::Application::shared().openURL(kSettingsUrl);
}

}  // namespace home
