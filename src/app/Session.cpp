/*
 * Reads the session from the shared application delegate; each user getter answers nullptr when no
 * AppDelegate is running.
 */
#include "app/Session.h"

#include "app/AppDelegate.h"
#include "foundation/UserDefaults.h"

namespace app {

std::shared_ptr<models::User> Session::enterpriseUser() {
    auto delegate = AppDelegate::shared();
    return delegate ? delegate->user : nullptr;
}

std::shared_ptr<models::BrsnuessModel> Session::enterpriseBusiness() {
    auto delegate = AppDelegate::shared();
    return delegate ? delegate->brnussModel : nullptr;
}

std::shared_ptr<models::UserModel> Session::personalUser() {
    auto delegate = AppDelegate::shared();
    return delegate ? delegate->userPersonModel : nullptr;
}

std::optional<std::string> Session::loginRecordId(Edition edition) {
    if (edition == Edition::Enterprise) {
        // Read from user defaults, not from the enterprise user, so it answers whatever was last
        // stored there, with or without a user.
        return foundation::UserDefaults::standard().text("LR_ID");
    }
    auto user = personalUser();
    return user ? user->lrId : std::nullopt;
}

}  // namespace app
