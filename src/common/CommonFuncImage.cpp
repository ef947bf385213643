/*
 * Resizing and rotating both redraw by the image's kind. A colour image is made anew at the new
 * size, a pixel image goes through PixelBuffer, and a file image is logged and answered as the
 * empty image. The sizes asked for are checked and rounded before anything is drawn.
 */
#include <cmath>

#include "common/CommonFunc.h"
#include "common/PixelBuffer.h"
#include "foundation/Log.h"

namespace common {

namespace {

// A side this long is far beyond any screen; larger requests are refused, not allocated.
constexpr long kLargestSide = 1L << 14;

// Logs the image's path so the empty result can be traced to its source.
std::shared_ptr<const ui::Image> cannotRedraw(const ui::Image& image) {
    foundation::Log::write("CommonFunc: the pixels of " + image.path() + " are not at hand");
    return ui::Image::empty();
}

// The image drawn at `width` x `height` pixels (scale 1); the empty image when the platform
// keeps its pixels to itself.
std::shared_ptr<const ui::Image> drawnAt(const ui::Image& image, int width, int height) {
    // An empty image falls out of the switch and answers the empty image.
    switch (image.kind()) {
        case ui::Image::Kind::SolidColor:
            // A solid colour needs no pixels; it is made again at the requested width and height.
            return ui::Image::withColor(image.color(),
                                        {static_cast<double>(width), static_cast<double>(height)});
        case ui::Image::Kind::Pixels:
            // Pixel images are resampled to exactly width by height.
            return PixelBuffer::of(image)->resampled(width, height).image();
        case ui::Image::Kind::File:
            return cannotRedraw(image);
        case ui::Image::Kind::Empty:
            break;
    }
    return ui::Image::empty();
}

// Only the left and right orientations swap sides. A colour image just swaps its size, for example
// 40x10 becomes 10x40. A pixel image keeps the source's scale, unlike drawnAt, which answers at
// scale 1.
std::shared_ptr<const ui::Image> turned(const ui::Image& image, ImageOrientation orientation) {
    bool swaps = swapsSides(orientation);
    switch (image.kind()) {
        case ui::Image::Kind::SolidColor: {
            ui::Size size = image.size();
            return ui::Image::withColor(image.color(),
                                        swaps ? ui::Size{size.height, size.width} : size);
        }
        case ui::Image::Kind::Pixels:
            return PixelBuffer::of(image)->oriented(orientation)->image(image.scale());
        case ui::Image::Kind::File:
            return cannotRedraw(image);
        case ui::Image::Kind::Empty:
            break;
    }
    return ui::Image::empty();
}

}  // namespace

std::shared_ptr<const ui::Image> CommonFunc::resizeImage_absoluteNewSize(
    const std::shared_ptr<const ui::Image>& image, ui::Size size) {
    // NaN and infinite sizes are refused before lround, which cannot represent them.
    if (!image || !std::isfinite(size.width) || !std::isfinite(size.height)) {
        return ui::Image::empty();
    }
    // Rounds to the nearest whole pixel: 99.5 gives 100, and 0.4 gives 0, which the check below
    // refuses.
    long width = std::lround(size.width);
    long height = std::lround(size.height);
    // Each side must be between 1 and 16384 pixels, so the int casts below cannot overflow.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        return ui::Image::empty();
    }
    return drawnAt(*image, static_cast<int>(width), static_cast<int>(height));
}

std::shared_ptr<const ui::Image> CommonFunc::resizeImage_newSize_isKeepRatio(
    const std::shared_ptr<const ui::Image>& image, ui::Size size, bool keepRatio) {
    if (!image) {
        return ui::Image::empty();
    }
    ui::Size current = image->size();
    if (current.width <= size.width && current.height <= size.height) {
        // An image that fits in both directions is answered as the same shared object, not
        // redrawn.
        return image;
    }
    if (!keepRatio) {
        return resizeImage_absoluteNewSize(image, size);
    }
    // For example, 400x300 into 200x200 is wider than tall, so the factor is 0.5 and the result is
    // 200x150. A 333x250 image into 100x100 gives factor 100/333, and flooring gives 100x75.
    double factor =
        current.width > current.height ? size.width / current.width : size.height / current.height;
    return resizeImage_absoluteNewSize(
        image, {std::floor(current.width * factor), std::floor(current.height * factor)});
}

std::shared_ptr<const ui::Image> CommonFunc::rotateImage_ImageOrientation(
    const std::shared_ptr<const ui::Image>& image, ImageOrientation orientation) {
    // The orientation is checked before the image, so an unknown value is logged even when there
    // is no image.
    if (!isKnownOrientation(orientation)) {
        foundation::Log::write("Invalid image orientation");
        return ui::Image::empty();
    }
    return image ? turned(*image, orientation) : ui::Image::empty();
}

}  // namespace common
