#pragma once

#include <string>

#include "net/ZOTAHttp.h"

namespace booking_enterprise {

// The logged-in enterprise user as the order requests send it. An absent value is empty text
// (and an absent customer id a null the requests leave out), never "(null)".
struct OrderUser {
    net::Json customerId;    // `C_ID`, a number
    std::string businessId;  // `B_ID`
    std::string cityId;      // `CT_ID`
    std::string cityName;    // `CT_NAME`
    std::string name;        // `C_NAME`
    std::string mobile;      // `C_MOBILE`
    // `C_WHETHERAPPROVAL` is 1: every order names an approver.
    bool needsApproval = false;

    static OrderUser current();

    // Puts the customer id under `key` when there is one.
    void addCustomerId(net::Parameters& parameters, const char* key) const;
};

}  // namespace booking_enterprise
