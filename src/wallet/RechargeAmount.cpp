#include "wallet/RechargeAmount.h"

#include "foundation/Text.h"

namespace wallet {

namespace {

constexpr std::size_t kMostWholeDigits = 6;
constexpr std::size_t kMostDecimals = 2;

}  // namespace

bool RechargeAmount::mayBeTyped(std::string_view text) {
    auto point = text.find('.');
    if (point == std::string_view::npos) {
        return foundation::Text::isAllDigits(text);
    }
    std::string_view decimals = text.substr(point + 1);
    return foundation::Text::isAllDigits(text.substr(0, point)) &&
           decimals.size() <= kMostDecimals && foundation::Text::isAllDigits(decimals);
}

bool RechargeAmount::accepts(std::string_view text) {
    if (!mayBeTyped(text)) {
        return false;
    }
    auto point = text.find('.');
    std::string_view whole = text.substr(0, point);
    // Finished: whole digits, and decimals after a point.
    bool finished = !whole.empty() && whole.size() <= kMostWholeDigits &&
                    (point == std::string_view::npos || point + 1 < text.size());
    // Above 0: some digit other than 0.
    return finished && text.find_first_of("123456789") != std::string_view::npos;
}

}  // namespace wallet
