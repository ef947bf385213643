#pragma once

#include <optional>
#include <string>

namespace places {

// What the personal city chooser hands back: the city's `CT_NAME` and its `CT_ID` as the number
// the service sent (absent when the service left it out).
class ChooiceCityViewControllerDelegate {
  public:
    virtual ~ChooiceCityViewControllerDelegate() = default;

    virtual void reloadCityName_AndCityId(const std::string& cityName,
                                          const std::optional<double>& cityId) = 0;
};

}  // namespace places
