#include "account/RememberedLogin.h"

#include "foundation/UserDefaults.h"

namespace account {

void RememberedLogin::restore(LoginForm& form) const {
    auto& defaults = foundation::UserDefaults::standard();
    bool remembered = defaults.boolean(stateKey_);
    if (auto mobile = defaults.text(mobileKey_)) {
        form.accountField()->setText(*mobile);
    }
    form.setRemembered(remembered);
    if (!remembered) {
        form.passwordField()->setText("");
    } else if (auto password = defaults.text(passwordKey_)) {
        form.passwordField()->setText(*password);
    }
}

void RememberedLogin::store(const LoginForm& form) const {
    auto& defaults = foundation::UserDefaults::standard();
    defaults.setBoolean(stateKey_, form.isRemembered());
    defaults.synchronize();
    defaults.setText(mobileKey_, form.accountField()->text());
    if (form.isRemembered()) {
        defaults.setText(passwordKey_, form.passwordField()->text());
    } else {
        defaults.remove(passwordKey_);
    }
    defaults.synchronize();
}

}  // namespace account
