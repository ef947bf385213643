#include "wallet/RechargeAmount.h"

#include "foundation/Text.h"

namespace wallet {

namespace {

constexpr std::size_t kMostWholeDigits = 6;
constexpr std::size_t kMostDecimals = 2;

}  // namespace

bool RechargeAmount::accepts(std::string_view text) {
    auto point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() || whole.size() > kMostWholeDigits || !foundation::Text::isAllDigits(whole)) {
        return false;
    }
    if (point != std::string_view::npos && (decimals.empty() || decimals.size() > kMostDecimals ||
                                            !foundation::Text::isAllDigits(decimals))) {
        return false;
    }
    // Above 0: some digit other than 0.
    return text.find_first_of("123456789") != std::string_view::npos;
}

}  // namespace wallet
