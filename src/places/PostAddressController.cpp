#include "places/PostAddressController.h"

#include "app/Session.h"
#include "models/Mapper.h"
#include "requests/ServiceCall.h"

namespace places {

PostAddressController::PostAddressController() = default;

std::shared_ptr<PostAddressController> PostAddressController::create() {
    return make<PostAddressController>();
}

std::string PostAddressController::screenTitle() const {
    return ismark ? "请选择上车地址" : "请选择目的地";
}

// The form's city, with no fallback: without one (or an empty one) the search covers every city.
std::optional<std::string> PostAddressController::returnKeyCity() const {
    if (chooiceCityName && chooiceCityName->empty()) {
        return std::nullopt;
    }
    return chooiceCityName;
}

void PostAddressController::loadCommonAddresses() {
    auto person = app::Session::personalUser();
    if (!person || !person->PU_ID) {
        return;  // No user to ask for: the list shows the places searched.
    }
    net::Parameters parameters;
    parameters["puid"] = *person->PU_ID;
    requests::ServiceCall::get("PersonalOrder/GetAddressList", std::move(parameters))
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert("系统错误")
        .logAnswer("常用地址 ＝ ")
        .send(*this, &PostAddressController::commonAddressesAnswered);
}

void PostAddressController::commonAddressesAnswered(const std::optional<nlohmann::json>& answer) {
    showCommonAddresses(answer ? models::Mapper::list<models::AdressModel>(*answer)
                               : std::vector<models::AdressModel>{});
}

// A common address carries no city of its own: it is handed back as "".
bool PostAddressController::handBackPicked(const models::AdressModel& place, bool commonAddress) {
    auto receiver = delegate.lock();
    if (!receiver || !receiver->implementsReloadCityName_andLat_andLog_city_andIsmark()) {
        return false;
    }
    receiver->reloadCityName_andLat_andLog_city_andIsmark(
        commonAddress ? place.commonAddressText() : place.mapPlaceText(),
        place.OUA_BOOKINGLAT.value_or(""), place.OUA_BOOKINGLONG.value_or(""),
        commonAddress ? "" : place.city.value_or(""), ismark);
    return true;
}

}  // namespace places
