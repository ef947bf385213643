#include "wallet/Base64.h"

#include <algorithm>
#include <utility>

#include "foundation/Base64.h"
#include "wallet/Wiped.h"

namespace wallet {

using foundation::Bytes;

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
    return foundation::Base64::encode(bytes);
}

Bytes decodeBase64(std::string_view text) {
    return Base64::decodeString(text);
}

int Base64::base64DecodeBytes(std::span<std::uint8_t> output, std::size_t& length,
                              std::string_view text) {
    auto decoded = foundation::Base64::decode(text, foundation::Base64::Mode::Strict);
    if (!decoded) {
        return kInvalidCharacter;
    }
    Wiped<Bytes> bytes(std::move(*decoded));
    // A text the strict rules take holds, besides the data and padding characters, only the
    // line breaks they skip: "\n" and the "\r" of "\r\n".
    auto count = text.size() - static_cast<std::size_t>(std::ranges::count(text, '\n') +
                                                        std::ranges::count(text, '\r'));
    if (count == 0) {
        length = 0;
        return 0;
    }
    std::size_t needed = (count * 6 + 7) / 8;
    if (output.size() < needed) {
        length = needed;
        return kBufferTooSmall;
    }
    std::ranges::copy(bytes.get(), output.begin());
    length = bytes.get().size();
    return 0;
}

Bytes Base64::decodeString(std::string_view text) {
    return foundation::Base64::decode(text, foundation::Base64::Mode::Strict).value_or(Bytes{});
}

}  // namespace wallet
