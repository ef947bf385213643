#pragma once

#include <optional>
#include <string>

namespace orders {

// The texts the dispatch cards show, from the values the screens hold. Lengths count UTF-16
// units as the phone does, so plates such as "沪A·D1234" mask by characters, never by bytes, and
// short or empty values never fail.
class DispatchTexts {
  public:
    DispatchTexts() = delete;

    // The plate with its third to fifth characters replaced by "***". A plate shorter than five
    // keeps its first two characters (or fewer) and takes "***" after them.
    static std::string maskedPlate(const std::string& plate);
    // "王师傅" from "王建国": the first character and "师傅"; empty for an empty name.
    static std::string driverCalled(const std::string& name);
    // "¥%.2f(元)" and the like: the value read as a single-precision number from the start of
    // the text (0 for an absent or non-numeric text), with two decimals.
    static std::string twoDecimals(const std::optional<std::string>& value);
    // "本次行程预计%d公里,%d分钟（理想时间）到达目的地" from metres and seconds, truncated.
    static std::string routeFooter(const std::optional<std::string>& metres,
                                   const std::optional<std::string>& seconds);
    // The integer value of a text, 0 when absent or not a number.
    static int integerOf(const std::optional<std::string>& value);
};

}  // namespace orders
