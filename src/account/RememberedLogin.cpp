/*
 * Reads and writes one edition's remembered login in the standard user defaults under the three
 * keys it was built with; store and forgetPassword gather their changes into one Changes set and
 * apply it once, so the keys change together or not at all.
 */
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
    // An unticked box empties the password field without reading the password key, so a password
    // still stored from earlier never reaches the screen.
    if (!remembered) {
        form.passwordField()->setText("");
    } else if (auto password = defaults.text(passwordKey_)) {
        form.passwordField()->setText(*password);
    }
}

bool RememberedLogin::store(const LoginForm& form,
                            foundation::UserDefaults::Changes changes) const {
    changes.setBoolean(stateKey_, form.isRemembered());
    changes.setText(mobileKey_, form.accountField()->text());
    if (form.isRemembered()) {
        changes.setText(passwordKey_, form.passwordField()->text());
    } else {
        changes.remove(passwordKey_);
    }
    return foundation::UserDefaults::standard().apply(changes);
}

bool RememberedLogin::forgetPassword() const {
    return foundation::UserDefaults::standard().apply(
        foundation::UserDefaults::Changes().setBoolean(stateKey_, false).remove(passwordKey_));
}

}  // namespace account
