#include "places/ChooiceCityViewController.h"

namespace places {

std::shared_ptr<ChooiceCityViewController> ChooiceCityViewController::create() {
    return make<ChooiceCityViewController>();
}

// Type 0 asks for every city of the personal service.
CityChooserBase::CityRequest ChooiceCityViewController::cityRequest() const {
    if (chooiceAddressType() == 0) {
        return {"PersonalOrder/GetEnabledAllCityList", net::Parameters::object()};
    }
    net::Parameters parameters;
    parameters["serviceType"] = chooiceAddressType();
    return {"PersonalOrder/GetEnabledCityList", std::move(parameters)};
}

bool ChooiceCityViewController::handBack(const std::string& cityName,
                                         const std::optional<double>& cityId) {
    return handTo(delegate, cityName, cityId);
}

}  // namespace places
