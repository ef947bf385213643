/*
 * Collects a request's parameters from a form body and the query string into one map, then answers
 * them by key. The accessors turn a missing key, a malformed value or an out-of-range value into a
 * Refusal whose message names the key, and the static parsers accept only whole, plain numbers.
 */
#include "service/RequestParams.h"

#include <algorithm>
#include <charconv>

#include "service/Refusal.h"

namespace service {

namespace {

bool isFormEncoded(const httplib::Request& request) {
    const std::string kFormType = "application/x-www-form-urlencoded";
    // This is a prefix test, so a type with a charset suffix still counts as a form, while a
    // missing header gives empty text and does not.
    return request.get_header_value("Content-Type").compare(0, kFormType.size(), kFormType) == 0;
}

}  // namespace

RequestParams RequestParams::of(const httplib::Request& request, const std::string& body) {
    httplib::Params all;
    if (!body.empty() && isFormEncoded(request)) {
        // httplib's own form decoder ("+" is a blank, %XX an escaped byte).
        httplib::detail::parse_query_text(body, all);
    }
    // The query's pairs are added after the body's, so a key given in both places occurs twice in
    // all.
    all.insert(request.params.begin(), request.params.end());
    Values values;
    for (const auto& [key, value] : all) {
        values.emplace(key, value);
    }
    return RequestParams(std::move(values));
}

const std::string& RequestParams::text(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        throw Refusal("缺少参数：" + key);
    }
    return found->second;
}

std::optional<std::string> RequestParams::optionalText(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

long long RequestParams::integer(const std::string& key) const {
    auto value = parseInteger(text(key));
    if (!value) {
        throw Refusal("参数格式不正确：" + key);
    }
    return *value;
}

long long RequestParams::integerInRange(const std::string& key, long long min,
                                        long long max) const {
    // A missing key, a malformed value and an out-of-range value get three different messages,
    // checked in that order.
    long long value = integer(key);
    if (value < min || value > max) {
        throw Refusal("参数超出范围：" + key);
    }
    return value;
}

double RequestParams::decimalInRange(const std::string& key, double min, double max) const {
    auto value = parseDecimal(text(key));
    if (!value) {
        throw Refusal("参数格式不正确：" + key);
    }
    if (*value < min || *value > max) {
        throw Refusal("参数超出范围：" + key);
    }
    return *value;
}

std::string RequestParams::nonBlankText(const std::string& key) const {
    const std::string& value = text(key);
    const char* kBlanks = " \t\r\n";
    std::size_t first = value.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        throw Refusal("参数不能为空：" + key);
    }
    // "  ab c \n" answers "ab c"; blanks inside the text stay.
    return value.substr(first, value.find_last_not_of(kBlanks) - first + 1);
}

std::optional<long long> RequestParams::parseInteger(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes a leading "-" but no "+" or blank; "12a" leaves characters unread, and a
    // number beyond long long reports out of range, so both are refused.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> RequestParams::parseDecimal(const std::string& text) {
    std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t point = text.find('.');
    auto allDigits = [&](std::size_t from, std::size_t to) {
        return from < to && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                                        text.begin() + static_cast<std::ptrdiff_t>(to),
                                        [](unsigned char c) { return c >= '0' && c <= '9'; });
    };
    // The digit test rejects forms that from_chars would take, such as "1e5", "inf", ".5" and
    // "5.", while "-1.25" passes.
    bool plain = point == std::string::npos
                     ? allDigits(digitsFrom, text.size())
                     : allDigits(digitsFrom, point) && allDigits(point + 1, text.size());
    if (!plain) {
        return std::nullopt;
    }
    double value = 0;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<long long>> RequestParams::parseIntegerList(const std::string& text,
                                                                      char separator) {
    std::vector<long long> numbers;
    std::size_t start = 0;
    // "1|3" reads "1" and then "3", and stops once start passes the end; an empty text, "1||3" or
    // a trailing "|" gives an empty item, which refuses the whole list.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(separator, start), text.size());
        auto number = parseInteger(text.substr(start, end - start));
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
        start = end + 1;
    }
    return numbers;
}

}  // namespace service
