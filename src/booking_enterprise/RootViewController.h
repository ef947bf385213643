#pragma once

#include <memory>
#include <optional>
#include <string>

#include "home/MapHomeController.h"
#include "places/NowAddressViewControllerDelegate.h"

namespace booking_enterprise {

// "Ondrel约车企业版", the enterprise home: the shared map home with the company's service types,
// asked once at load by the user's business ("Order/GetEnabledOrderTypeList") and asked again
// on the next appearance when that request failed. The first address of the device's own fix
// becomes `nowAddress`; later answers name the pick-up point. The session guard runs with the
// stored "LR_ID" each time the home is about to appear, before its menu opens and before the
// place picker.
class RootViewController : public home::MapHomeController,
                           public places::NowAddressViewControllerDelegate {
  public:
    static constexpr const char* kTitle = "Ondrel约车企业版";
    static constexpr const char* kTypesPath = "Order/GetEnabledOrderTypeList";

    static std::shared_ptr<RootViewController> create() { return make<RootViewController>(); }

    void reloadCityName_andLat_andLog_andaddType_city_andismark(
        const std::string& place, const std::string& lat, const std::string& lng, bool addType,
        const std::optional<std::string>& city, bool ismark) override;

  protected:
    RootViewController();

    std::optional<net::Parameters> serviceTypesRequest() const override;
    void geocodeAnswered(const mapkit::ReverseGeocodeResult& result, Geocoded place) override;
    void openServiceForm(int type) override;
    void openPlacePicker() override;

  private:
    // Hands the screen the located city and the device's place, and the pick-up point where it
    // starts from it, then pushes it.
    template <class Screen>
    void open(const std::shared_ptr<Screen>& screen, bool withPickUp, bool animated) {
        openingPosition(withPickUp).handTo(*screen);
        pushOver(screen, animated);
    }
};

}  // namespace booking_enterprise
