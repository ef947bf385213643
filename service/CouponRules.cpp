/*
 * Decides whether a coupon's kind restricts the order's booked weekday or its service type.
 * refusal takes the first couponRules row with the coupon's PV_ID. It tests each of the row's two
 * lists only when it is an array, and builds the message from the coupon's PV_INSTRUCTIONS when
 * either test fails.
 */
#include "service/CouponRules.h"

#include <algorithm>
#include <ctime>

#include "service/LocalTime.h"
#include "service/OrderRow.h"
#include "service/RecordTable.h"

namespace service {

namespace {

// The day of the week of the order's booked time, 0 for Sunday; none when it cannot be read.
std::optional<int> bookedWeekday(const nlohmann::json& order) {
    auto booked = LocalTime::parse(OrderRow::text(order, "O_BOOKEDTIME"));
    if (!booked) {
        return std::nullopt;
    }
    std::tm parts{};
    // localtime_r splits the time into local calendar parts, so the weekday follows the process's
    // time zone.
    localtime_r(&*booked, &parts);
    return parts.tm_wday;
}

bool listed(const nlohmann::json& list, const nlohmann::json& value) {
    // Matching is by JSON equality: the weekday is compared as a number and the service type as
    // text, so a "6" string in weekdays never matches day 6.
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const nlohmann::json* CouponRules::rulesOf(const nlohmann::json& coupon) const {
    nlohmann::json kind = RecordTable::valueOr(coupon, "PV_ID", nullptr);
    // The first row with the kind wins; later rows with the same PV_ID are ignored.
    for (const auto& row : rows_) {
        if (RecordTable::valueOr(row, "PV_ID", nullptr) == kind) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<std::string> CouponRules::refusal(const nlohmann::json& coupon,
                                                const nlohmann::json& order) const {
    const nlohmann::json* rules = rulesOf(coupon);
    if (rules == nullptr) {
        return std::nullopt;
    }
    nlohmann::json weekdays = RecordTable::valueOr(*rules, "weekdays", nullptr);
    nlohmann::json serviceTypes = RecordTable::valueOr(*rules, "serviceTypes", nullptr);
    bool refused = false;
    if (weekdays.is_array()) {
        auto day = bookedWeekday(order);
        // An unreadable booked time is refused whenever weekdays is an array, and an empty array
        // refuses every order.
        refused = !day || !listed(weekdays, *day);
    }
    if (serviceTypes.is_array()) {
        // Once refused by the weekday test, the service type is not checked.
        refused = refused || !listed(serviceTypes, OrderRow::text(order, "O_SERVICETYPE"));
    }
    if (!refused) {
        return std::nullopt;
    }
    return "该优惠券限" + RecordTable::textOf(RecordTable::valueOr(coupon, "PV_INSTRUCTIONS", "")) +
           "使用";
}

}  // namespace service
