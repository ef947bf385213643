/*
 * Supplies the enterprise city request, carrying the session user's business id and the chosen
 * service type, and passes a picked city to delegate through handTo.
 */
#include "places/CurrentPositionController.h"

#include "app/Session.h"

namespace places {

std::shared_ptr<CurrentPositionController> CurrentPositionController::create() {
    return make<CurrentPositionController>();
}

CityChooserBase::CityRequest CurrentPositionController::cityRequest() const {
    auto user = app::Session::enterpriseUser();
    net::Parameters parameters;
    // With no enterprise user or no B_ID, bId is sent as an empty string.
    parameters["bId"] = user && user->B_ID ? net::Parameters(*user->B_ID) : net::Parameters("");
    parameters["serviceType"] = chooiceAddressType();
    return {"Order/GetEnabledCityList", std::move(parameters)};
}

bool CurrentPositionController::handBack(const std::string& cityName,
                                         const std::optional<double>& cityId) {
    return handTo(delegate, cityName, cityId);
}

}  // namespace places
