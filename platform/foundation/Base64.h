#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace foundation {

// Standard Base64 (RFC 4648: "A"-"Z", "a"-"z", "0"-"9", "+", "/", "=" padding) on OpenSSL's block
// coder. The application reads Base64 in two ways, so decoding has two modes:
//
// - Strict, for key material and signatures, where a damaged text must not pass for another one:
//   line feeds and "\r\n" pairs are skipped; any other character outside the alphabet, a lone
//   "\r", a third "=" or a character after an "=" refuses the whole text. The characters of an
//   incomplete last group are dropped.
// - Lenient, for texts that may come wrapped or spaced: every character outside the alphabet is
//   skipped, decoding stops at the first "=", and an incomplete last group gives the bytes it
//   holds whole (two characters one byte, three characters two).
class Base64 {
  public:
    Base64() = delete;

    enum class Mode { Strict, Lenient };

    // The text of `bytes`; with a line length above 0, a line feed follows each group of four
    // characters that brings the line to that length or past it, so lines are the length rounded
    // up to a multiple of four. Empty for empty bytes, and for more bytes than OpenSSL can take
    // in one block (over 1.5 GiB).
    static std::string encode(std::span<const std::uint8_t> bytes, unsigned lineLength = 0);

    // The bytes of `text`; nothing when the strict mode refuses it (the lenient mode refuses
    // nothing but a text too long for OpenSSL's block decoder, over 2 GiB).
    static std::optional<Bytes> decode(std::string_view text, Mode mode);
};

}  // namespace foundation
