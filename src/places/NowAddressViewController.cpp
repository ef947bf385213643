/*
 * Fills AddressPickerBase's hooks for the enterprise picker: the title, the return-key city, the
 * common addresses and the handing back of a picked place. loadCommonAddresses asks
 * "Order/GetAddressList" for the enterprise user's customer and city ids. The answer goes to
 * commonAddressesAnswered, which shows the "aaData" rows or an empty list.
 */
#include "places/NowAddressViewController.h"

#include "app/Session.h"
#include "models/Mapper.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"

namespace places {

NowAddressViewController::NowAddressViewController() = default;

std::shared_ptr<NowAddressViewController> NowAddressViewController::create() {
    return make<NowAddressViewController>();
}

std::string NowAddressViewController::screenTitle() const {
    return "请选择地址";
}

// The form's city when it gave one, else the user's own.
std::optional<std::string> NowAddressViewController::returnKeyCity() const {
    // An empty chooiceCityName counts as absent; the fallback is the enterprise user's CT_NAME, or
    // nullopt with no user.
    if (chooiceCityName && !chooiceCityName->empty()) {
        return chooiceCityName;
    }
    auto user = app::Session::enterpriseUser();
    return user ? user->CT_NAME : std::nullopt;
}

void NowAddressViewController::loadCommonAddresses() {
    auto user = app::Session::enterpriseUser();
    if (!user || !user->C_ID) {
        return;  // No customer to ask for: the list shows the places searched.
    }
    net::Parameters parameters;
    parameters["cId"] = *user->C_ID;
    // A user without a city id still sends CtId, as "".
    parameters["CtId"] = user->CT_ID.value_or("");
    requests::ServiceCall::get("Order/GetAddressList", std::move(parameters))
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert("系统错误")
        .send(*this, &NowAddressViewController::commonAddressesAnswered);
}

void NowAddressViewController::commonAddressesAnswered(
    const std::optional<nlohmann::json>& answer) {
    // A failed request arrives as nullopt and is passed on as a null pointer, so a failure and an
    // answer lacking "aaData" both show an empty list.
    const nlohmann::json* rows = net::Envelope::find(answer ? &*answer : nullptr, "aaData");
    showCommonAddresses(rows ? models::Mapper::list<models::AdressModel>(*rows)
                             : std::vector<models::AdressModel>{});
}

bool NowAddressViewController::handBackPicked(const models::AdressModel& place,
                                              bool commonAddress) {
    // Returns false without calling anyone when the opener is gone, and true once the place was
    // handed over.
    auto receiver = delegate.lock();
    if (!receiver) {
        return false;
    }
    receiver->reloadCityName_andLat_andLog_andaddType_city_andismark(
        commonAddress ? place.commonAddressText() : place.mapPlaceText(),
        place.OUA_BOOKINGLAT.value_or(""), place.OUA_BOOKINGLONG.value_or(""), ismark, place.city,
        ismark);
    return true;
}

}  // namespace places
