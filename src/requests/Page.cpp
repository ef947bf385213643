/*
 * Reads a paged answer's total from whichever JSON type carries it. A value that does not fit a
 * signed 64-bit integer is clamped or gives 0.
 */
#include "requests/Page.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Text.h"

namespace requests {

std::int64_t pageTotal(const net::Json& answer) {
    auto found = answer.find("iTotalRecords");
    if (found == answer.end()) {
        return 0;
    }
    if (found->is_number_unsigned()) {
        auto value = found->get<std::uint64_t>();
        // An unsigned value above the int64 range is clamped to its maximum instead of wrapping
        // negative.
        constexpr auto highest =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(std::min(value, highest));
    }
    if (found->is_number_integer()) {
        return found->get<std::int64_t>();
    }
    if (found->is_number_float()) {
        double value = found->get<double>();
        constexpr auto highest = static_cast<double>(std::numeric_limits<std::int64_t>::max());
        // NaN, infinities and magnitudes at or beyond 2^63 give 0; other values truncate toward
        // zero, so 25.9 gives 25.
        return std::isfinite(value) && std::abs(value) < highest ? static_cast<std::int64_t>(value)
                                                                 : 0;
    }
    if (found->is_string()) {
        return foundation::Text::integerValue(found->get_ref<const std::string&>());
    }
    // Booleans, null, arrays and objects all give 0.
    return 0;
}

}  // namespace requests
