/*
 * Wraps a cairo ARGB32 image surface whose size is at least 1×1, reads single pixels back with the
 * premultiplication undone, and writes the surface to PNG, logging any failure.
 */
#include "render/Bitmap.h"

#include <algorithm>

#include "foundation/Log.h"

namespace render {

// The same raised sizes are stored as the surface's, so the bounds check in pixel() matches the
// real surface.
Bitmap::Bitmap(int width, int height)
    : surface_(
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1))),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)) {}

const unsigned char* Bitmap::data() const {
    // Flushing first makes any drawing cairo still holds reach the memory before it is read
    // directly.
    cairo_surface_flush(surface_.get());
    return cairo_image_surface_get_data(surface_.get());
}

int Bitmap::stride() const {
    return cairo_image_surface_get_stride(surface_.get());
}

Pixel Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
    std::uint32_t word = row[x];
    auto alpha = static_cast<std::uint8_t>(word >> 24);
    if (alpha == 0) {
        return {};
    }
    // Undo the premultiplication, rounding to the nearest value.
    auto straight = [alpha](std::uint32_t component) {
        return static_cast<std::uint8_t>(
            std::min<std::uint32_t>(255, (component * 255 + alpha / 2) / alpha));
    };
    return {straight((word >> 16) & 0xFF), straight((word >> 8) & 0xFF), straight(word & 0xFF),
            alpha};
}

bool Bitmap::writePNG(const std::string& path) const {
    cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        foundation::Log::write("render: cannot write " + path + ": " +
                               cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace render
