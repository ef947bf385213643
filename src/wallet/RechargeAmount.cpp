#include "wallet/RechargeAmount.h"

#include <algorithm>

namespace wallet {

namespace {

constexpr std::size_t kMostWholeDigits = 6;
constexpr std::size_t kMostDecimals = 2;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool RechargeAmount::accepts(std::string_view text) {
    auto point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() || whole.size() > kMostWholeDigits || !allDigits(whole)) {
        return false;
    }
    if (point != std::string_view::npos &&
        (decimals.empty() || decimals.size() > kMostDecimals || !allDigits(decimals))) {
        return false;
    }
    // Above 0: some digit other than 0.
    return text.find_first_of("123456789") != std::string_view::npos;
}

}  // namespace wallet
