/*
 * Text helpers shared by the dispatch cards. Each takes a value that may be absent, short or
 * non-numeric and turns it into a display text, counting lengths in UTF-16 units.
 */
#include "orders/DispatchTexts.h"

#include <algorithm>

#include "foundation/Text.h"

namespace orders {

namespace {

using foundation::Text;
using foundation::TextRange;

constexpr std::size_t kKeptAtStart = 2;
constexpr std::size_t kMaskedLength = 3;
constexpr const char* kMask = "***";

}  // namespace

std::string DispatchTexts::maskedPlate(const std::string& plate) {
    std::size_t length = Text::utf16Length(plate);
    if (length < kKeptAtStart + kMaskedLength) {
        // Takes fewer than two units when the plate is shorter, so an empty plate gives "***"
        // alone.
        return Text::utf16Substring(plate, {0, std::min(kKeptAtStart, length)}) + kMask;
    }
    return Text::replacingUtf16Range(plate, {kKeptAtStart, kMaskedLength}, kMask);
}

std::string DispatchTexts::driverCalled(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    return Text::utf16Substring(name, {0, 1}) + "师傅";
}

std::string DispatchTexts::twoDecimals(const std::optional<std::string>& value) {
    // An absent value gives "0.00", and "8" gives "8.00".
    float number = value ? Text::floatValue(*value) : 0.0F;
    return Text::fixed(static_cast<double>(number), 2);
}

std::string DispatchTexts::routeFooter(const std::optional<std::string>& metres,
                                       const std::optional<std::string>& seconds) {
    // Integer division truncates: 12500 metres and 754 seconds read as 12公里 and 12分钟.
    return "本次行程预计" + std::to_string(integerOf(metres) / 1000) + "公里," +
           std::to_string(integerOf(seconds) / 60) + "分钟（理想时间）到达目的地";
}

int DispatchTexts::integerOf(const std::optional<std::string>& value) {
    return value ? Text::intValue(*value) : 0;
}

}  // namespace orders
