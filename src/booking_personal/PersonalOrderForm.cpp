/*
 * Carries the personal user and the form's city through a personal order form, from the choosers'
 * answers to the posted order. viewDidLoad reads the user and the located city. The passenger
 * chooser, place picker and city chooser then answer through the delegate methods, which change
 * the rows, the city and its id, ask for the levels again and re-measure or invalidate the
 * estimate. The traits' gate decides whether an estimate may be asked, which level id is sent, and
 * whether a missing level is refused among the checks or in submit. submit posts the order under
 * one call slot, and postAnswered opens the dispatch screen only for an answer that carries an
 * order id.
 */
#include "booking_personal/PersonalOrderForm.h"

#include <tuple>
#include <utility>

#include "app/Session.h"
#include "booking_personal/PersonViewController.h"
#include "common/PhoneField.h"
#include "common/SmartUI.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "home/MapHomeController.h"
#include "net/Describe.h"
#include "net/Envelope.h"
#include "orders/UseCarReasonPersonController.h"
#include "places/ChooiceCityViewController.h"
#include "places/CityIds.h"
#include "places/PostAddressController.h"
#include "ui/NavigationController.h"

namespace booking_personal {

const PersonalOrderForm::Paths PersonalOrderForm::kPaths{
    "PersonalOrder/GetVehcLevelList",
    {"PersonalOrder/GetAMOUNT", &models::AmountModel::PO_AMOUNT},
    "PersonalOrder/GetOrderToCid"};

PersonalOrderForm::PersonalOrderForm(booking::OrderFormTraits traits, PersonalFormTraits personal)
    : booking::OrderForm(std::move(traits)), personal_(std::move(personal)) {}

booking::OrderFormTraits PersonalOrderForm::familyTraits(
    std::string title, booking::ServiceCodes codes,
    std::vector<booking::FeeColumns::Column> columns, booking::BookingTime bookingTime) {
    return {.title = std::move(title),
            .codes = std::move(codes),
            .feeColumns = std::move(columns),
            .levelsBusy = true,
            .levelsFailureTitle = "系统错误",
            .levelsFailureButton = "确定",
            .noLevels = "该城市未开通服务",
            .openOrderBusy = true,
            .pageCut = 134,
            .submitButton = {.title = "提交", .inset = 10, .height = 44, .cornerRadius = 6},
            .bookingTime = bookingTime,
            .outsideReservationHours = kOutsideReservationHours};
}

// The user and the located city are set before the base load runs. If the base load builds the
// rows or asks for the levels, they already start from the passenger and the city rather than from
// empty text.
void PersonalOrderForm::viewDidLoad() {
    // Without a personal user all three stay empty; a user lacking one of the fields gets empty
    // text for that field alone.
    if (auto user = app::Session::personalUser()) {
        userId_ = user->PU_ID.value_or("");
        userName_ = user->PU_NAME.value_or("");
        userPhone_ = user->PU_PHONE.value_or("");
    }
    // With no stored located city the name stays empty, and the level request then sends an empty
    // name.
    cityAddressName = foundation::UserDefaults::standard()
                          .text(home::MapHomeController::kLocationCityKey)
                          .value_or("");
    booking::OrderForm::viewDidLoad();
}

net::Parameters PersonalOrderForm::levelParameters() const {
    return {{"name", cityAddressName}, {"servicetype", traits().codes.levelList}};
}

net::Parameters PersonalOrderForm::openOrderParameters() const {
    return {{kTripKeys.user, userId_}};
}

// The rows and their choosers

std::shared_ptr<booking::OrderFormRows> PersonalOrderForm::makeRows(double width) {
    // Kept as PersonalFormRows so the form can reach the person labels; the caption appears only
    // where the traits ask for it.
    rows_ = PersonalFormRows::create(width, userName_, userPhone_, personal_.levelCaption);
    return rows_;
}

void PersonalOrderForm::wireRows() {
    // The base wiring runs first, then the three taps this layer adds.
    booking::OrderForm::wireRows();
    rows_->personRow()->onTap([this] { openPassengerChooser(); });
    rows_->pickUpRow()->onTap([this] { openPlacePicker(true); });
    rows_->destinationRow()->onTap([this] { openPlacePicker(false); });
}

void PersonalOrderForm::openPassengerChooser() {
    auto chooser = PersonViewController::create();
    // The delegate is a weak pointer, so the chooser does not keep the form alive by holding it.
    chooser->delegate = sharedAs<PersonalOrderForm>();
    pushChooser(chooser);
}

// The row index the chooser hands back is ignored. Only the two labels change, and the passenger
// checks read them at submit.
void PersonalOrderForm::loadName_andTelphone_andindexRow(const std::string& name,
                                                         const std::string& telephone,
                                                         std::int64_t) {
    rows_->personNameLabel()->setText(name);
    rows_->personPhoneLabel()->setText(telephone);
}

void PersonalOrderForm::openPlacePicker(bool pickUp) {
    auto picker = places::PostAddressController::create();
    // The picker searches in the form's current city; ismark tells it which end it fills.
    picker->chooiceCityName = cityAddressName;
    picker->ismark = pickUp;
    picker->isSearchType = false;
    picker->delegate = sharedAs<PersonalOrderForm>();
    pushChooser(picker);
}

void PersonalOrderForm::reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                                    const std::string& lat,
                                                                    const std::string& lng,
                                                                    const std::string& city,
                                                                    bool ismark) {
    // For example, a pick-up answered with city "上海" makes that the form's city and asks for its
    // levels. The same pick-up with an empty city keeps the old city but still asks for the levels
    // again. A destination only moves that end.
    if (ismark) {
        showPickUp(place, lat, lng);
        address = place;
        // A common address comes without its city: the form's city stays.
        if (!city.empty()) {
            cityAddressName = city;
        }
        requestLevels();
    } else {
        showDestination(place, lat, lng);
    }
    // Either end changes the route, so the estimate is measured again in both branches.
    estimate()->measure();
}

