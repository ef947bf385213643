#pragma once

#include <string>

namespace places {

// What the personal common-address search hands back: the place text (name and address
// joined), its latitude and longitude written with six decimals, and the place's address alone.
class managementAddressDelegate {
  public:
    virtual ~managementAddressDelegate() = default;

    virtual void reloadCityName_andLat_andLog_andDeatilAdress(const std::string& place,
                                                              const std::string& latitude,
                                                              const std::string& longitude,
                                                              const std::string& address) = 0;
};

}  // namespace places
