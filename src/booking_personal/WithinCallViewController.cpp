/*
 * Builds the on-call form with its title, on-call codes and fee columns; the booking time and the
 * personal traits keep their defaults.
 */
#include "booking_personal/WithinCallViewController.h"

namespace booking_personal {

std::shared_ptr<WithinCallViewController> WithinCallViewController::create() {
    return make<WithinCallViewController>();
}

WithinCallViewController::WithinCallViewController()
    : PersonalOrderForm(familyTraits("随叫随到", booking::ServiceCodes::personalOnCall(),
                                     booking::FeeColumns::onCallColumns())) {}

}  // namespace booking_personal
