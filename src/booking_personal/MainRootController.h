#pragma once

#include <memory>
#include <optional>
#include <string>

#include "booking_personal/PersonalFormOpener.h"
#include "home/MapHomeController.h"
#include "places/PostAddressControllerDelegate.h"

namespace booking_personal {

// "Ondrel约车个人版", the personal home: the shared map home with the service types of the city
// under the pick-up point. The types are asked for by the city's name
// ("PersonalOrder/GetEnabledOrderTypeList") at the first address answer and whenever an answer
// names another city; a failed request is asked again when the home comes back, and only the
// newest city's answer is shown. The recentre button and the centre marker stand from the
// start, and address answers keep arriving while a form covers the home, so that the located
// city ("location_City", which the forms read) stays current. The located city
// (`locationcityName`) starts as the one an earlier run stored.
//
// A service button opens its form (`PersonalFormOpener`) without the push's slide. The address
// bar opens the personal place picker in the located city. The session guard runs only before
// the menu opens.
class MainRootController : public home::MapHomeController,
                           public places::PostAddressControllerDelegate {
  public:
    static constexpr const char* kTitle = "Ondrel约车个人版";
    static constexpr const char* kTypesPath = "PersonalOrder/GetEnabledOrderTypeList";

    static std::shared_ptr<MainRootController> create() { return make<MainRootController>(); }

    // The city of the place last picked in the address bar; empty until one is picked.
    const std::string& city() const { return city_; }
    // What a form opened now starts from.
    PersonalFormOpener::Places openingPlaces() const;

    bool implementsReloadCityName_andLat_andLog_city_andIsmark() const override { return true; }
    void reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                     const std::string& lat, const std::string& lng,
                                                     const std::string& city, bool ismark) override;

  protected:
    MainRootController();

    std::optional<net::Parameters> serviceTypesRequest() const override;
    void geocodeAnswered(const mapkit::ReverseGeocodeResult& result, Geocoded place) override;
    void openServiceForm(int type) override;
    void openPlacePicker() override;

  private:
    // The city whose service types were last asked for; none before the first address answer.
    std::optional<std::string> firtstLocationCity_;
    std::string city_;
};

}  // namespace booking_personal
