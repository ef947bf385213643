#pragma once

#include <string>

namespace places {

// What the enterprise common-address search hands back: the place text (name and address
// joined) and its latitude and longitude written with six decimals.
class AddressViewControllerDelegate {
  public:
    virtual ~AddressViewControllerDelegate() = default;

    virtual void reloadCityName_andLat_andLog(const std::string& place, const std::string& latitude,
                                              const std::string& longitude) = 0;
};

}  // namespace places
