#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "imageio/RgbaPixels.h"

namespace imageio {

// PNG through libpng's simplified interface, entirely in memory.
class PngCodec {
  public:
    PngCodec() = delete;

    // Any PNG colour type becomes RGBA; none for data that is not a readable PNG or a picture
    // too large to accept.
    static std::optional<RgbaPixels> decode(std::span<const std::uint8_t> data);
    // A PNG file of the pixels; none for invalid pixels.
    static std::optional<std::vector<std::uint8_t>> encode(const RgbaPixels& pixels);

    // Whether the data starts with the PNG signature.
    static bool looksLikePng(std::span<const std::uint8_t> data);
};

}  // namespace imageio
