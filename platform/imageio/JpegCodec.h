#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "imageio/RgbaPixels.h"

namespace imageio {

// JPEG through libjpeg-turbo, entirely in memory. Broken data never aborts the process: the
// library's fatal errors come back as an empty answer.
class JpegCodec {
  public:
    JpegCodec() = delete;

    // Grey and colour JPEGs become RGBA with opaque alpha; none for data that is not a readable
    // JPEG or a picture too large to accept.
    static std::optional<RgbaPixels> decode(std::span<const std::uint8_t> data);
    // Baseline JPEG of the pixels at `quality` 1 to 100 (clamped); alpha is dropped. None for
    // invalid pixels.
    static std::optional<std::vector<std::uint8_t>> encode(const RgbaPixels& pixels, int quality);

    // Whether the data starts like a JPEG file.
    static bool looksLikeJpeg(std::span<const std::uint8_t> data);
};

}  // namespace imageio
