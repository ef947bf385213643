#pragma once

#include <memory>
#include <optional>
#include <string>

#include "models/BrsnuessModel.h"
#include "models/User.h"
#include "models/UserModel.h"

namespace app {

// The two editions of the application, each with its own login and its own user.
enum class Edition { Enterprise, Personal };

// The logged-in session as the screens read it: the user of each edition and the id of its
// login record, which the session guard and the sign-outs send. Each answers nothing while the
// application is not running or nobody of that edition has logged in. The application delegate
// still holds the session; this is the one way screens reach it.
class Session {
  public:
    Session() = delete;

    static std::shared_ptr<models::User> enterpriseUser();
    static std::shared_ptr<models::BrsnuessModel> enterpriseBusiness();
    static std::shared_ptr<models::UserModel> personalUser();

    // The enterprise edition keeps its record id in the user defaults ("LR_ID"), stored at
    // login; the personal edition has it in its user ("lrId").
    static std::optional<std::string> loginRecordId(Edition edition);
};

}  // namespace app
