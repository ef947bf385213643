#pragma once

#include "booking/TripEstimate.h"

namespace booking_enterprise {

// Where "B_ID" stands among the estimate's keys. The forms have always built the request in
// their own order; the order carries no meaning but keeps the forms' requests comparable.
using BusinessIdPlace = booking::TripEstimate::OwnKey::Place;

// What tells one enterprise order form from another beyond what every order form has: where
// the estimate puts the company, and when the session guard runs on its own.
struct EnterpriseFormTraits {
    BusinessIdPlace businessIdPlace = BusinessIdPlace::AfterCity;
    // As the form loads, and as it hands the order over. A form may also run the guard at
    // moments of its own (`runSessionGuard`).
    bool guardsAtLoad = true;
    bool guardsAtHandOver = false;
    // As the button that goes on is tapped, before the checks or once they passed.
    bool guardsBeforeChecks = false;
    bool guardsAfterChecks = false;
    // As a row opens its chooser: the rider, the approver or a place.
    bool guardsBeforeChoosers = false;
};

}  // namespace booking_enterprise
