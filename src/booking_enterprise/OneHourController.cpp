/*
 * Sets up the one-hour package form, which books in a city of its own that the user picks with the
 * bar's right button. Both places must lie in that city, and changing the city clears them. Its
 * checks answer with toasts, and its order and estimate carry that city's id.
 */
#include "booking_enterprise/OneHourController.h"

#include "booking_enterprise/EnterpriseOrderDictionary.h"

namespace booking_enterprise {

std::shared_ptr<OneHourController> OneHourController::create() {
    return make<OneHourController>();
}

// The traits bracket the level list with an indicator and refuse it with "系统错误"/"确定". The time row
// starts an hour ahead. The session guard is skipped at load but runs at hand-over, before the
// checks and before the choosers.
OneHourController::OneHourController()
    : EnterpriseOrderForm({.title = "1小时30公里",
                           .codes = booking::ServiceCodes::oneHour(),
                           .feeColumns = booking::FeeColumns::withEmptyReturnColumns(),
                           .levelsBusy = true,
                           .levelsFailureTitle = "系统错误",
                           .levelsFailureButton = "确定",
                           .bookingTime = booking::BookingTime::AnHourAhead},
                          {.guardsAtLoad = false,
                           .guardsAtHandOver = true,
                           .guardsBeforeChecks = true,
                           .guardsBeforeChoosers = true}) {}

void OneHourController::viewDidLoad() {
    EnterpriseOrderForm::viewDidLoad();
    // The base setup has already run, so the user is known here; the form's city starts as the
    // user's own name and id.
    city_ = booking::ChosenCity(user().cityName, user().cityId);
    city_.installButton(
        *this, [this] { openCityChooser(sharedAs<OneHourController>(), kCityServiceType); });
    // The pick-up label starts with `kNoPickUp`, the same text the pick-up check compares against
    // to spot a pick-up that was never chosen.
    rows()->pickUpLabel()->setText(kNoPickUp);
}

void OneHourController::wireRows() {
    EnterpriseOrderForm::wireRows();
    // Passing the form's city name keeps the picker inside that city.
    rows()->pickUpRow()->onTap([this] { openAddressPicker(true, city_.name()); });
    rows()->destinationRow()->onTap([this] { openAddressPicker(false, city_.name()); });
}

void OneHourController::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool addType,
    const std::optional<std::string>& city, bool) {
    // `ismark` is ignored; `takePlaceIn` decides by `addType` and refuses a place outside `city_`
    // with the matching message.
    takePlaceIn(city_, city, addType, place, lat, lng,
                addType ? "请选择同一城市的地点！" : "请选择同一城市的地址");
}

void OneHourController::reloadCityName_AndCityId(const std::string& cityName,
                                                 const std::optional<double>& cityId) {
    city_.choose(*this, cityName, cityId);
    // A new city makes any earlier places invalid, so both are cleared and the pick-up label goes
    // back to `kNoPickUp`.
    clearPlaces(kNoPickUp);
}

std::vector<booking::FormCheck> OneHourController::formChecks() {
    using Notice = booking::FormCheck::Notice;
    // No served-city check runs here, because the located city does not matter to this form.
    return {approverCheck(Notice::Toast),
            {[this] { return yuyuelng.empty() || rows()->pickUpLabel()->text() == kNoPickUp; },
             kNoPickUp, Notice::Toast},
            destinationCheck(Notice::Toast),
            estimateCheck()};
}

net::Parameters OneHourController::orderDictionary() {
    auto fields = orderFields();
    // The form's chosen city id replaces the one gathered by `orderFields`.
    fields.trip.cityId = city_.id();
    return EnterpriseOrderDictionary::common(fields);
}

}  // namespace booking_enterprise
