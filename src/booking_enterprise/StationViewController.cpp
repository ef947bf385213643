#include "booking_enterprise/StationViewController.h"

#include "booking_enterprise/OrderDictionary.h"

namespace booking_enterprise {

std::shared_ptr<StationViewController> StationViewController::create() {
    return make<StationViewController>();
}

StationViewController::StationViewController()
    : TransferOrderForm({.title = "接送站",
                         .codes = booking::ServiceCodes::station(false),
                         .feeColumns = booking::FeePanel::hourlyColumns(),
                         .levelsBusy = true,
                         .businessIdPlace = booking::BusinessIdPlace::AfterDistance,
                         .guardsAtLoad = false,
                         .guardsAtHandOver = true,
                         .openOrderBusy = true},
                        {.segments = {Direction{"接站", "请选择站点", "请选择目的地",
                                                booking::ServiceCodes::station(false), true},
                                      Direction{"送站", "请选择上车地址", "请选择站点",
                                                booking::ServiceCodes::station(true), false}},
                         .airports = false}) {}

void StationViewController::viewDidLoad() {
    TransferOrderForm::viewDidLoad();
    // Choosing an approver checks the session first; choosing the rider does not.
    panel()->approverRow()->onTap(whileAlive([this] {
        runSessionGuard();
        openPersonChooser(false);
    }));
}

bool StationViewController::formChecksPass() {
    closeTimePanel();
    return approverChosen() && placesChosen() && estimatePresent();
}

net::Parameters StationViewController::orderDictionary() {
    return OrderDictionary::common(transferFields());
}

}  // namespace booking_enterprise
