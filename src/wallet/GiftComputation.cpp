#include "wallet/GiftComputation.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "foundation/Text.h"

namespace wallet {

namespace {

using Int32Limits = std::numeric_limits<std::int32_t>;

// The largest gift per multiple, in cents, whose product with any 32-bit number of multiples
// still fits 64 bits (about 42 million yuan).
constexpr double kLargestGiftCents =
    static_cast<double>(std::numeric_limits<std::int64_t>::max() / Int32Limits::max());

// Truncation toward zero to a 32-bit integer, saturating where the plain conversion would be
// undefined.
std::int32_t truncatedToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Int32Limits::max())) {
        return Int32Limits::max();
    }
    if (value <= static_cast<double>(Int32Limits::min())) {
        return Int32Limits::min();
    }
    return static_cast<std::int32_t>(value);
}

double amountValue(std::string_view text) {
    double value = foundation::Text::doubleValue(text);
    return std::isfinite(value) ? value : 0.0;
}

// The threshold of a rule that can apply; none for one at or below 0, which has no multiples.
std::optional<double> thresholdOf(const models::DevoteModel& rule) {
    double threshold = foundation::Text::doubleValue(rule.PRS_GIFTAMOUNT.value_or(""));
    if (!std::isfinite(threshold) || threshold <= 0) {
        return std::nullopt;
    }
    return threshold;
}

// A rule's gift per multiple in whole cents, rounded to the cent.
std::optional<std::int64_t> giftCentsOf(const std::string& gift) {
    double cents = std::round(foundation::Text::doubleValue(gift) * 100);
    if (!std::isfinite(cents) || std::fabs(cents) > kLargestGiftCents) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(cents);
}

std::string yuanText(std::int64_t cents) {
    std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    char text[32];
    std::snprintf(text, sizeof text, "%s%" PRIu64 ".%02" PRIu64, cents < 0 ? "-" : "",
                  magnitude / 100, magnitude % 100);
    return text;
}

}  // namespace

RechargeGift GiftComputation::giftFor(const std::vector<models::DevoteModel>& rules,
                                      std::string_view amount) {
    double value = amountValue(amount);
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        auto threshold = thresholdOf(*rule);
        std::string giftText = rule->PRS_WHETHERTOGIVEAWAY.value_or("0");
        auto giftCents = giftCentsOf(giftText);
        if (!threshold || !giftCents || !(value >= *threshold)) {
            continue;
        }
        std::int32_t multiples = truncatedToInt32(truncatedToInt32(value) / *threshold);
        RechargeGift gift;
        gift.perMultiple = giftText;
        gift.total = multiples != 0 ? yuanText(multiples * *giftCents) : giftText;
        return gift;
    }
    return {};
}

}  // namespace wallet
