#pragma once

#include <nlohmann/json.hpp>

#include "service/BookedTime.h"

namespace service {

// The fee estimate of a route under the billing rule of a vehicle level in a city: the base fee
// covers the level's base minutes and kilometres (the one-hour package covers 60 minutes and
// 30 km), time and distance beyond them are charged pro rata, and a trip booked at night pays
// the night fee. Every figure is computed in whole cents and answered as text with two decimals.
class FareEstimate {
  public:
    // The service type of the one-hour, 30-km package and the on-call service.
    static constexpr long long kOneHourPackage = 8;
    static constexpr long long kOnCall = 1;

    // `rule` is a level row of the demo data (money as texts such as "12.00"); throws
    // std::runtime_error when its money texts are malformed.
    FareEstimate(const nlohmann::json& rule, long long serviceType);

    // {BaseFee, OvertimeFee, OvermileFee, BackFee, NightFee, BaseTime, BaseMile, O_AMOUNT}.
    nlohmann::json answer(long long metres, long long seconds, const BookedTime& booked) const;
    // The answer when there is no rule: every figure "0", which the app takes as "no rule".
    static nlohmann::json noRule();

  private:
    long long baseCents_;
    long long perMinuteCents_;
    long long perKilometreCents_;
    long long backCents_;
    long long nightCents_;
    long long baseMinutes_;
    long long baseKilometres_;
    long long serviceType_;
};

}  // namespace service
