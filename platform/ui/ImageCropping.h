#pragma once

#include <memory>

#include "ui/Image.h"

namespace ui {

// Cuts pictures the way the image picker's editing does.
class ImageCropping {
  public:
    ImageCropping() = delete;

    // The largest square in the middle of a pixel image, at the image's scale; other kinds of
    // image, which carry no pixels, come back as they are.
    static std::shared_ptr<const Image> centredSquare(const std::shared_ptr<const Image>& image);
};

}  // namespace ui
