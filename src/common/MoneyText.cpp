#include "common/MoneyText.h"

#include <cmath>

#include "foundation/Text.h"

namespace common {

std::string MoneyText::twoDecimals(const std::optional<std::string>& amount) {
    return twoDecimals(amount ? foundation::Text::doubleValue(*amount) : 0.0);
}

std::string MoneyText::twoDecimals(double amount) {
    // Digits beyond what a double holds read as infinity, which is no sum of money either.
    return foundation::Text::fixed(std::isfinite(amount) ? amount : 0.0, 2);
}

}  // namespace common
