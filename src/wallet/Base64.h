#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace wallet {

// Standard Base64 (with "=" padding, no line breaks) of a signature's bytes.
std::string encodeBase64(std::span<const std::uint8_t> bytes);
// The bytes of a Base64 text by the strict rules of `Base64::base64DecodeBytes`; empty when the
// text is refused.
foundation::Bytes decodeBase64(std::string_view text);

// The strict Base64 decoding of key texts, telling why it refused a text.
class Base64 {
  public:
    Base64() = delete;

    static constexpr int kBufferTooSmall = -16;
    static constexpr int kInvalidCharacter = -18;

    // The bytes of the text; empty when the text is empty or not Base64.
    static foundation::Bytes decodeString(std::string_view text);

    // Decodes `text` into `output`. Line feeds and "\r\n" pairs are skipped. A character outside
    // the standard alphabet, a third "=" or a character after an "=" gives kInvalidCharacter.
    // An output smaller than the bytes the text may hold gives kBufferTooSmall with that size in
    // `length`. An empty text gives 0 with `length` 0; otherwise 0 with the bytes written in
    // `length`. Characters of an incomplete last group are dropped.
    static int base64DecodeBytes(std::span<std::uint8_t> output, std::size_t& length,
                                 std::string_view text);
};

}  // namespace wallet
