/*
 * Converts between money texts, JSON values and whole cents at 100 cents to the yuan. parse does
 * the strict reading of texts; the other functions work on cents.
 */
#include "service/Money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "service/RequestParams.h"

namespace service {

namespace {

constexpr long long kCentsPerYuan = 100;

}  // namespace

std::optional<long long> Money::parse(const std::string& text) {
    std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    auto yuan = RequestParams::parseInteger(whole);
    // When a point appears, one or two digits must follow it: "12." and "12.345" fail, while
    // "12.5" and "12.50" pass.
    bool fractionOk = fraction.size() <= 2 && (point == std::string::npos || !fraction.empty()) &&
                      (fraction.empty() || RequestParams::parseInteger(fraction).has_value());
    // A sum beyond what cents can hold is no sum either.
    constexpr long long kLargestYuan = std::numeric_limits<long long>::max() / kCentsPerYuan - 1;
    // On top of parseInteger's own checks, a leading '+' and any sign inside the fraction are
    // refused here, so "+12" and "12.-5" give nothing.
    if (!yuan || *yuan < 0 || *yuan > kLargestYuan || whole[0] == '+' || !fractionOk ||
        fraction.find('-') != fraction.npos || fraction.find('+') != fraction.npos) {
        return std::nullopt;
    }
    // A single fraction digit means tenths: "12.5" pads the fraction to "50", giving 12 * 100 + 50
    // = 1250 cents.
    long long cents =
        fraction.empty() ? 0 : std::stoll(fraction.size() == 1 ? fraction + "0" : fraction);
    return *yuan * kCentsPerYuan + cents;
}

std::optional<long long> Money::ofValue(const nlohmann::json& value) {
    if (value.is_string()) {
        return parse(value.get<std::string>());
    }
    if (value.is_number_integer()) {
        return value.get<long long>() * kCentsPerYuan;
    }
    if (value.is_number_float() && std::isfinite(value.get<double>())) {
        // A float number of yuan is rounded to the nearest cent: 12.5 gives 1250, and 0.125 gives
        // llround(12.5) = 13.
        return std::llround(value.get<double>() * kCentsPerYuan);
    }
    return std::nullopt;
}

std::string Money::text(long long cents) {
    char buffer[32];
    // The sign is written apart from the magnitude, so -305 becomes "-3.05" and not "-3.-5".
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "",
                  std::llabs(cents) / kCentsPerYuan, std::llabs(cents) % kCentsPerYuan);
    return buffer;
}

nlohmann::json Money::number(long long cents) {
    if (cents % kCentsPerYuan == 0) {
        return cents / kCentsPerYuan;
    }
    return static_cast<double>(cents) / kCentsPerYuan;
}

long long Money::prorate(long long cents, long long numerator, long long denominator) {
    long long product = cents * numerator;
    long long half = denominator / 2;
    // Rounds half away from zero: prorate(5, 1, 2) gives (5 + 1) / 2 = 3, and prorate(-5, 1, 2)
    // gives -3.
    return product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
}

}  // namespace service
