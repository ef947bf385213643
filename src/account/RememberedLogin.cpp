#include "account/RememberedLogin.h"

#include "foundation/UserDefaults.h"

namespace account {

void RememberedLogin::restore(LoginPanel& panel) const {
    auto& defaults = foundation::UserDefaults::standard();
    bool remembered = defaults.boolean(stateKey_);
    if (auto mobile = defaults.text(mobileKey_)) {
        panel.accountField()->setText(*mobile);
    }
    panel.setRemembered(remembered);
    if (!remembered) {
        panel.passwordField()->setText("");
    } else if (auto password = defaults.text(passwordKey_)) {
        panel.passwordField()->setText(*password);
    }
}

void RememberedLogin::store(const LoginPanel& panel) const {
    auto& defaults = foundation::UserDefaults::standard();
    defaults.setBoolean(stateKey_, panel.isRemembered());
    defaults.synchronize();
    defaults.setText(mobileKey_, panel.accountField()->text());
    if (panel.isRemembered()) {
        defaults.setText(passwordKey_, panel.passwordField()->text());
    } else {
        defaults.remove(passwordKey_);
    }
    defaults.synchronize();
}

}  // namespace account
