#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>

namespace service {

// The parameters of one request, from the query of a GET or the form-encoded body of a POST. The
// app sends every value as text; the typed readers refuse a missing or malformed value with the
// message a real service gives, so that handlers read their keys in one line each.
class RequestParams {
  public:
    using Values = std::map<std::string, std::string>;

    RequestParams() = default;
    explicit RequestParams(Values values) : values_(std::move(values)) {}

    // The query parameters of `request` and, when it is form-encoded, those of `body`. A key sent
    // twice counts once, with its first value (the body's before the query's).
    static RequestParams of(const httplib::Request& request, const std::string& body);

    const Values& values() const { return values_; }

    // The text under `key`; refuses when the key is missing (an empty text is a value).
    const std::string& text(const std::string& key) const;
    // The text under `key`, or nothing when the request does not carry it.
    std::optional<std::string> optionalText(const std::string& key) const;
    // A whole decimal number such as an id or a count; refuses a missing key and any text that is
    // not entirely a number ("12a", "", " 1", "1.0").
    long long integer(const std::string& key) const;
    // `integer`, limited to [min, max]; refuses values outside.
    long long integerInRange(const std::string& key, long long min, long long max) const;

    // A decimal number such as a coordinate ("121.473701", "-3", "0.5"), limited to [min, max];
    // refuses a missing key, an exponent, blanks and anything else that is not plainly a number.
    double decimalInRange(const std::string& key, double min, double max) const;
    // The text under `key` with its blanks trimmed; refuses a missing key and a text that is
    // blank, so a stored name or address always says something.
    std::string nonBlankText(const std::string& key) const;

    // Reads a whole decimal number; nothing for anything else.
    static std::optional<long long> parseInteger(const std::string& text);
    // Reads a plain decimal number: an optional "-", digits, and optionally "." and digits.
    static std::optional<double> parseDecimal(const std::string& text);
    // Reads whole numbers joined by `separator` ("3,4", "2.10.1"); nothing when any part is not
    // a number, an empty part included.
    static std::optional<std::vector<long long>> parseIntegerList(const std::string& text,
                                                                  char separator);

  private:
    Values values_;
};

}  // namespace service
