#pragma once

#include <optional>
#include <string>

namespace places {

// What the enterprise city chooser hands back: the city's `CT_NAME` and its `CT_ID` as the
// number the service sent (absent when the service left it out). Openers that need the id as
// text write it with foundation::Text::describe, which gives "2", not "2.000000".
class CurrentPosttionControllerDelegate {
  public:
    virtual ~CurrentPosttionControllerDelegate() = default;

    virtual void reloadCityName_AndCityId(const std::string& cityName,
                                          const std::optional<double>& cityId) = 0;
};

}  // namespace places
