#include "common/MoneyText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "foundation/Text.h"

namespace common {

std::string MoneyText::twoDecimals(const std::optional<std::string>& amount) {
    return twoDecimals(amount ? foundation::Text::doubleValue(*amount) : 0.0);
}

std::string MoneyText::twoDecimals(double amount) {
    // Digits beyond what a double holds read as infinity, which is no sum of money either.
    return foundation::Text::fixed(std::isfinite(amount) ? amount : 0.0, 2);
}

std::string MoneyText::twoDecimalsOrAbsent(const std::optional<std::string>& amount) {
    if (!amount) {
        return "";
    }
    const char* start = amount->c_str();
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(start, &end);
    if (end == start || errno == ERANGE || !std::isfinite(value)) {
        return "";
    }
    return foundation::Text::fixed(value, 2);
}

}  // namespace common