void PersonalOrderForm::openCityChooser(int serviceType) {
    auto chooser = places::ChooiceCityViewController::create();
    chooser->delegate = sharedAs<PersonalOrderForm>();
    chooser->setChooiceAddressType(serviceType);
    pushChooser(chooser);
}

void PersonalOrderForm::reloadCityName_AndCityId(const std::string& cityName,
                                                 const std::optional<double>& cityId) {
    takeChosenCity(cityName, cityId);
}

void PersonalOrderForm::takeChosenCity(const std::string& cityName,
                                       const std::optional<double>& cityId) {
    cityAddressName = cityName;
    // The id is sent as the text of its JSON number. No id empties CT_ID, which the next levels'
    // answer may fill again.
    CT_ID = cityId ? foundation::Text::describe(net::Json(*cityId)) : std::string();
    // The new city's levels are asked for and the old estimate is dropped, since it was priced for
    // the previous city's level.
    requestLevels();
    estimate()->invalidate();
}

// The levels

void PersonalOrderForm::levelsArrived() {
    // Every level names its city; the last one's stays, as the service has always been told.
    for (const auto& level : Mutadata) {
        // Levels without a CT_ID leave the id as it was. Each level that has one is also
        // remembered under the current city name.
        if (level.CT_ID) {
            CT_ID = foundation::Text::describe(net::Json(*level.CT_ID));
            places::CityIds::remember(cityAddressName, CT_ID);
        }
    }
    // A city priced as a whole that arrives with no levels clears the fees left over from the
    // previous city.
    if (Mutadata.empty() && personal_.gate == PersonalFormTraits::Gate::PricedCity) {
        fees()->reset();
    }
}

bool PersonalOrderForm::holdsCurrentLevel() const {
    // Levels still due for an earlier city and an empty list both count as holding no level.
    return levelsCurrent() && !Mutadata.empty();
}

// The estimate

bool PersonalOrderForm::mayEstimate() const {
    // A city priced as a whole is asked even with no level: the service then prices none and
    // says so, which the form tells.
    return personal_.gate == PersonalFormTraits::Gate::PricedCity ? levelsCurrent()
                                                                  : holdsCurrentLevel();
}

std::string PersonalOrderForm::sentLevelId() {
    // An empty id means the estimate and the order go out with no level for such a city.
    if (personal_.gate == PersonalFormTraits::Gate::PricedCity && Mutadata.empty()) {
        return {};
    }
    return refreshLevelId();
}

std::pair<std::string, std::string> PersonalOrderForm::estimateBookingPoint() const {
    return {latitude, longtitude};
}

std::optional<net::Parameters> PersonalOrderForm::estimateParameters(
    const booking::RouteFigures& route) {
    // Priced for another city's level, the estimate would be wrong; the levels' answer measures
    // the route again.
    if (!mayEstimate()) {
        foundation::Log::write("当前城市的车型未到，不计算预估费");
        return std::nullopt;
    }
    // The base estimate is completed with this form's level, city id and booking point. The
    // booking point is virtual, so a form may book somewhere other than the device's position.
    booking::TripEstimate estimate = tripEstimate();
    estimate.levelId = sentLevelId();
    estimate.cityId = CT_ID;
    std::tie(estimate.bookingLatitude, estimate.bookingLongitude) = estimateBookingPoint();
    net::Parameters parameters = estimate.parameters(kTripKeys, route);
    // Written only when the traits' estimateLog holds "%@"; the default empty text logs nothing.
    debugLog(personal_.estimateLog, parameters.dump());
    return parameters;
}

void PersonalOrderForm::estimateChanged(const models::AmountModel* estimate) {
    booking::OrderForm::estimateChanged(estimate);
    // The toast needs an estimate, a text in the traits and a refusal. A form without
    // negativeEstimate gets only the base handling.
    if (estimate && personal_.negativeEstimate && this->estimate()->isRefused()) {
        toast(*personal_.negativeEstimate);
    }
}

// The checks

