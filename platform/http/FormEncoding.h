#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

// Key and value texts in the order the caller gave them; the order is kept on the wire.
using Parameters = std::vector<std::pair<std::string, std::string>>;

// The "key=value&key=value" encoding shared by URL queries and form bodies
// ("application/x-www-form-urlencoded"). Keys and values are percent-escaped as UTF-8, leaving
// only ALPHA, DIGIT, "-", ".", "_" and "~" as they are.
class FormEncoding {
  public:
    FormEncoding() = delete;

    static constexpr std::string_view contentType = "application/x-www-form-urlencoded";

    static std::string encode(const Parameters& parameters);
    // The URL with the encoded parameters appended as its query ("?" or, when the URL has a
    // query already, "&"); the URL unchanged when there are no parameters.
    static std::string appendingQuery(std::string url, const Parameters& parameters);
    // The reverse of `encode`, for tests and stand-ins that read what a client sent. "+" reads as
    // a space, as form bodies write it; a malformed escape is kept as it was written.
    static Parameters decode(std::string_view encoded);
};

}  // namespace http
