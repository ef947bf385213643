#include "common/NSDataBase64.h"

#include "foundation/Base64.h"

namespace common {

std::string NSDataBase64::base64EncodingWithLineLength(const foundation::Bytes& data,
                                                       unsigned lineLength) {
    return foundation::Base64::encode(data, lineLength);
}

foundation::Bytes NSDataBase64::dataWithBase64EncodedString(std::string_view text) {
    // The lenient mode refuses nothing it can decode at all.
    return foundation::Base64::decode(text, foundation::Base64::Mode::Lenient)
        .value_or(foundation::Bytes{});
}

}  // namespace common
