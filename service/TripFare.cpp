/*
 * Computes a finished trip's fare from an estimated drive and the level's billing rule.
 * drivenMetres scales the straight line between pick-up and destination by kRoadFactor, and settle
 * derives the minutes from an average speed. ruleOf reads the level's prices from "vehicleLevels",
 * or falls back to a fixed rule. settle then clears every fee field and writes the base, mileage
 * and time fees in cents, with their sum as the total.
 */
#include "service/TripFare.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "service/Dispatcher.h"
#include "service/Money.h"
#include "service/OrderFields.h"
#include "service/OrderRow.h"
#include "service/RequestParams.h"

namespace service {

namespace {

// Roads are longer than the straight line; city traffic averages about 25 km/h.
constexpr double kRoadFactor = 1.3;
// About 416.7 metres a minute, so a 13000-metre trip rounds to 31 minutes.
constexpr double kMetresPerMinute = 25000.0 / 60;
// Used when any coordinate is unknown: 8000 metres gives 19 minutes, inside the fallback rule's
// included 10 kilometres and 30 minutes, so only the base price is charged.
constexpr double kShortTripMetres = 8000;
constexpr long long kMetresPerKilometre = 1000;

// The rule of a level that the demo data do not know: that of the economy level.
const nlohmann::json kFallbackRule = {
    {"base", 1200}, {"perKilometre", 240}, {"perMinute", 50}, {"kilometres", 10}, {"minutes", 30}};

// Nothing for empty text, trailing characters such as "12abc", or an infinite or NaN value; the
// whole text must be the number.
std::optional<double> numberOf(const nlohmann::json& row, const char* key) {
    std::string text = OrderRow::text(row, key);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Unknown when any of the four coordinates is missing or not a number, in which case the
// short-trip distance stands in.
double drivenMetres(const nlohmann::json& order) {
    auto fromLat = numberOf(order, "O_BOOKINGLAT");
    auto fromLng = numberOf(order, "O_BOOKINGLONG");
    auto toLat = numberOf(order, "O_ORDERLAT");
    auto toLng = numberOf(order, "O_ORDERLONG");
    if (!fromLat || !fromLng || !toLat || !toLng) {
        return kShortTripMetres;
    }
    return kRoadFactor * Dispatcher::metresBetween(*fromLat, *fromLng, *toLat, *toLng);
}

// Rounds half up to tenths of a kilometre: 12345 metres gives tenths 123, "12.3"; 12350 gives 124,
// "12.4".
std::string oneDecimal(long long metres) {
    long long tenths = (metres + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

void TripFare::settle(nlohmann::json& order) {
    nlohmann::json rule = ruleOf(order);
    auto metres = static_cast<long long>(std::llround(drivenMetres(order)));
    // At least one minute, so a zero-length trip still bills a minute.
    auto minutes = std::max(1LL, std::llround(static_cast<double>(metres) / kMetresPerMinute));
    // Only the part beyond the included distance is charged: 13000 metres against 10 included
    // kilometres leaves 3000.
    long long extraMetres =
        std::max(0LL, metres - rule["kilometres"].get<long long>() * kMetresPerKilometre);
    long long extraMinutes = std::max(0LL, minutes - rule["minutes"].get<long long>());

    // Every fee field starts at zero, so fees this code does not compute never keep an earlier
    // value.
    for (const char* key : OrderFields::feeKeys()) {
        order[key] = Money::text(0);
    }
    long long base = rule["base"].get<long long>();
    long long mileage =
        Money::prorate(rule["perKilometre"].get<long long>(), extraMetres, kMetresPerKilometre);
    // 31 minutes against 30 included at 50 cents a minute charges 50.
    long long time = rule["perMinute"].get<long long>() * extraMinutes;
    order["O_BASEFEE"] = Money::text(base);
    order["O_MILEAGEFEE"] = Money::text(mileage);
    order["O_TIMEFEE"] = Money::text(time);
    // The total is the exact sum of the three items, all in whole cents.
    order["O_AMOUNT"] = Money::text(base + mileage + time);
    order[OrderRow::kFareBeforeCoupon] = order["O_AMOUNT"];
    order["O_MILEAGE"] = oneDecimal(metres) + "公里";
    order["O_LENGTH"] = std::to_string(minutes) + "分钟";
    // The same values without units, beside the display forms above that end in 公里 and 分钟.
    order["O_ORDERMILEAGE"] = oneDecimal(metres);
    order["O_ORDERLENGTH"] = std::to_string(minutes);
    order["O_BILLINGMODELS"] = "1";
    order["O_BILLINGMODELSNAME"] = "按里程计费";
}

nlohmann::json TripFare::ruleOf(const nlohmann::json& order) {
    // The level id may be a number or numeric text; text that is not an integer becomes null.
    nlohmann::json levelId = RecordTable::valueOr(order, "VL_ID", nullptr);
    if (levelId.is_string()) {
        auto id = RequestParams::parseInteger(levelId.get<std::string>());
        levelId = id ? nlohmann::json(*id) : nlohmann::json();
    }
    const nlohmann::json* level = state_.table("vehicleLevels").find("VL_ID", levelId);
    if (level == nullptr) {
        return kFallbackRule;
    }
    // Any price that Money cannot read, or included amounts that are not integers, make the whole
    // rule fall back rather than mixing the level's values with defaults.
    auto base = Money::ofValue(RecordTable::valueOr(*level, "CRD_BASEPRICE", nullptr));
    auto perKilometre = Money::ofValue(RecordTable::valueOr(*level, "CR_MILEAGEPRICE", nullptr));
    auto perMinute = Money::ofValue(RecordTable::valueOr(*level, "CR_TIMEPRICE", nullptr));
    nlohmann::json kilometres = RecordTable::valueOr(*level, "baseKilometres", nullptr);
    nlohmann::json minutes = RecordTable::valueOr(*level, "baseMinutes", nullptr);
    if (!base || !perKilometre || !perMinute || !kilometres.is_number_integer() ||
        !minutes.is_number_integer()) {
        return kFallbackRule;
    }
    return {{"base", *base},
            {"perKilometre", *perKilometre},
            {"perMinute", *perMinute},
            {"kilometres", kilometres},
            {"minutes", minutes}};
}

}  // namespace service