std::vector<booking::FormCheck> PersonalOrderForm::formChecks() {
    auto checks = entryChecks();
    // A PricedCity form does not refuse here; its missing price is caught in submit instead.
    if (personal_.gate == PersonalFormTraits::Gate::CityLevel) {
        checks.push_back({[this] { return !holdsCurrentLevel(); }, traits().noLevels,
                          booking::FormCheck::Notice::Toast});
    }
    return checks;
}

std::vector<booking::FormCheck> PersonalOrderForm::entryChecks() {
    // The checks run in this order, and formChecks appends the level refusal after them.
    return {passengerNameCheck(), passengerPhoneCheck(), destinationCheck(), pickUpCheck()};
}

booking::FormCheck PersonalOrderForm::passengerNameCheck() {
    return {[this] { return rows_->personNameLabel()->text().empty(); }, "请填写乘车人"};
}

booking::FormCheck PersonalOrderForm::passengerPhoneCheck() {
    // An empty phone and one the phone pad could not have typed are refused alike.
    return {[this] { return !common::PhoneField::isDigitsOnly(rows_->personPhoneLabel()->text()); },
            "请填写乘车人电话"};
}

// The order

PersonalOrderFields PersonalOrderForm::orderFields() {
    // The form keys start empty for subclasses to fill. City and level are then set on the copied
    // trip, so they follow the form's current CT_ID and gate.
    PersonalOrderFields fields{.trip = trip(),
                               .couponFlagKey = personal_.couponFlagKey,
                               .formKeys = net::Parameters::object(),
                               .userId = userId_};
    fields.trip.cityId = CT_ID;
    fields.trip.levelId = sentLevelId();
    return fields;
}

net::Parameters PersonalOrderForm::orderDictionary() {
    return orderFields().dictionary();
}

bool PersonalOrderForm::submitInFlight() const {
    return posts_.inFlight();
}

void PersonalOrderForm::submit(net::Parameters dictionary) {
    // Only a package the service priced goes out: no estimate, or one without a rule, is a city
    // that does not offer it.
    if (personal_.gate == PersonalFormTraits::Gate::PricedCity && !estimate()->isPresent()) {
        toast(traits().noLevels);
        return;
    }
    // An empty orderLog only skips the log line; the order is posted anyway.
    if (!personal_.orderLog.empty()) {
        foundation::Log::write(personal_.orderLog + net::describe(dictionary));
    }
    // refuseWhileInFlight uses the same posts_ slot that submitInFlight reads, so a second submit
    // while a post is out is refused rather than sending a second order.
    requests::ServiceCall::post(kPostPath, std::move(dictionary))
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert("网络连接错误")
        .refuseWhileInFlight(posts_)
        .send(*this, &PersonalOrderForm::postAnswered);
}

void PersonalOrderForm::postAnswered(const requests::ServiceCall::Answer& answer) {
    debugLog(personal_.answerLog, net::describe(answer));
    const net::Json* orderId = net::Envelope::find(answer, "O_ID");
    // Without an id nothing was created: the person is told why and may submit again, rather
    // than waiting for the dispatch of an order that does not exist.
    if (net::Envelope::code(answer) != 1 || !orderId ||
        net::Envelope::text(orderId).value_or("").empty()) {
        orderRefused(net::Envelope::messageOr(answer));
        return;
    }
    // The person may have left the form meanwhile: the dispatch screen belongs over it alone.
    if (!isTopScreen()) {
        foundation::Log::write("订单表单已不在最上层，不再打开派单页");
        return;
    }
    openDispatch(*orderId);
}

void PersonalOrderForm::debugLog(const std::string& format, const std::string& value) {
    // Only the first "%@" is replaced: "答复 %@" with value "{…}" writes "答复 {…}". A format with no
    // "%@", such as the default empty one, writes nothing.
    auto at = format.find("%@");
    if (at == std::string::npos) {
        return;
    }
    foundation::Log::write(format.substr(0, at) + value + format.substr(at + 2));
}

void PersonalOrderForm::orderRefused(const std::string& message) {
    // The traits choose between the alert and the toast; the toast is the default.
    if (personal_.orderRefusal == booking::FormCheck::Notice::Alert) {
        common::SmartUI::showAlertTitle_Message_delegate("提示", message);
    } else {
        toast(message);
    }
}

net::Json PersonalOrderForm::handedOnOrderId(const net::Json& answered) const {
    // By default the id goes on as its text, whatever JSON type the service answered with; forms
    // may override this to hand it on otherwise.
    return foundation::Text::describe(answered);
}

void PersonalOrderForm::openDispatch(const net::Json& orderId) {
    auto dispatch = orders::UseCarReasonPersonController::create();
    dispatch->O_ID = handedOnOrderId(orderId);
    // The estimate's values are gathered and handed to the dispatch screen first; its
    // PO_SERVICETYPE then takes the gathered O_SERVICETYPE.
    booking::HandedOnValues values;
    handOnEstimate(values);
    values.handTo(*dispatch);
    dispatch->PO_SERVICETYPE = values.O_SERVICETYPE;
    navigationController()->push(dispatch, true);
}

}  // namespace booking_personal
