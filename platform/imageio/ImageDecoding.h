#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "imageio/RgbaPixels.h"

namespace imageio {

// Decodes a picture whose format is told by its first bytes (JPEG or PNG), as answers from the
// network and files in a folder come without a trustworthy type.
class ImageDecoding {
  public:
    ImageDecoding() = delete;

    static std::optional<RgbaPixels> decode(std::span<const std::uint8_t> data);
};

}  // namespace imageio
