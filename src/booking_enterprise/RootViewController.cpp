#include "booking_enterprise/RootViewController.h"

#include "app/Session.h"
#include "common/Common.h"

namespace booking_enterprise {

void RootViewController::viewWillAppear(bool animated) {
    HomeScreenController::viewWillAppear(animated);
    common::Common::lgoutGetLoad(loginRecordId());
}

std::optional<std::string> RootViewController::loginRecordId() const {
    return app::Session::loginRecordId(app::Edition::Enterprise);
}

}  // namespace booking_enterprise
