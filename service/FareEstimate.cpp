/*
 * Reads a level row's money texts into cents once, at construction, then prices any number of
 * routes from those figures. The package type replaces the row's base minutes and kilometres with
 * 60 and 30. All arithmetic stays in whole cents until Money::text renders each figure.
 */
#include "service/FareEstimate.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "service/Money.h"

namespace service {

namespace {

constexpr long long kPackageMinutes = 60;
constexpr long long kPackageKilometres = 30;
constexpr long long kSecondsPerMinute = 60;
constexpr long long kMinutesPerHour = 60;
constexpr long long kMetresPerKilometre = 1000;

// A missing key, a non-text value or unparsable money throws rather than pricing as zero.
long long centsOf(const nlohmann::json& rule, const char* key) {
    auto value = rule.contains(key) && rule[key].is_string()
                     ? Money::parse(rule[key].get<std::string>())
                     : std::nullopt;
    if (!value) {
        throw std::runtime_error(std::string("the billing rule lacks the money text ") + key);
    }
    return *value;
}

// Hours as the app shows them: "0.5", "1".
std::string hoursText(long long minutes) {
    // 30 minutes gives 50 cents-like units, "0.50", then "0.5"; 60 gives "1.00", then "1."; the
    // dot is then dropped, leaving "1".
    std::string text = Money::text(minutes * 100 / kMinutesPerHour);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

FareEstimate::FareEstimate(const nlohmann::json& rule, long long serviceType)
    : baseCents_(centsOf(rule, "CRD_BASEPRICE")),
      perMinuteCents_(centsOf(rule, "CR_TIMEPRICE")),
      perKilometreCents_(centsOf(rule, "CR_MILEAGEPRICE")),
      backCents_(centsOf(rule, "CR_IDLERUNFEE")),
      nightCents_(centsOf(rule, "nightFee")),
      baseMinutes_(serviceType == kOneHourPackage ? kPackageMinutes
                                                  : rule.value("baseMinutes", 0LL)),
      baseKilometres_(serviceType == kOneHourPackage ? kPackageKilometres
                                                     : rule.value("baseKilometres", 0LL)),
      serviceType_(serviceType) {}

nlohmann::json FareEstimate::answer(long long metres, long long seconds,
                                    const BookedTime& booked) const {
    // With a base of 3 km and 5 minutes, a 4500 m, 600 s route charges 1500 metres and 300 seconds
    // pro rata; shorter routes charge nothing extra.
    long long overMetres = std::max(0LL, metres - baseKilometres_ * kMetresPerKilometre);
    long long overSeconds = std::max(0LL, seconds - baseMinutes_ * kSecondsPerMinute);
    // The night fee is charged whole or not at all.
    long long night = booked.atNight() ? nightCents_ : 0;
    long long total = baseCents_ +
                      Money::prorate(perKilometreCents_, overMetres, kMetresPerKilometre) +
                      Money::prorate(perMinuteCents_, overSeconds, kSecondsPerMinute) + night;
    // The on-call form shows the overtime price per minute, the others per hour.
    long long overtime =
        serviceType_ == kOnCall ? perMinuteCents_ : perMinuteCents_ * kMinutesPerHour;
    return {{"BaseFee", Money::text(baseCents_)},
            {"OvertimeFee", Money::text(overtime)},
            {"OvermileFee", Money::text(perKilometreCents_)},
            {"BackFee", Money::text(backCents_)},
            {"NightFee", Money::text(night)},
            {"BaseTime", hoursText(baseMinutes_)},
            {"BaseMile", std::to_string(baseKilometres_)},
            {"O_AMOUNT", Money::text(total)}};
}

// Carries the same eight keys as answer, so the app reads both shapes alike.
nlohmann::json FareEstimate::noRule() {
    nlohmann::json answer;
    for (const char* key : {"BaseFee", "OvertimeFee", "OvermileFee", "BackFee", "NightFee",
                            "BaseTime", "BaseMile", "O_AMOUNT"}) {
        answer[key] = "0";
    }
    return answer;
}

}  // namespace service
