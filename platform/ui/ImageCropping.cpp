/*
 * Crops a pixel image to its centred square by copying one row slice at a time into a new buffer.
 * Images that are already square, or are not pixel images, come back as the same shared object.
 */
#include "ui/ImageCropping.h"

#include <algorithm>
#include <vector>

namespace ui {

std::shared_ptr<const Image> ImageCropping::centredSquare(
    const std::shared_ptr<const Image>& image) {
    if (!image || image->kind() != Image::Kind::Pixels ||
        image->pixelWidth() == image->pixelHeight()) {
        return image;
    }
    const int side = std::min(image->pixelWidth(), image->pixelHeight());
    const int left = (image->pixelWidth() - side) / 2;
    // Odd leftovers round down. A 5x2 image gives side 2 and left 1, dropping one column on the
    // left and two on the right.
    const int top = (image->pixelHeight() - side) / 2;
    const std::size_t sourceStride = static_cast<std::size_t>(image->pixelWidth()) * 4;
    const std::size_t rowBytes = static_cast<std::size_t>(side) * 4;
    std::vector<std::uint8_t> square;
    square.reserve(rowBytes * side);
    const auto& pixels = image->pixels();
    for (int row = 0; row < side; ++row) {
        auto start =
            pixels.begin() + static_cast<std::ptrdiff_t>((top + row) * sourceStride + left * 4);
        square.insert(square.end(), start, start + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return Image::withPixels(std::move(square), side, side, image->scale());
}

}  // namespace ui
