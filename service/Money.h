#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace service {

// Sums of money in whole cents, so that fees add up to their total exactly, and their text form
// with two decimals ("128.50"): the app shows a money text as it arrives, so the number 128.5
// would read "128.5".
class Money {
  public:
    // "12", "12.5" or "12.50" as cents; nothing for anything else (a sign, blanks, three decimals).
    static std::optional<long long> parse(const std::string& text);
    // The cents of a stored value: a text as `parse` reads it, or a number of yuan (20 or 12.5).
    static std::optional<long long> ofValue(const nlohmann::json& value);
    // Cents as "12.50" ("-3.05" below zero).
    static std::string text(long long cents);
    // Cents as a JSON number of yuan for answers that carry money as a number ("UserBalance"):
    // an integer for whole yuan, else the double nearest to the decimal, whose shortest text is
    // that decimal (598.5, 1234567.89).
    static nlohmann::json number(long long cents);
    // `cents` times `numerator` / `denominator`, rounded half away from zero to whole cents.
    static long long prorate(long long cents, long long numerator, long long denominator);
};

}  // namespace service
