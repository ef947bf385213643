#pragma once

#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace common {

// Base64 text of byte data in the standard alphabet with "=" padding, as the avatar uploads send
// it, and the lenient decoding that goes with it.
class NSDataBase64 {
  public:
    NSDataBase64() = delete;

    // With a line length above 0, a line feed follows each group of four characters that brings
    // the line to the length or past it; so lines are the length rounded up to a multiple of four.
    static std::string base64EncodingWithLineLength(const foundation::Bytes& data,
                                                    unsigned lineLength);
    static std::string base64Encoding(const foundation::Bytes& data) {
        return base64EncodingWithLineLength(data, 0);
    }

    // Skips every character outside the alphabet (line feeds and blanks included) and stops at
    // the first "="; an incomplete last group decodes to the bytes it holds completely.
    static foundation::Bytes dataWithBase64EncodedString(std::string_view text);
};

}  // namespace common
