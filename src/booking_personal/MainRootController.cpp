#include "booking_personal/MainRootController.h"

#include "app/Session.h"

namespace booking_personal {

std::optional<std::string> MainRootController::loginRecordId() const {
    return app::Session::loginRecordId(app::Edition::Personal);
}

}  // namespace booking_personal
