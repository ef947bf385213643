#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/Image.h"

namespace ui {

// Pictures as bytes: decoding JPEG and PNG data into pixel images, and the JPEG representation of
// a pixel image, as a phone platform offers them for downloads, photos and uploads.
class ImageCoding {
  public:
    ImageCoding() = delete;

    // A pixel image of the JPEG or PNG data (format told by its first bytes), at scale 1; the
    // empty image when the data is not a readable picture.
    static std::shared_ptr<const Image> imageWithData(std::span<const std::uint8_t> data);
    // The same for the file at `path`; the empty image when it cannot be read.
    static std::shared_ptr<const Image> imageWithContentsOfFile(const std::string& path);

    // The image's pixels as a JPEG file; `compressionQuality` runs from 0 (smallest) to 1 (best).
    // Only pixel images carry pixels to encode: other kinds answer none.
    static std::optional<std::vector<std::uint8_t>> JPEGRepresentation(const Image& image,
                                                                       double compressionQuality);
};

}  // namespace ui
