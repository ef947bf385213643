/*
 * Converts between encoded bytes and pixel images. Decoding goes through the image-io decoder into
 * a pixel image at scale 1, and reading a file first loads all of it. Encoding accepts only pixel
 * images and maps a quality from 0 to 1 onto an integer JPEG quality.
 */
#include "ui/ImageCoding.h"

#include <algorithm>
#include <cmath>

#include "foundation/WholeFile.h"
#include "imageio/ImageDecoding.h"
#include "imageio/JpegCodec.h"

namespace ui {

std::shared_ptr<const Image> ImageCoding::imageWithData(std::span<const std::uint8_t> data) {
    auto pixels = imageio::ImageDecoding::decode(data);
    if (!pixels) {
        return Image::empty();
    }
    return Image::withPixels(std::move(pixels->bytes), pixels->width, pixels->height);
}

std::shared_ptr<const Image> ImageCoding::imageWithContentsOfFile(const std::string& path) {
    auto data = foundation::WholeFile::read(path);
    if (!data) {
        return Image::empty();
    }
    return imageWithData({reinterpret_cast<const std::uint8_t*>(data->data()), data->size()});
}

std::optional<std::vector<std::uint8_t>> ImageCoding::JPEGRepresentation(
    const Image& image, double compressionQuality) {
    if (image.kind() != Image::Kind::Pixels) {
        return std::nullopt;
    }
    imageio::RgbaPixels pixels{image.pixelWidth(), image.pixelHeight(), image.pixels()};
    // Quality 1.0 is libjpeg's 100; a quality of 0 still has to produce a picture.
    int quality = static_cast<int>(std::lround(std::clamp(compressionQuality, 0.0, 1.0) * 100));
    // For example, 0.004 rounds to 0 and is raised to 1, 0.5 gives 50, and 1.7 is clamped to 100.
    return imageio::JpegCodec::encode(pixels, std::max(quality, 1));
}

}  // namespace ui
