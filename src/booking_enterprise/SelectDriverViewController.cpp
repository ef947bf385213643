/*
 * Runs the driver step of an own-fleet order. `fillCell` shows a driver's name, mobile number and
 * state. `takeChosen` stores the driver's id and reports whether there was one. `openNext` builds
 * the order form with that driver, the vehicle's level and id and this screen's position, then
 * pushes it.
 */
#include "booking_enterprise/SelectDriverViewController.h"

#include "booking_enterprise/OwnOrderViewController.h"
#include "foundation/Text.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

std::shared_ptr<SelectDriverViewController> SelectDriverViewController::create() {
    return make<SelectDriverViewController>();
}

SelectDriverViewController::SelectDriverViewController()
    : FleetChooserController({.title = "选择司机",
                              .path = kDriversPath,
                              .busy = requests::ServiceCall::Busy::OnView,
                              .offlineMessage = "请选择空闲的司机",
                              .emptyMessage = "当前无可选司机，请联系管理员！",
                              .guardsGoingBack = false}) {}

void SelectDriverViewController::fillCell(OwrViewCell& cell,
                                          const models::DriverModel& driver) const {
    // Absent fields show as empty text.
    cell.carPlateNumber->setText(driver.D_NAME.value_or(""));
    cell.carMassage->setText(driver.D_MOBILE.value_or(""));
    cell.carType->setText(driver.D_WORKSTATUS.value_or(""));
}

bool SelectDriverViewController::takeChosen(const models::DriverModel& driver) {
    // The id is written out through `Json` as text. A driver without `D_ID` leaves it empty, and
    // `takeChosen` returns false.
    D_ID = driver.D_ID ? foundation::Text::describe(net::Json(*driver.D_ID)) : std::string();
    return !D_ID.empty();
}

void SelectDriverViewController::openNext() {
    auto form = OwnOrderViewController::create();
    form->D_ID = D_ID;
    form->VL_ID = VL_ID;
    form->V_ID = V_ID;
    // The position this chooser was handed passes on unchanged.
    handTo(*form);
    // Without a navigation controller the form is built but never shown.
    if (auto navigation = navigationController()) {
        navigation->push(form, true);
    }
}

}  // namespace booking_enterprise
