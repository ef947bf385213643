#include "booking_enterprise/RootViewController.h"

#include "common/Common.h"
#include "foundation/UserDefaults.h"

namespace booking_enterprise {

void RootViewController::viewWillAppear(bool animated) {
    HomeScreenController::viewWillAppear(animated);
    common::Common::lgoutGetLoad(loginRecordId());
}

std::optional<std::string> RootViewController::loginRecordId() const {
    return foundation::UserDefaults::standard().text("LR_ID");
}

}  // namespace booking_enterprise
