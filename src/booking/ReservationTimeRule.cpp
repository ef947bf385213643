/*
 * Holds the preset time and the last accepted pick. `pick` filters by the daily window, and
 * `confirmable` compares the kept time with the preset.
 */
#include "booking/ReservationTimeRule.h"

#include "booking/ReservationTime.h"
#include "common/Common.h"

namespace booking {

// `nowTime_` is declared first, so it is already set when `dateTime_` copies it.
ReservationTimeRule::ReservationTimeRule(foundation::Date now)
    : nowTime_(ReservationTime::defaultTime(now)), dateTime_(nowTime_) {}

bool ReservationTimeRule::pick(const std::string& time) {
    // A refused pick leaves the previously kept time unchanged.
    if (!ReservationTime::isInWindow(time)) {
        return false;
    }
    dateTime_ = time;
    return true;
}

bool ReservationTimeRule::confirmable() const {
    return common::Common::compareOneDay_withAnotherDay(dateTime_, nowTime_) >= 0;
}

}  // namespace booking
