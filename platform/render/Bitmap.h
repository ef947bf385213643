#pragma once

#include <cstdint>
#include <string>

#include <cairo.h>

#include "render/CairoHandles.h"

namespace render {

// One pixel with straight (not premultiplied) components from 0 to 255.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A painted image in device pixels: a cairo ARGB32 image surface that can be read back pixel by
// pixel, saved as PNG or handed to a window.
class Bitmap {
  public:
    // A fully transparent bitmap; sizes below 1 are raised to 1.
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at (x, y); a transparent pixel outside the bitmap.
    Pixel pixel(int x, int y) const;
    // Writes the bitmap as a PNG file; false (and a log line) when the file cannot be written.
    bool writePNG(const std::string& path) const;

    cairo_surface_t* surface() const { return surface_.get(); }
    // Rows of native-endian premultiplied ARGB words, `stride` bytes apart.
    const unsigned char* data() const;
    int stride() const;

  private:
    CairoSurfacePtr surface_;
    int width_;
    int height_;
};

}  // namespace render
