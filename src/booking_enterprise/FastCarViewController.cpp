/*
 * Sets up the on-call form: its title, the on-call service codes and fee columns, with the time
 * panel not closed first. Everything else comes from the located pick-up form.
 */
#include "booking_enterprise/FastCarViewController.h"

namespace booking_enterprise {

std::shared_ptr<FastCarViewController> FastCarViewController::create() {
    return make<FastCarViewController>();
}

FastCarViewController::FastCarViewController()
    : LocatedPickUpForm({.title = "随叫随到",
                         .codes = booking::ServiceCodes::onCall(),
                         .feeColumns = booking::FeeColumns::onCallColumns(),
                         .closesTimePanelFirst = false}) {}

}  // namespace booking_enterprise
