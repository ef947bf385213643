#pragma once

#include "testing/AppDriver.h"

namespace bench {

// Logs in as 张伟, the enterprise customer of the demo data, through the login screen's fields,
// and waits for the enterprise home. False when a step could not be taken.
bool logInAsEnterpriseCustomer(uitest::AppDriver& driver);
// Logs in as 陈静, the personal customer of the demo data, and waits for the personal home.
bool logInAsPersonalCustomer(uitest::AppDriver& driver);

// The process's peak resident size so far, in megabytes.
double peakResidentMegabytes();

}  // namespace bench
