/*
 * Reads the logged-in enterprise user from the session into plain order values. With no session
 * user, every value keeps its default: a null customer id, empty texts and no approval.
 */
#include "booking_enterprise/OrderUser.h"

#include "app/Session.h"

namespace booking_enterprise {

OrderUser OrderUser::current() {
    OrderUser values;
    auto user = app::Session::enterpriseUser();
    if (!user) {
        return values;
    }
    if (user->C_ID) {
        // The id is stored as a 64-bit integer, so a fractional part in the session's value is
        // dropped.
        values.customerId = static_cast<std::int64_t>(*user->C_ID);
    }
    values.businessId = user->B_ID.value_or("");
    values.cityId = user->CT_ID.value_or("");
    values.cityName = user->CT_NAME.value_or("");
    values.name = user->C_NAME.value_or("");
    values.mobile = user->C_MOBILE.value_or("");
    // An absent flag counts as false, and so does any value other than 1 after the cast to int;
    // for example, 2 gives false.
    values.needsApproval =
        user->C_WHETHERAPPROVAL && static_cast<int>(*user->C_WHETHERAPPROVAL) == 1;
    return values;
}

void OrderUser::addCustomerId(net::Parameters& parameters, const char* key) const {
    // A null id is left out, so the key is never sent empty.
    if (!customerId.is_null()) {
        parameters[key] = customerId;
    }
}

}  // namespace booking_enterprise
