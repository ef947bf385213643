#pragma once

#include "testing/AppDriver.h"

namespace bench {

// Logs in as 张伟, the enterprise customer of the demo data, through the login screen's fields,
// and waits for the enterprise home. False when a step could not be taken.
bool logInAsEnterpriseCustomer(uitest::AppDriver& driver);

}  // namespace bench
