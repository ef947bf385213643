#include "booking_personal/MainRootController.h"

#include "app/AppDelegate.h"

namespace booking_personal {

std::optional<std::string> MainRootController::loginRecordId() const {
    auto delegate = app::AppDelegate::shared();
    return delegate && delegate->userPersonModel ? delegate->userPersonModel->lrId : std::nullopt;
}

}  // namespace booking_personal
