/*
 * Implements the shared form for rides to and from a terminal. The constructor ties `directions_`
 * to the transfer setup and to the four coordinate fields. The segment control and the city
 * chooser both lead to `showEmptyPlaces`, which clears both ends, the terminal id and the
 * estimate. A row tap goes through `openPicker`: the terminal end opens the terminal list and the
 * other end opens the place picker. Both pickers answer through a city check and then `takeEnd`,
 * and `entryChecks`, `estimateBookingPoint` and `orderFields` later read the same pick-up fields.
 */
#include "booking_personal/PersonalTransferForm.h"

#include <utility>

#include "booking/LevelPager.h"
#include "places/PlaneAddressController.h"
#include "ui/Application.h"

namespace booking_personal {

// `directions_` reads `transfer_.directions`. This only works because `transfer_` is declared, and
// so built, before `directions_`; swapping their declarations in the header would hand it an
// unbuilt setup.
PersonalTransferForm::PersonalTransferForm(booking::OrderFormTraits traits, TransferTraits transfer)
    : PersonalOrderForm(std::move(traits), transferPersonalTraits(transfer)),
      transfer_(std::move(transfer)),
      directions_(transfer_.directions, {TS_STATIONLAT, TS_STATIONLONG, mdLat, mdlng}) {
    // The first service codes come from the direction on screen when the form is built, before
    // `viewDidLoad` installs the segment control.
    setServiceCodes(directions_.direction().codes);
}

booking::OrderFormTraits PersonalTransferForm::transferTraits(booking::ServiceCodes codes,
                                                              std::string noLevels) {
    auto traits = familyTraits("", std::move(codes), booking::FeeColumns::hourlyColumns(),
                               booking::BookingTime::AnHourAhead);
    traits.levelsBusy = false;
    traits.openOrderBusy = false;
    traits.noLevels = std::move(noLevels);
    // The extra scroll height is taken from the main screen's height when the traits are built,
    // that is, when the form is constructed.
    double screenHeight = ui::Application::shared().mainScreenBounds().height();
    traits.extraScrollHeight = booking::LevelPager::heightFor(screenHeight);
    return traits;
}

PersonalFormTraits PersonalTransferForm::transferPersonalTraits(const TransferTraits& transfer) {
    // Only the estimate and answer logs vary between the transfer forms; the order log and the
    // missing-rule text are fixed.
    return {.levelCaption = false,
            .negativeEstimate = "该车型无计费规则",
            .couponFlagKey = "PO_WHETHERDESIGDRIVER",
            .orderLog = "机站下单  ＝ ",
            .estimateLog = transfer.estimateLog,
            .answerLog = transfer.answerLog};
}

void PersonalTransferForm::viewDidLoad() {
    // The base loads first so the rows exist before the segment control and the city button are
    // installed on them.
    PersonalOrderForm::viewDidLoad();
    // `city` starts as the located city and stays that way until a pick-up terminal or a chosen
    // city replaces it.
    city = cityAddressName;
    directions_.installSegmentControl(*this, whileAlive([this] { segmentCtrlClick(); }));
    debugLog(transfer_.cityLog, cityAddressName);
    directions_.installCity(*this, {cityAddressName, ""}, whileAlive([this] { addChoiceClick(); }));
    // The form opens with both ends empty and the estimate invalid, as it does after every change
    // of direction.
    showEmptyPlaces();
}

void PersonalTransferForm::extendRows(booking::OrderFormRows& rows) {
    rows.timeRow()->addArrow();
    rows.destinationRow()->addArrow();
}

void PersonalTransferForm::wireRows() {
    PersonalOrderForm::wireRows();
    // Both row taps lead to `openPicker`, which decides by direction whether the row means the
    // terminal or a place.
    rows()->pickUpRow()->onTap([this] { planeAddressClick(); });
    rows()->destinationRow()->onTap([this] { mdAddresstapClick(); });
}

// The direction and the city

void PersonalTransferForm::segmentCtrlClick() {
    // The new codes are set before the ends are emptied, and the `directionChanged` hook runs
    // last, once both ends are blank.
    setServiceCodes(direction().codes);
    showEmptyPlaces();
    directionChanged();
}

void PersonalTransferForm::showEmptyPlaces() {
    directions_.empty(*rows());
    // The terminal id is cleared with the ends so that an order never carries the previous
    // terminal.
    ts_id.clear();
    estimate()->invalidate();
}

void PersonalTransferForm::addChoiceClick() {
    openCityChooser(transfer_.cityChooserType);
}

void PersonalTransferForm::reloadCityName_AndCityId(const std::string& cityName,
                                                    const std::optional<double>& cityId) {
    // `city` changes before the chooser row is updated and before the ends are emptied, and
    // `takeChosenCity` runs only after the old places are gone.
    city = cityName;
    directions_.city().choose(*this, cityName, cityId);
    // The places and the terminal lie in the city left behind: the new one's id must not go
    // out with them.
    showEmptyPlaces();
    takeChosenCity(cityName, cityId);
}

// The places

void PersonalTransferForm::planeAddressClick() {
    openPicker(true);
}

void PersonalTransferForm::mdAddresstapClick() {
    openPicker(false);
}

void PersonalTransferForm::openPicker(bool pickUp) {
    // When the direction's terminal is the pick-up, the pick-up row opens the terminal list and
    // the destination row opens the place picker. When it is not, the roles swap.
    bool terminal = pickUp == direction().terminalIsPickUp;
    if (!terminal) {
        openPlacePicker(pickUp);
        return;
    }
    auto list = places::PlaneAddressController::create();
    // The form becomes the list's delegate, so the chosen terminal comes back through
    // `reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city`.
    list->delegate = sharedAs<PersonalTransferForm>();
    list->searchType = directions_.airports();
    list->orderType = true;
    // Before the levels told the city's id, the list finds it by the city's name itself.
    if (!CT_ID.empty()) {
        list->ct_ID = CT_ID;
    }
    list->cityName = cityAddressName;
    // The hook runs only if the list was actually pushed.
    if (pushChooser(list)) {
        terminalListOpened(pickUp);
    }
}

// By default nothing happens; the airport form overrides this to measure again.
void PersonalTransferForm::terminalListOpened(bool) {}

void PersonalTransferForm::reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                                       const std::string& lat,
                                                                       const std::string& lng,
                                                                       const std::string& placeCity,
                                                                       bool) {
    // A place in another city shows the alert and leaves both ends, the estimate and the levels
    // untouched. The trailing flag is ignored.
    if (placeCity != city) {
        alert(kOtherCity);
        return;
    }
    takeEnd(false, {place, lat, lng});
}

