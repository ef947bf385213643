/*
 * Holds a picture as a flat RGBA byte vector, four bytes a pixel in row order, and derives new
 * buffers from it: resampled scales by bilinear blending in premultiplied alpha, and oriented maps
 * each output pixel back through a per-orientation pair of coordinate functions. of copies a pixel
 * image's bytes in, and image hands them back at a scale.
 */
#include "common/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

// Where a pixel of the upright picture comes from in the stored one, for stored pixels of
// `width` x `height`.
struct SourceMap {
    int (*x)(int outX, int outY, int width, int height);
    int (*y)(int outX, int outY, int width, int height);
};

std::optional<SourceMap> sourceMap(ImageOrientation orientation) {
    using O = ImageOrientation;
    // For each upright pixel (x, y), names the stored pixel; Left and Right take the stored x from
    // y and the stored y from x, since they swap sides. For example, Right with a stored height of
    // 3 takes upright (0, 0) from stored (0, 2).
    switch (orientation) {
        case O::Up:
            return SourceMap{[](int x, int, int, int) { return x; },
                             [](int, int y, int, int) { return y; }};
        case O::Down:
            return SourceMap{[](int x, int, int w, int) { return w - 1 - x; },
                             [](int, int y, int, int h) { return h - 1 - y; }};
        case O::Left:
            return SourceMap{[](int, int y, int w, int) { return w - 1 - y; },
                             [](int x, int, int, int) { return x; }};
        case O::Right:
            return SourceMap{[](int, int y, int, int) { return y; },
                             [](int x, int, int, int h) { return h - 1 - x; }};
        case O::UpMirrored:
            return SourceMap{[](int x, int, int w, int) { return w - 1 - x; },
                             [](int, int y, int, int) { return y; }};
        case O::DownMirrored:
            return SourceMap{[](int x, int, int, int) { return x; },
                             [](int, int y, int, int h) { return h - 1 - y; }};
        case O::LeftMirrored:
            return SourceMap{[](int, int y, int, int) { return y; },
                             [](int x, int, int, int) { return x; }};
        case O::RightMirrored:
            return SourceMap{[](int, int y, int w, int) { return w - 1 - y; },
                             [](int x, int, int, int h) { return h - 1 - x; }};
    }
    // Reached only for a value that matches none of the eight cases.
    return std::nullopt;
}

std::uint8_t toByte(double value) {
    // Rounds to nearest and clamps, so a blend past 255 or below 0 still fits in a byte.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

std::optional<PixelBuffer> PixelBuffer::of(const ui::Image& image) {
    if (image.kind() != ui::Image::Kind::Pixels) {
        return std::nullopt;
    }
    PixelBuffer buffer(image.pixelWidth(), image.pixelHeight());
    buffer.rgba_ = image.pixels();
    return buffer;
}

// Byte index of a pixel: (y times width plus x) times four. For example, (2, 1) in a 5-wide buffer
// is (5 + 2) x 4 = 28. Callers keep the coordinates inside the buffer.
std::size_t PixelBuffer::offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) *
           4;
}

PixelBuffer::Pixel PixelBuffer::pixel(int x, int y) const {
    auto at = offset(x, y);
    return {rgba_[at], rgba_[at + 1], rgba_[at + 2], rgba_[at + 3]};
}

void PixelBuffer::setPixel(int x, int y, const Pixel& pixel) {
    std::copy(pixel.begin(), pixel.end(),
              rgba_.begin() + static_cast<std::ptrdiff_t>(offset(x, y)));
}

std::array<double, 4> PixelBuffer::premultiplied(int x, int y) const {
    // Clamping repeats the edge pixels, so samples past the border blend with the edge.
    auto p = pixel(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    double alpha = p[3] / 255.0;
    // Colour is scaled by alpha, so a fully transparent pixel adds no colour whatever RGB it
    // stores.
    return {p[0] * alpha, p[1] * alpha, p[2] * alpha, static_cast<double>(p[3])};
}

PixelBuffer::Pixel PixelBuffer::sample(double sourceX, double sourceY) const {
    // Uses floor rather than truncation, so a negative coordinate such as -0.5 picks pixel -1
    // (clamped) with a fraction of 0.5.
    int left = static_cast<int>(std::floor(sourceX));
    int top = static_cast<int>(std::floor(sourceY));
    double fx = sourceX - left;
    double fy = sourceY - top;
    auto topLeft = premultiplied(left, top);
    auto topRight = premultiplied(left + 1, top);
    auto bottomLeft = premultiplied(left, top + 1);
    auto bottomRight = premultiplied(left + 1, top + 1);
    std::array<double, 4> mixed{};
    for (std::size_t c = 0; c < mixed.size(); ++c) {
        double upper = topLeft[c] * (1 - fx) + topRight[c] * fx;
        double lower = bottomLeft[c] * (1 - fx) + bottomRight[c] * fx;
        mixed[c] = upper * (1 - fy) + lower * fy;
    }
    // Dividing by the blended alpha undoes the premultiplication; a fully transparent blend gives
    // colour 0.
    double alpha = mixed[3] / 255.0;
    auto channel = [&](std::size_t c) -> std::uint8_t {
        return alpha > 0 ? toByte(mixed[c] / alpha) : 0;
    };
    return {channel(0), channel(1), channel(2), toByte(mixed[3])};
}

PixelBuffer PixelBuffer::resampled(int width, int height) const {
    PixelBuffer result(width, height);
    // Maps output pixel centres back onto the source. For example, halving a width of 4 to 2 gives
    // a step of 2, so output x 0 samples at 0.5, midway between source pixels 0 and 1.
    double stepX = static_cast<double>(width_) / result.width_;
    double stepY = static_cast<double>(height_) / result.height_;
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) {
            result.setPixel(x, y, sample((x + 0.5) * stepX - 0.5, (y + 0.5) * stepY - 0.5));
        }
    }
    return result;
}

std::optional<PixelBuffer> PixelBuffer::oriented(ImageOrientation orientation) const {
    auto map = sourceMap(orientation);
    if (!map) {
        return std::nullopt;
    }
    bool swaps = swapsSides(orientation);
    // A quarter turn swaps the sides, so a 4 x 3 stored picture becomes 3 x 4 upright.
    PixelBuffer result(swaps ? height_ : width_, swaps ? width_ : height_);
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) {
            result.setPixel(x, y,
                            pixel(map->x(x, y, width_, height_), map->y(x, y, width_, height_)));
        }
    }
    return result;
}

std::shared_ptr<const ui::Image> PixelBuffer::image(double scale) const {
    return ui::Image::withPixels(rgba_, width_, height_, scale);
}

}  // namespace common
