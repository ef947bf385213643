#include "booking_enterprise/OneHourController.h"

#include "booking_enterprise/OrderDictionary.h"
#include "common/Common.h"
#include "places/NowAddressViewController.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

std::shared_ptr<OneHourController> OneHourController::create() {
    return make<OneHourController>();
}

OneHourController::OneHourController()
    : EnterpriseOrderForm({.title = "1小时30公里",
                           .codes = booking::ServiceCodes::oneHour(),
                           .feeColumns = booking::FeePanel::withEmptyReturnColumns(),
                           .levelsBusy = true,
                           .levelsFailureTitle = "系统错误",
                           .levelsFailureButton = "确定"},
                          {.guardsAtLoad = false, .guardsAtHandOver = true}) {}

void OneHourController::viewDidLoad() {
    EnterpriseOrderForm::viewDidLoad();
    city_ = booking::ChosenCity(user().cityName, user().cityId);
    city_.installButton(
        *this, [this] { openCityChooser(sharedAs<OneHourController>(), kCityServiceType); });
    panel()->pickUpLabel()->setText(kNoPickUp);
    wireRows();
}

void OneHourController::wireRows() {
    // Every row that opens a chooser first checks that the session still holds.
    panel()->riderRow()->onTap([this] {
        runSessionGuard();
        openPersonChooser(true);
    });
    panel()->approverRow()->onTap([this] {
        runSessionGuard();
        openPersonChooser(false);
    });
    panel()->pickUpRow()->onTap([this] { openAddressPicker(true); });
    panel()->destinationRow()->onTap([this] { openAddressPicker(false); });
}

std::string OneHourController::defaultTime() const {
    return common::Common::postOneHourTime();
}

void OneHourController::openAddressPicker(bool pickUp) {
    runSessionGuard();
    auto picker = places::NowAddressViewController::create();
    picker->ismark = pickUp;
    picker->chooiceCityName = city_.name();
    picker->delegate = sharedAs<OneHourController>();
    if (auto navigation = navigationController()) {
        navigation->push(picker, true);
    }
}

void OneHourController::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool addType,
    const std::optional<std::string>& city, bool) {
    if (!city_.holds(city)) {
        alert(addType ? "请选择同一城市的地点！" : "请选择同一城市的地址");
        return;
    }
    if (addType) {
        showPickUp(place, lat, lng);
    } else {
        showDestination(place, lat, lng);
    }
    // Either end prices the order: a new pick-up is measured as a new destination is.
    estimate()->measure();
}

void OneHourController::reloadCityName_AndCityId(const std::string& cityName,
                                                 const std::optional<double>& cityId) {
    city_.choose(*this, cityName, cityId);
    panel()->pickUpLabel()->setText(kNoPickUp);
    panel()->destinationLabel()->setText(booking::OrderFormPanel::kNoDestination);
    // The estimate was for places of the other city.
    estimate()->invalidate();
}

std::optional<mapkit::DrivingRoutePlan> OneHourController::routeEnds() const {
    if (panel()->pickUpLabel()->text() == kNoPickUp ||
        panel()->destinationLabel()->text() == booking::OrderFormPanel::kNoDestination) {
        return std::nullopt;
    }
    return EnterpriseOrderForm::routeEnds();
}

bool OneHourController::formChecksPass() {
    runSessionGuard();
    closeTimePanel();
    return EnterpriseOrderForm::formChecksPass();
}

std::vector<booking::FormCheck> OneHourController::formChecks() {
    using Notice = booking::FormCheck::Notice;
    return {approverCheck(Notice::Toast),
            {[this] { return yuyuelng.empty() || panel()->pickUpLabel()->text() == kNoPickUp; },
             kNoPickUp, Notice::Toast},
            {[this] {
                 return panel()->destinationLabel()->text() ==
                        booking::OrderFormPanel::kNoDestination;
             },
             "请选择目的地", Notice::Toast},
            estimateCheck()};
}

net::Parameters OneHourController::orderDictionary() {
    auto fields = orderFields();
    fields.trip.cityId = city_.id();
    return OrderDictionary::common(fields);
}

std::string OneHourController::estimateCityId() const {
    return city_.id();
}

}  // namespace booking_enterprise
