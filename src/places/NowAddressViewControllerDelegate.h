#pragma once

#include <optional>
#include <string>

namespace places {

// What the enterprise address picker hands back to its opener: the place text, its latitude and
// longitude as text, the picker's `ismark` (as `addType`), the place's city as the map gives it
// (absent for a common address whose answer carried no city) and `ismark` again. The picker
// makes no check on the city: an opener that needs both ends in one city compares it itself.
class NowAddressViewControllerDelegate {
  public:
    virtual ~NowAddressViewControllerDelegate() = default;

    virtual void reloadCityName_andLat_andLog_andaddType_city_andismark(
        const std::string& place, const std::string& lat, const std::string& lng, bool addType,
        const std::optional<std::string>& city, bool ismark) = 0;
};

}  // namespace places
