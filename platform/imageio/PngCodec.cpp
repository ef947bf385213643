/*
 * Wraps libpng's simplified png_image interface for decoding to and encoding from RGBA in memory.
 * Decoding checks the signature, reads the header, refuses oversized pictures before allocating,
 * then reads into a buffer sized by PNG_IMAGE_SIZE, with PngReadGuard freeing libpng's state on
 * every return. Encoding measures the output first and then writes into a buffer of that size.
 */
#include "imageio/PngCodec.h"

#include <png.h>

namespace imageio {

namespace {

// Frees what libpng holds for an image on every way out of a read.
class PngReadGuard {
  public:
    explicit PngReadGuard(png_image& image) : image_(image) {}
    ~PngReadGuard() { png_image_free(&image_); }
    PngReadGuard(const PngReadGuard&) = delete;
    PngReadGuard& operator=(const PngReadGuard&) = delete;

  private:
    png_image& image_;
};

png_image rgbaImage(int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return image;
}

}  // namespace

bool PngCodec::looksLikePng(std::span<const std::uint8_t> data) {
    return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

std::optional<RgbaPixels> PngCodec::decode(std::span<const std::uint8_t> data) {
    if (!looksLikePng(data)) {
        return std::nullopt;
    }
    // The simplified API needs the version set and every other field zeroed before the header is
    // read.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngReadGuard guard(image);
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()) ||
        !isAcceptableImageSize(image.width, image.height)) {
        return std::nullopt;
    }
    // Setting the format after the header has been read makes libpng convert any colour type to
    // RGBA on finish.
    image.format = PNG_FORMAT_RGBA;
    RgbaPixels pixels;
    pixels.width = static_cast<int>(image.width);
    pixels.height = static_cast<int>(image.height);
    // PNG_IMAGE_SIZE uses the format just set, so this is width times height times 4 bytes, the
    // size isValid expects.
    pixels.bytes.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 lets libpng use packed rows, matching RgbaPixels' layout without padding.
    if (!png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr) ||
        !pixels.isValid()) {
        return std::nullopt;
    }
    return pixels;
}

std::optional<std::vector<std::uint8_t>> PngCodec::encode(const RgbaPixels& pixels) {
    if (!pixels.isValid()) {
        return std::nullopt;
    }
    png_image image = rgbaImage(pixels.width, pixels.height);
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.bytes.data(), 0, nullptr)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.bytes.data(), 0,
                                   nullptr)) {
        return std::nullopt;
    }
    // After the second call `size` holds the bytes written, and the vector is trimmed to match.
    file.resize(size);
    return file;
}

}  // namespace imageio
