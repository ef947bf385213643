#pragma once

#include <string>

#include "account/LoginForm.h"

namespace account {

// What the device remembers of one edition's login between runs, under that edition's user-default
// keys: whether "记住密码" was ticked, the account as typed and, only while the box is ticked, the
// password. Every appearance of the login screen restores a form from it; every successful login
// stores the form into it.
class RememberedLogin {
  public:
    static RememberedLogin enterprise() { return {"state", "mobile", "password"}; }
    static RememberedLogin personal() { return {"statepu", "mobilepu", "passwordpu"}; }

    // Fills the account field when an account is stored, sets the box to the stored flag, and puts
    // the stored password in when the box is ticked or empties the field when it is not.
    void restore(LoginForm& form) const;
    // Stores the flag, then the account, then the password when the box is ticked. An unticked box
    // removes a password stored earlier: a password the person asked not to keep is not kept.
    void store(const LoginForm& form) const;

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
