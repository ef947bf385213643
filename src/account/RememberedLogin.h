#pragma once

#include <string>

#include "account/LoginForm.h"
#include "foundation/UserDefaults.h"

namespace account {

// What the device remembers of one edition's login between runs, under that edition's user-default
// keys: whether "记住密码" was ticked, the account as typed and, only while the box is ticked, the
// password. Every appearance of the login screen restores a form from it; every successful login
// stores the form into it. The values are written together, so that a crash or a full disk never
// pairs one account with another's password.
class RememberedLogin {
  public:
    static RememberedLogin enterprise() { return {"state", "mobile", "password"}; }
    static RememberedLogin personal() { return {"statepu", "mobilepu", "passwordpu"}; }

    // Fills the account field when an account is stored, sets the box to the stored flag, and puts
    // the stored password in when the box is ticked or empties the field when it is not.
    void restore(LoginForm& form) const;
    // Stores the flag, the account and, when the box is ticked, the password, with the login's
    // other `changes`, all in one write. An unticked box removes a password stored earlier: a
    // password the person asked not to keep is not kept. Answers whether it is written; when it
    // is not, it still holds for the run, and the file keeps the earlier login whole.
    bool store(const LoginForm& form, foundation::UserDefaults::Changes changes = {}) const;
    // Unticks the box and forgets the password, in one write; the account stays. Answers whether
    // it is written.
    bool forgetPassword() const;

  private:
    RememberedLogin(std::string stateKey, std::string mobileKey, std::string passwordKey)
        : stateKey_(std::move(stateKey)),
          mobileKey_(std::move(mobileKey)),
          passwordKey_(std::move(passwordKey)) {}

    std::string stateKey_;
    std::string mobileKey_;
    std::string passwordKey_;
};

}  // namespace account