void PersonalTransferForm::reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
    const std::string& name, const std::string& lat, const std::string& lng,
    const std::string& tsId, const std::string& terminalCity) {
    // Asks `directions_` whether, in the current direction, the terminal is the pick-up end.
    bool pickUp = directions_.fillsPickUp(true);
    if (pickUp) {
        // The ride starts at the terminal: its city is the one the other end must lie in.
        city = terminalCity;
        // Only forms with this flag set let the terminal's city also become the city whose levels
        // are listed.
        if (transfer_.pickUpTerminalListsLevels) {
            cityAddressName = terminalCity;
        }
    } else if (terminalCity != city) {
        alert(kOtherCity);
        return;
    }
    // The terminal id is stored only after the city rule has let the terminal through.
    ts_id = tsId;
    takeEnd(true, {name, lat, lng});
}

void PersonalTransferForm::takeEnd(bool terminal, const booking::TransferDirections::Place& place) {
    // Levels are requested only when `fill` reports it; the estimate is measured again in either
    // case.
    if (directions_.fill(terminal, place, *rows())) {
        requestLevels();
    }
    estimate()->measure();
}

std::optional<mapkit::DrivingRoutePlan> PersonalTransferForm::routeEnds() const {
    return directions_.routeEnds();
}

// Going on

std::vector<booking::FormCheck> PersonalTransferForm::entryChecks() {
    // The checks run in this order: passenger name, passenger phone, the subclass's own checks,
    // then the places.
    std::vector<booking::FormCheck> checks{passengerNameCheck(), passengerPhoneCheck()};
    auto own = ownChecks();
    auto places = placesChecks();
    checks.insert(checks.end(), own.begin(), own.end());
    checks.insert(checks.end(), places.begin(), places.end());
    return checks;
}

std::vector<booking::FormCheck> PersonalTransferForm::ownChecks() {
    return {};
}

std::vector<booking::FormCheck> PersonalTransferForm::placesChecks() {
    std::vector<booking::FormCheck> checks;
    // The prompts of both segments are checked, not just the one on screen, so a row still showing
    // either direction's prompt is caught.
    for (int index : {0, 1}) {
        const Direction& shown = directions_.segment(index);
        checks.push_back({[this, prompt = shown.pickUpPrompt] {
                              return rows()->pickUpLabel()->text() == prompt;
                          },
                          shown.pickUpPrompt});
        checks.push_back({[this, prompt = shown.destinationPrompt] {
                              return rows()->destinationLabel()->text() == prompt;
                          },
                          shown.destinationPrompt});
    }
    return checks;
}

std::pair<std::string, std::string> PersonalTransferForm::estimateBookingPoint() const {
    // The pick-up fields hold the pick-up whichever end is the terminal, so the estimate always
    // books there.
    return {TS_STATIONLAT, TS_STATIONLONG};
}

PersonalOrderFields PersonalTransferForm::orderFields() {
    PersonalOrderFields fields = PersonalOrderForm::orderFields();
    // Replaces the base form's pick-up coordinates with the ones the directions filled.
    fields.trip.pickUpLatitude = TS_STATIONLAT;
    fields.trip.pickUpLongitude = TS_STATIONLONG;
    return fields;
}

net::Json PersonalTransferForm::handedOnOrderId(const net::Json& answered) const {
    // The service's answer is passed on unchanged.
    return answered;
}

}  // namespace booking_personal
