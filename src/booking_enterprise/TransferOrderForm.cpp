/*
 * Runs the enterprise transfer form: directions_ owns the direction, the service city and the
 * segment control, and writes the coordinate strings it was built with. A segment switch or a new
 * city empties both sides and invalidates the estimate. The terminal and address pickers answer
 * through takePlace, which checks the place's city, fills one side and measures the estimate
 * again; subclasses hear of this through directionChanged and terminalChosen.
 */
#include "booking_enterprise/TransferOrderForm.h"

#include <utility>

#include "places/PlaneAddressController.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

TransferOrderForm::TransferOrderForm(booking::OrderFormTraits traits,
                                     EnterpriseFormTraits enterprise,
                                     booking::TransferDirections::Setup directions)
    : EnterpriseOrderForm(std::move(traits), enterprise),
      directions_(std::move(directions), {TS_STATIONLAT, TS_STATIONLONG, mdLat, mdlng}) {
    // The codes follow the direction shown first; segmentCtrlClick resets them on each switch.
    setServiceCodes(directions_.direction().codes);
}

void TransferOrderForm::viewDidLoad() {
    EnterpriseOrderForm::viewDidLoad();
    directions_.installSegmentControl(*this, whileAlive([this] { segmentCtrlClick(); }));
    directions_.installCity(*this, {user().cityName, user().cityId},
                            whileAlive([this] { addChoiceClick(); }));
    // The form opens as after a direction change, with both sides empty and no estimate.
    showEmptyPlaces();
}

void TransferOrderForm::wireRows() {
    EnterpriseOrderForm::wireRows();
    rows()->pickUpRow()->onTap(whileAlive([this] { openPickUpPicker(); }));
    rows()->destinationRow()->onTap(whileAlive([this] { openDestinationPicker(); }));
}

// The direction and the city

void TransferOrderForm::segmentCtrlClick() {
    // The codes are reset before the rows are emptied and before subclasses hear of the change.
    setServiceCodes(direction().codes);
    showEmptyPlaces();
    directionChanged();
}

void TransferOrderForm::showEmptyPlaces() {
    directions_.empty(*rows());
    estimate()->invalidate();
}

void TransferOrderForm::addChoiceClick() {
    // The chooser is given the direction's estimate code, read as an int.
    openCityChooser(sharedAs<TransferOrderForm>(), direction().codes.estimate.get<int>());
}

void TransferOrderForm::reloadCityName_AndCityId(const std::string& cityName,
                                                 const std::optional<double>& cityId) {
    directions_.city().choose(*this, cityName, cityId);
    showEmptyPlaces();
    if (auto navigation = navigationController()) {
        // The bar tint is reset to white only when the form sits in a navigation controller.
        navigation->navigationBar()->setTintColor(ui::Color::white());
    }
}

// The places

void TransferOrderForm::openPickUpPicker() {
    // With terminalIsPickUp true, the pick-up row opens the terminal picker and the destination
    // row opens the address picker; false swaps them.
    openPicker(direction().terminalIsPickUp);
}

void TransferOrderForm::openDestinationPicker() {
    openPicker(!direction().terminalIsPickUp);
}

void TransferOrderForm::openPicker(bool terminal) {
    if (terminal) {
        auto picker = places::PlaneAddressController::create();
        picker->delegate = sharedAs<TransferOrderForm>();
        picker->searchType = directions_.airports();
        // A city without an id (a customer record or a chosen city that left it out) is found
        // by its name in the picker.
        picker->ct_ID = city().id();
        picker->cityName = city().name();
        pushChooser(picker);
        return;
    }
    openAddressPicker(false, city().name());
}

void TransferOrderForm::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool,
    const std::optional<std::string>& city, bool) {
    // The addType and ismark flags are ignored, and this place always fills the address side.
    takePlace(false, place, lat, lng, city);
}

void TransferOrderForm::reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
    const std::string& name, const std::string& lat, const std::string& lng,
    const std::string& tsId, const std::string& city) {
    if (takePlace(true, name, lat, lng, city)) {
        // The hook runs only for a terminal that passed the city check.
        terminalChosen(tsId);
    }
}

void TransferOrderForm::terminalChosen(const std::string&) {}

bool TransferOrderForm::takePlace(bool terminal, const std::string& name, const std::string& lat,
                                  const std::string& lng, const std::optional<std::string>& city) {
    // A refused place changes nothing, so the estimate in force still holds.
    if (!directions_.city().holds(city)) {
        alert(kOtherCity);
        return false;
    }
    // The terminal flag picks which side directions_ writes into the rows and coordinate strings.
    directions_.fill(terminal, {name, lat, lng}, *rows());
    estimate()->measure();
    return true;
}

std::optional<mapkit::DrivingRoutePlan> TransferOrderForm::routeEnds() const {
    return directions_.routeEnds();
}

// Going on

std::vector<booking::FormCheck> TransferOrderForm::placesChecks() {
    // A side counts as missing when either of its coordinates is empty, and the pick-up is checked
    // before the destination.
    return {{[this] { return TS_STATIONLAT.empty() || TS_STATIONLONG.empty(); },
             direction().pickUpPrompt, booking::FormCheck::Notice::Toast},
            {[this] { return mdLat.empty() || mdlng.empty(); }, direction().destinationPrompt,
             booking::FormCheck::Notice::Toast}};
}

EnterpriseOrderFields TransferOrderForm::transferFields() {
    EnterpriseOrderFields fields = orderFields();
    // The service city's id and the pick-up coordinates overwrite whatever orderFields put in the
    // trip.
    fields.trip.cityId = city().id();
    fields.trip.pickUpLatitude = TS_STATIONLAT;
    fields.trip.pickUpLongitude = TS_STATIONLONG;
    return fields;
}

}  // namespace booking_enterprise
