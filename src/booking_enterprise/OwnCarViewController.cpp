/*
 * Sets up the vehicle chooser on top of `FleetChooserController`, covering the window while the
 * list loads and running the session guard before going back. Each row shows the plates, a
 * description and the work status. Choosing a vehicle keeps its level and vehicle ids, and "下一步"
 * hands them to a new driver chooser.
 */
#include "booking_enterprise/OwnCarViewController.h"

#include "booking_enterprise/SelectDriverViewController.h"
#include "foundation/Text.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

std::shared_ptr<OwnCarViewController> OwnCarViewController::create() {
    return make<OwnCarViewController>();
}

OwnCarViewController::OwnCarViewController()
    : FleetChooserController({.title = "选择车辆",
                              .path = kVehiclesPath,
                              .busy = requests::ServiceCall::Busy::Window,
                              .offlineMessage = "请选择空闲的车辆",
                              .emptyMessage = "当前无可选车辆，请联系管理员！",
                              .guardsGoingBack = true}) {}

// Joins level name, colour and seats with two spaces each. For example, "舒适型", "黑色" and "5" give
// "舒适型  黑色  5座"; with no seats the text ends in the two spaces and gets no "座".
std::string OwnCarViewController::describeVehicle(const models::OwnDataModel& vehicle) {
    std::string seats = vehicle.V_CAPACITY.value_or("");
    std::string text =
        vehicle.VL_NAME.value_or("") + "  " + vehicle.V_COLOR.value_or("") + "  " + seats;
    return seats.empty() ? text : text + "座";
}

void OwnCarViewController::fillCell(OwrViewCell& cell, const models::OwnDataModel& vehicle) const {
    cell.carPlateNumber->setText(vehicle.V_PLATES.value_or(""));
    cell.carMassage->setText(describeVehicle(vehicle));
    cell.carType->setText(vehicle.D_WORKSTATUS.value_or(""));
}

bool OwnCarViewController::takeChosen(const models::OwnDataModel& vehicle) {
    // Both ids are needed. If either is missing, both stored ids are cleared and false is
    // returned, so "下一步" treats it as no choice at all.
    if (!vehicle.VL_ID || !vehicle.V_ID) {
        VL_ID.clear();
        V_ID.clear();
        return false;
    }
    // Each id goes through `Json` and `describe`, so a numeric id becomes its text form.
    VL_ID = foundation::Text::describe(net::Json(*vehicle.VL_ID));
    V_ID = foundation::Text::describe(net::Json(*vehicle.V_ID));
    return true;
}

void OwnCarViewController::openNext() {
    auto chooser = SelectDriverViewController::create();
    chooser->VL_ID = VL_ID;
    chooser->V_ID = V_ID;
    // `handTo` passes the ids kept here, together with this screen's values, to the driver chooser
    // before it is shown.
    handTo(*chooser);
    // Without a navigation controller, nothing is pushed and the chooser is dropped.
    if (auto navigation = navigationController()) {
        navigation->push(chooser, true);
    }
}

}  // namespace booking_enterprise
