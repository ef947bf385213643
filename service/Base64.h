#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace service {

// Standard Base64 (RFC 4648) as the app's avatar upload writes it: one line, "=" padding.
class Base64 {
  public:
    // The bytes of `text`, or nothing when it is not strict Base64: a length that is not a
    // multiple of 4, a character outside the alphabet (a blank included, which is what a "+"
    // becomes when a client forgets to escape it in a form body) or padding before the end.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace service
