#pragma once

#include <string>
#include <string_view>

namespace service {

// MD5 digests as the app writes them: 32 lower-case hexadecimal digits. The app sends login and
// password-change passwords digested, registration and reset passwords in plain text; the service
// keeps the digest, which serves both.
class Md5 {
  public:
    static std::string hex(std::string_view text);
    // True for exactly 32 lower-case hexadecimal digits.
    static bool isHexDigest(std::string_view text);
};

}  // namespace service
