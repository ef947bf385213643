/*
 * Picks the codec by the first bytes, trying JPEG first; data matching neither, empty input
 * included, gives no picture.
 */
#include "imageio/ImageDecoding.h"

#include "imageio/JpegCodec.h"
#include "imageio/PngCodec.h"

namespace imageio {

std::optional<RgbaPixels> ImageDecoding::decode(std::span<const std::uint8_t> data) {
    if (JpegCodec::looksLikeJpeg(data)) {
        return JpegCodec::decode(data);
    }
    if (PngCodec::looksLikePng(data)) {
        return PngCodec::decode(data);
    }
    return std::nullopt;
}

}  // namespace imageio
