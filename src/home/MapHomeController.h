#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "booking/OpeningPosition.h"
#include "common/ButtonsViewDelegate.h"
#include "common/CustomButton.h"
#include "home/HomeScreenController.h"
#include "home/HomeServiceGrid.h"
#include "home/VehiclePins.h"
#include "map/LocationService.h"
#include "map/MapView.h"
#include "map/ReverseGeocoder.h"
#include "models/OrderStatesModel.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"
#include "ui/AlertViewDelegate.h"
#include "ui/Label.h"

namespace home {

// What the map homes of both editions share: the full map whose centre is the pick-up point,
// the device's position, the address bar naming the place under the centre, the vehicles as
// pins, the recentre button and centre marker, and the grid of service types, asked for again
// when the home comes back without them. An edition says what an address answer does, where a
// service button and the address bar lead, and what it asks its service types with.
//
// The pick-up point (`jingdu`, `weidu`, `address`) follows the map centre or a picked place; the
// device's own place (`latitude`, `longtitude`, `nowAddress`) comes from the device's fix only.
// The notification "isLocation" re-arms locating: the next fix re-centres the map on the device.
// The centre marker stands on the map's centre, so it marks exactly the pick-up point.
class MapHomeController : public HomeScreenController,
                          public common::ButtonsViewDelegate,
                          public mapkit::MapViewDelegate,
                          public mapkit::LocationServiceDelegate,
                          public mapkit::ReverseGeocoderDelegate,
                          public ui::AlertViewDelegate {
  public:
    static constexpr const char* kLocatingText = "位置：正在获取。。。";
    static constexpr const char* kIsLocationNotification = "isLocation";
    static constexpr const char* kLocationCityKey = "location_City";
    static constexpr const char* kSettingsUrl = "prefs:root=LOCATION_SERVICES";

    ~MapHomeController() override;

    // The home's state, as the forms it opens read it.
    double jingdu() const { return jingdu_; }
    double weidu() const { return weidu_; }
    double latitude() const { return latitude_; }
    double longtitude() const { return longtitude_; }
    const std::string& address() const { return address_; }
    const std::string& nowAddress() const { return nowAddress_; }
    const std::string& locationcityName() const { return locationcityName_; }
    const std::vector<models::OrderStatesModel>& orderStatesArray() const {
        return orderStatesArray_;
    }

    const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
    const std::shared_ptr<ui::Label>& addressLabel() const { return addressLabel_; }
    const HomeServiceGrid& serviceGrid() const { return services_; }
    const VehiclePins& vehiclePins() const { return conduct_.pins; }
    // The recentre button and the centre marker, once made.
    const std::shared_ptr<common::CustomButton>& recentreButton() const { return fuweiButton_; }
    const std::shared_ptr<common::CustomButton>& centreMarker() const { return centreMarker_; }

    // The notification "isLocation": the next fix re-centres on the device.
    void isLocation();
    // A place handed back by the place picker becomes the pick-up point.
    void placePicked(const std::string& place, const std::string& lat, const std::string& lng,
                     const std::optional<std::string>& city);

    // Delegates of the grid, the map, the location service, the geocoder and the alerts.
    void buttionClick(ui::Button& button) override;
    void regionDidChange(mapkit::MapView& map, bool animated) override;
    std::shared_ptr<mapkit::AnnotationView> viewForAnnotation(
        mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) override;
    void didUpdateUserLocation(mapkit::LocationService& service,
                               const mapkit::UserLocation& location) override;
    void onReverseGeocodeResult(mapkit::ReverseGeocoder& geocoder,
                                const mapkit::ReverseGeocodeResult& result,
                                mapkit::SearchError error) override;
    void alertViewClickedButton(ui::AlertView& alert, int buttonIndex) override;

  protected:
    // Where the editions' homes part ways on the shared parts.
    struct Conduct {
        // The edition's title, session and vehicle pins.
        std::string title;
        app::Edition edition;
        VehiclePins pins;
        // The location service's accuracy and distance filter, in metres.
        double locationAccuracy;
        double distanceFilter;
        // The request of the service types, and the buttons' pictures by the type's position in
        // its answer.
        const char* typesPath;
        std::span<const char* const> typePictures;
        // The session guard runs each time the home is about to appear, besides before the menu.
        bool guardsOnAppearing = false;
        // The recentre button and the centre marker stand from the start, rather than from the
        // first answer of the service types on.
        bool locatingControlsAtLoad = false;
        // Address answers still reach the home while another screen covers it, so that the
        // located city is current when the person comes back.
        bool geocodesWhileCovered = false;
        // A failed address search forgets the pick-up's address; else the home keeps it.
        bool failedAddressForgetsPickUp = false;
        // The located city starts as the one an earlier run stored, rather than empty.
        bool startsInStoredCity = false;
    };
    // Whose place an address answer names: the device's first fix, a later fix re-armed by
    // "isLocation", or the map's centre where the person moved it.
    enum class Geocoded { FirstFix, LaterFix, MapCentre };

    explicit MapHomeController(Conduct conduct);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The parameters of the service types' request; none while the home cannot name them yet.
    virtual std::optional<net::Parameters> serviceTypesRequest() const = 0;
    // An address answer; the first one for the device's fix has named `nowAddress` already.
    virtual void geocodeAnswered(const mapkit::ReverseGeocodeResult& result, Geocoded place) = 0;
    // A service button of this type was tapped once the device is located.
    virtual void openServiceForm(int type) = 0;
    // The address bar was tapped; an edition that guards its session does so here.
    virtual void openPlacePicker() = 0;

    // Asks for the service types anew; the grid of the earlier answer goes meanwhile, and an
    // answer to an earlier request is ignored.
    void askServiceTypes();
    // Shows "位置:<address>" in the bar.
    void showAddress(const std::string& text);
    // The city of an answer becomes the located city, for this home and the stored default.
    void takeCity(const std::string& city);
    // The answer's place becomes the pick-up: its address, in the bar, and its city.
    void takePickUp(const mapkit::ReverseGeocodeResult& result);
    // Whether the pick-up point is still the device's own fix.
    bool pickUpIsDeviceFix() const;
    // What a screen opened now starts from: the located city, the device's place and, where the
    // screen starts from it, the pick-up point.
    booking::OpeningPosition openingPosition(bool withPickUp) const;
    // Pushes a screen over the home; a home outside a navigation pushes nothing.
    void pushOver(std::shared_ptr<ui::ViewController> screen, bool animated);

  private:
    void buildMap();
    void buildAddressBar();
    void addLocatingControls();
    void layoutMapControls();
    void showLocationAlert(const std::string& title, const std::string& message);
    bool isLocated() const;
    void setRegion(mapkit::Coordinate centre);
    std::shared_ptr<mapkit::ReverseGeocoder> newGeocoder();
    void reverseGeocodeFix(const std::shared_ptr<mapkit::ReverseGeocoder>& geocoder,
                           mapkit::Coordinate fix);
    void driverAddressRequest();
    void vehiclesAnswered(const requests::ServiceCall::Answer& answer);
    void serviceTypesAnswered(const requests::ServiceCall::Answer& answer);
    void serviceTypesFailed(const http::Error& error);
    // The service types of an answer in the server's order, each with the picture at its
    // position in `pictures`, and none beyond them; an answer that is no list gives none.
    static std::vector<models::OrderStatesModel> picturedTypes(
        const requests::ServiceCall::Answer& answer, std::span<const char* const> pictures);
    // Shows the grid of service types (the not-served bar for none), then, unless they stand
    // from the start, the recentre button and the centre marker.
    void createFooterButn(std::vector<models::OrderStatesModel> types);
    void fuweiClick();

    double jingdu_ = 0;
    double weidu_ = 0;
    double latitude_ = 0;
    double longtitude_ = 0;
    bool islocation_ = true;
    bool isfirstLocation_ = true;
    mapkit::Coordinate coor_;
    std::string address_;
    std::string nowAddress_;
    std::string locationcityName_;
    std::vector<models::OrderStatesModel> orderStatesArray_;
    Conduct conduct_;

    std::shared_ptr<mapkit::MapView> mapView_;
    std::shared_ptr<mapkit::LocationService> locService_;
    std::shared_ptr<mapkit::ReverseGeocoder> geocodesearch_;
    // The geocoder asked for the device's latest armed fix: its answer names the device's place.
    std::weak_ptr<mapkit::ReverseGeocoder> fixGeocoder_;
    std::shared_ptr<ui::Label> addressLabel_;
    std::shared_ptr<ui::Button> addressTap_;
    std::shared_ptr<common::CustomButton> fuweiButton_;
    std::shared_ptr<common::CustomButton> centreMarker_;
    HomeServiceGrid services_;
    requests::CallSlot typesCall_;
    // Whether the answer of the last service types' request has been shown.
    bool typesShown_ = false;
};

}  // namespace home
