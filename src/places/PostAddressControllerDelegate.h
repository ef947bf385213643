#pragma once

#include <string>

namespace places {

// What the personal address picker hands back: the place text, its latitude and longitude as
// text, the place's city as the map gives it ("" for a common address) and the picker's
// `ismark`. The operation is optional: a delegate takes the choice only when it says it
// implements it; otherwise a tap on a place does nothing and the picker stays.
//
//   class Form : public places::PostAddressControllerDelegate {
//       bool implementsReloadCityName_andLat_andLog_city_andIsmark() const override { return true;
//       } void reloadCityName_andLat_andLog_city_andIsmark(...) override { ... }
//   };
class PostAddressControllerDelegate {
  public:
    virtual ~PostAddressControllerDelegate() = default;

    virtual bool implementsReloadCityName_andLat_andLog_city_andIsmark() const { return false; }
    virtual void reloadCityName_andLat_andLog_city_andIsmark(const std::string& /*place*/,
                                                             const std::string& /*lat*/,
                                                             const std::string& /*lng*/,
                                                             const std::string& /*city*/,
                                                             bool /*ismark*/) {}
};

}  // namespace places
