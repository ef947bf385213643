#pragma once

#include "ui/ImageDecoder.h"

namespace render {

// Reads image sizes by decoding the files with librsvg and cairo, through the shared image cache,
// so that the picture measured is the picture painted.
class CairoImageDecoder : public ui::ImageDecoder {
  public:
    std::optional<ui::Size> pixelSize(const std::string& path) const override;

    // Makes the process-wide instance the current decoder of the ui library.
    static void install();
};

}  // namespace render
