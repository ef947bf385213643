/*
 * Sets up the personal one-hour package form, which keeps its own booking city in city_. That city
 * is set by the opener, replaced by the located city at load, and replaced again by the city
 * chooser. Places are accepted only inside city_. Switching city empties both places and the fees
 * before the chooser opens.
 */
#include "booking_personal/OneHourPersonController.h"

namespace booking_personal {

std::shared_ptr<OneHourPersonController> OneHourPersonController::create() {
    return make<OneHourPersonController>();
}

OneHourPersonController::OneHourPersonController()
    : PersonalOrderForm(familyTraits("1小时30公里", booking::ServiceCodes::personalOneHour(),
                                     booking::FeeColumns::withEmptyReturnColumns(),
                                     booking::BookingTime::AnHourAhead),
                        {.levelCaption = false,
                         .negativeEstimate = "该车型无计费规则",
                         .couponFlagKey = "PO_WHETHERDESIGDRIVER",
                         .orderLog = "",
                         .gate = PersonalFormTraits::Gate::PricedCity,
                         .orderRefusal = booking::FormCheck::Notice::Alert}) {}

void OneHourPersonController::setCity(const std::string& name) {
    // The name is paired with whatever CT_ID the form holds at that moment.
    city_ = booking::ChosenCity(name, CT_ID);
}

void OneHourPersonController::viewDidLoad() {
    PersonalOrderForm::viewDidLoad();
    // This runs after the base load, so a name given through setCity is overwritten by
    // cityAddressName.
    city_ = booking::ChosenCity(cityAddressName, CT_ID);
    city_.installButton(*this, [this] { addChoiceClick(); });
    // Long place names wrap within their rows.
    rows()->pickUpLabel()->setNumberOfLines(0);
    rows()->destinationLabel()->setNumberOfLines(0);
}

void OneHourPersonController::reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                                          const std::string& lat,
                                                                          const std::string& lng,
                                                                          const std::string& city,
                                                                          bool ismark) {
    // takePlaceIn is handed city_ and kOtherCity, the notice for a place outside the form's city.
    takePlaceIn(city_, city, ismark, place, lat, lng, kOtherCity);
}

void OneHourPersonController::addChoiceClick() {
    clearPlaces(kNoPickUp);
    // The fees show nothing until the places of the next city are priced.
    fees()->setValues(std::vector<std::optional<std::string>>(fees()->valueLabels().size()));
    // Type 8 is the package's own service type for the chooser.
    openCityChooser(kCityServiceType);
}

void OneHourPersonController::reloadCityName_AndCityId(const std::string& cityName,
                                                       const std::optional<double>& cityId) {
    // city_ takes the chosen name and id before the shared handling asks for the levels again.
    city_.choose(*this, cityName, cityId);
    // The levels are asked again even for the city located at opening: those held may be
    // another city's.
    takeChosenCity(cityName, cityId);
}

std::vector<booking::FormCheck> OneHourPersonController::entryChecks() {
    // The checks run in this order: name, phone, pick-up, destination. The pick-up counts as set
    // once its latitude is not empty.
    return {passengerNameCheck(),
            passengerPhoneCheck(),
            {[this] { return yuyuelat.empty(); }, "乘车地址为空"},
            destinationCheck()};
}

PersonalOrderFields OneHourPersonController::orderFields() {
    auto fields = PersonalOrderForm::orderFields();
    // Every field stays as the base builds it, except that the trip's cityFirst flag is turned on.
    fields.trip.cityFirst = true;
    return fields;
}

}  // namespace booking_personal
