/*
 * Reloads the enterprise customer's billing-rule page each time the screen appears.
 */
#include "fees/BillingViewController.h"

#include <nlohmann/json.hpp>

#include "app/Session.h"
#include "foundation/Text.h"

namespace fees {

void BillingViewController::viewWillAppear(bool animated) {
    BillingRulePage::viewWillAppear(animated);
    showPage(customerId());
}

std::string BillingViewController::customerId() {
    auto user = app::Session::enterpriseUser();
    // Both the user and its C_ID must be present; otherwise the page is requested with an empty
    // id.
    return user && user->C_ID ? foundation::Text::describe(nlohmann::json(*user->C_ID))
                              : std::string();
}

}  // namespace fees
