#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/ImageOrientation.h"
#include "ui/Image.h"

namespace common {

// The RGBA pixels of a picture, row by row, for redrawing it at another size or orientation.
class PixelBuffer {
  public:
    using Pixel = std::array<std::uint8_t, 4>;

    // A transparent buffer; a side below 1 counts as 1.
    PixelBuffer(int width, int height);
    // The pixels of a pixel image; none for other images, whose pixels the platform keeps.
    static std::optional<PixelBuffer> of(const ui::Image& image);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, const Pixel& pixel);

    // The picture drawn at `width` x `height` pixels, each new pixel blended from the four
    // nearest old ones; transparent pixels do not tint their neighbours.
    PixelBuffer resampled(int width, int height) const;
    // The picture turned upright for `orientation`; none for a value outside the eight.
    std::optional<PixelBuffer> oriented(ImageOrientation orientation) const;

    std::shared_ptr<const ui::Image> image(double scale = 1) const;

  private:
    std::size_t offset(int x, int y) const;
    // Premultiplied components of the pixel, clamped to the buffer.
    std::array<double, 4> premultiplied(int x, int y) const;
    // The colour at a point between pixel centres, blended from the four around it.
    Pixel sample(double sourceX, double sourceY) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace common
