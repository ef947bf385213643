#include "booking_enterprise/TransferOrderForm.h"

#include <utility>

#include "common/Common.h"
#include "common/Theme.h"
#include "common/UISegmentedControlCustem.h"
#include "foundation/Text.h"
#include "places/CurrentPositionController.h"
#include "places/NowAddressViewController.h"
#include "places/PlaneAddressController.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

TransferOrderForm::TransferOrderForm(booking::OrderFormTraits traits, Directions directions)
    : EnterpriseOrderForm(std::move(traits)), directions_(std::move(directions)) {
    setServiceCodes(directions_.segments[0].codes);
}

void TransferOrderForm::viewDidLoad() {
    EnterpriseOrderForm::viewDidLoad();
    cityAddressName = user().cityName;
    chooiceCityID = user().cityId;
    addSegmentControl();
    addCityButton();
    showEmptyPlaces();
    panel()->pickUpRow()->onTap(whileAlive([this] { openPickUpPicker(); }));
    panel()->destinationRow()->onTap(whileAlive([this] { openDestinationPicker(); }));
}

std::string TransferOrderForm::defaultTime() const {
    return common::Common::postOneHourTime();
}

void TransferOrderForm::addSegmentControl() {
    double width = ui::Application::shared().mainScreenBounds().width();
    segCtrl_ = common::UISegmentedControlCustem::customWithItems_frame(
        {directions_.segments[0].segment, directions_.segments[1].segment},
        {width / 2 - 50, 10, 100, 30});
    segCtrl_->setSelectedSegmentIndex(0);
    segCtrl_->setTitleColor(common::Theme::controlGreen(), ui::ControlState::Selected);
    segCtrl_->setTitleColor(ui::Color::black(), ui::ControlState::Normal);
    segCtrl_->setTintColor(ui::Color::white());
    segCtrl_->setBorderWidth(0);
    segCtrl_->addTarget(ui::ControlEvent::ValueChanged, whileAlive([this] { segmentCtrlClick(); }));
    // The bar shows the title view only while this form is on top, so it never stays over a
    // picker pushed above it.
    navigationItem()->setTitleView(segCtrl_);
}

void TransferOrderForm::addCityButton() {
    auto button = ui::Button::create();
    button->setFrame({0, 0, 60, 30});
    button->setTitle(cityAddressName);
    button->setTitleColor(ui::Color::white());
    button->onTap(whileAlive([this](ui::Button&) { addChoiceClick(); }));
    navigationItem()->setRightBarButtonItem(ui::BarButtonItem::withCustomView(button));
}

int TransferOrderForm::mode() const {
    return segCtrl_ && segCtrl_->selectedSegmentIndex() == 1 ? 1 : 0;
}

const TransferOrderForm::Direction& TransferOrderForm::direction() const {
    return directions_.segments[static_cast<std::size_t>(mode())];
}

// The direction and the city

void TransferOrderForm::segmentCtrlClick() {
    setServiceCodes(direction().codes);
    showEmptyPlaces();
    directionChanged();
}

void TransferOrderForm::showEmptyPlaces() {
    // Both sides go, coordinates included: a side half kept from the other direction would be
    // measured against the new one.
    TS_STATIONLAT.clear();
    TS_STATIONLONG.clear();
    mdLat.clear();
    mdlng.clear();
    panel()->pickUpLabel()->setText(direction().pickUpPrompt);
    panel()->destinationLabel()->setText(direction().destinationPrompt);
    estimate()->invalidate();
}

void TransferOrderForm::addChoiceClick() {
    auto chooser = places::CurrentPositionController::create();
    chooser->delegate = sharedAs<TransferOrderForm>();
    chooser->setChooiceAddressType(direction().codes.estimate);
    if (auto navigation = navigationController()) {
        navigation->push(chooser, true);
    }
}

void TransferOrderForm::reloadCityName_AndCityId(const std::string& cityName,
                                                 const std::optional<double>& cityId) {
    cityAddressName = cityName;
    chooiceCityID = cityId ? foundation::Text::describe(net::Json(*cityId)) : std::string();
    showEmptyPlaces();
    auto item = ui::BarButtonItem::withTitle(cityName, whileAlive([this] { addChoiceClick(); }));
    navigationItem()->setRightBarButtonItem(item);
    if (auto navigation = navigationController()) {
        navigation->navigationBar()->setTintColor(ui::Color::white());
    }
}

// The places

void TransferOrderForm::openPickUpPicker() {
    openPicker(direction().terminalIsPickUp);
}

void TransferOrderForm::openDestinationPicker() {
    openPicker(!direction().terminalIsPickUp);
}

void TransferOrderForm::openPicker(bool terminal) {
    auto navigation = navigationController();
    if (!navigation) {
        return;
    }
    if (terminal) {
        auto picker = places::PlaneAddressController::create();
        picker->delegate = sharedAs<TransferOrderForm>();
        picker->searchType = directions_.airports;
        picker->ct_ID = chooiceCityID;
        navigation->push(picker, true);
        return;
    }
    auto picker = places::NowAddressViewController::create();
    picker->delegate = sharedAs<TransferOrderForm>();
    picker->ismark = false;
    picker->chooiceCityName = cityAddressName;
    navigation->push(picker, true);
}

void TransferOrderForm::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool,
    const std::optional<std::string>& city, bool) {
    takePlace(false, place, lat, lng, city);
}

void TransferOrderForm::reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
    const std::string& name, const std::string& lat, const std::string& lng,
    const std::string& tsId, const std::string& city) {
    if (takePlace(true, name, lat, lng, city)) {
        terminalChosen(tsId);
    }
}

void TransferOrderForm::terminalChosen(const std::string&) {}

bool TransferOrderForm::takePlace(bool terminal, const std::string& name, const std::string& lat,
                                  const std::string& lng, const std::optional<std::string>& city) {
    // A refused place changes nothing, so the estimate in force still holds.
    if (city != cityAddressName) {
        alert(kOtherCity);
        return false;
    }
    bool pickUp = terminal == direction().terminalIsPickUp;
    (pickUp ? TS_STATIONLAT : mdLat) = lat;
    (pickUp ? TS_STATIONLONG : mdlng) = lng;
    (pickUp ? panel()->pickUpLabel() : panel()->destinationLabel())->setText(name);
    estimate()->measure();
    return true;
}

std::optional<mapkit::DrivingRoutePlan> TransferOrderForm::routeEnds() const {
    return routeBetween(TS_STATIONLAT, TS_STATIONLONG, mdLat, mdlng);
}

// Going on

bool TransferOrderForm::approverChosen() {
    if (user().needsApproval && panel()->approverPhoneLabel()->text().empty()) {
        toast("请输入审批人");
        return false;
    }
    return true;
}

bool TransferOrderForm::placesChosen() {
    if (TS_STATIONLAT.empty() || TS_STATIONLONG.empty()) {
        toast(direction().pickUpPrompt);
        return false;
    }
    if (mdLat.empty() || mdlng.empty()) {
        toast(direction().destinationPrompt);
        return false;
    }
    return true;
}

bool TransferOrderForm::estimatePresent() {
    if (!estimate()->isPresent()) {
        toast(traits().noEstimate);
        return false;
    }
    return true;
}

OrderFields TransferOrderForm::transferFields() {
    OrderFields fields = orderFields();
    fields.cityId = chooiceCityID;
    fields.pickUpLatitude = TS_STATIONLAT;
    fields.pickUpLongitude = TS_STATIONLONG;
    return fields;
}

}  // namespace booking_enterprise
