/*
 * Keeps header fields in insertion order in a vector and finds them by a linear scan, comparing
 * names case-insensitively.
 */
#include "http/Headers.h"

#include <algorithm>

namespace http {

namespace {

char asciiLower(char c) {
    // Only ASCII letters fold; other bytes, UTF-8 included, must match exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool Headers::namesEqual(std::string_view a, std::string_view b) {
    // Names of different lengths never compare equal.
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

void Headers::set(std::string_view name, std::string value) {
    auto first =
        std::ranges::find_if(fields_, [&](const Field& f) { return namesEqual(f.first, name); });
    if (first == fields_.end()) {
        fields_.emplace_back(std::string(name), std::move(value));
        return;
    }
    // The first field keeps its own spelling of the name and only its value changes; later
    // duplicates are removed, and the other fields keep their order.
    first->second = std::move(value);
    auto rest = std::remove_if(std::next(first), fields_.end(),
                               [&](const Field& f) { return namesEqual(f.first, name); });
    fields_.erase(rest, fields_.end());
}

void Headers::add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> Headers::value(std::string_view name) const {
    auto found =
        std::ranges::find_if(fields_, [&](const Field& f) { return namesEqual(f.first, name); });
    if (found == fields_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace http
