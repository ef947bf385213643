#pragma once

#include <cstdint>
#include <vector>

namespace foundation {

// Raw bytes: decoded Base64, key material, digests, encrypted data.
using Bytes = std::vector<std::uint8_t>;

}  // namespace foundation
