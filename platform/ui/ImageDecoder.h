#pragma once

#include <optional>
#include <string>

#include "ui/Geometry.h"

namespace ui {

// Reads the pixel size of an image file. The rendering library installs a real decoder (SVG and
// PNG through librsvg and Cairo); until then a reader of file headers keeps sizes right headless.
class ImageDecoder {
  public:
    virtual ~ImageDecoder() = default;

    // The size of the image in `path` in pixels (an SVG's user units count as pixels); none when
    // the file is missing or not an image this decoder understands.
    virtual std::optional<Size> pixelSize(const std::string& path) const = 0;

    static const ImageDecoder& current();
    // Installs `decoder` for the rest of the process (nullptr restores the header reader).
    static void install(const ImageDecoder* decoder);
};

}  // namespace ui
